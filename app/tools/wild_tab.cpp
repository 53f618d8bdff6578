#include "app/tools/wild_tab.h"

#include <string>

#include "app/readers.h"
#include "core/rng.h"

namespace app {

WildTabInput ReadWildTab(Form& f) {
  WildTabInput in;
  engine::WildSettings& s = in.settings;
  s.game = static_cast<engine::WildGame>(ReadIndex(f, kWildGameField));
  s.kind = static_cast<engine::WildKind>(ReadIndex(f, kWildKindField));
  if (!engine::WildKindInGame(s.game, s.kind)) EndWithBox(f, kRockSmashGameBox);
  s.lead = static_cast<engine::WildLead>(ReadIndex(f, kWildLeadField));
  const int32_t sync = ReadIndex(f, kWildSyncNatureField);
  if (s.lead == engine::WildLead::Synchronize) {
    if (sync < 0 || sync >= static_cast<int32_t>(rng::kNatureNames.size())) EndWithItemBox(f, kWildSyncNatureField, kWildSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, kWildGenderRatioField))];
  const std::string levelMin = ReadTextField(f, kWildLevelMinField), levelMax = ReadTextField(f, kWildLevelMaxField);
  if (engine::WildDrawsLevel(s.kind)) {
    s.levelMin = IntOfText(f, kWildLevelMinField, levelMin, kWildLevelBox);
    s.levelMax = IntOfText(f, kWildLevelMaxField, levelMax, kWildLevelBox);
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kWildLevelBox);
  }
  const std::string rate = ReadTextField(f, kWildRateField);
  if (engine::WildHasRate(s.kind)) {
    s.rate = IntOfText(f, kWildRateField, rate, kWildRateBox);
    if (s.rate < 0 || s.rate > 100) EndWithBox(f, kWildRateBox);
  }
  s.tid = static_cast<uint32_t>(ReadField(f, kWildTidField));
  s.sid = static_cast<uint32_t>(ReadField(f, kWildSidField));
  in.filter = ReadFrameFilter(f, kWildFilterFields, engine::WildSlotCount(s.kind), s.ratio != engine::kFixedRatio);
  in.filter.ratio = s.ratio;
  in.filter.tid = s.tid;
  in.filter.sid = s.sid;
  return in;
}

}  // namespace app
