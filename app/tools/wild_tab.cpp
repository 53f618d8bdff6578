/*
 * Turns the tab's controls into engine settings and a frame filter, checking as it goes. Game and
 * kind come first because later checks depend on them. A bad value ends the tool, so a caller
 * receives only a complete input.
 */
#include "app/tools/wild_tab.h"

#include <string>

#include "app/readers.h"

namespace app {

WildTabInput ReadWildTab(Form& f) {
  const auto& k = kWildSettingsFields;
  WildTabInput in;
  engine::WildSettings& s = in.settings;
  s.game = static_cast<engine::WildGame>(ReadIndex(f, k[0]));
  s.kind = static_cast<engine::WildKind>(ReadIndex(f, k[1]));
  if (!engine::WildKindInGame(s.game, s.kind)) EndWithBox(f, kRockSmashGameBox);
  s.lead = static_cast<engine::WildLead>(ReadIndex(f, k[2]));
  // Read without a range, since no chosen item matters only under Synchronize.
  const int32_t sync = ReadIndex(f, k[3]);
  if (s.lead == engine::WildLead::Synchronize) {
    if (sync < 0 || sync > 24) EndWithBox(f, kWildSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, k[4]))];
  const std::string levelMin = ReadTextField(f, k[5]), levelMax = ReadTextField(f, k[6]);
  // The texts are converted only here, so leftovers in unused level fields raise no conversion
  // error.
  if (engine::WildDrawsLevel(s.kind)) {
    s.levelMin = ReadInt(levelMin);
    s.levelMax = ReadInt(levelMax);
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kWildLevelBox);
  }
  const std::string rate = ReadTextField(f, k[7]);
  if (engine::WildHasRate(s.kind)) {
    s.rate = ReadInt(rate);
    if (s.rate < 0 || s.rate > 100) EndWithBox(f, kWildRateBox);
  }
  s.tid = static_cast<uint32_t>(ReadField(f, k[8]));
  s.sid = static_cast<uint32_t>(ReadField(f, k[9]));
  // The slot count depends on the kind, which must be set by now.
  in.filter = ReadFrameFilter(f, kWildFilterFields, engine::WildSlotCount(s.kind));
  in.filter.ratio = s.ratio;
  in.filter.tid = s.tid;
  in.filter.sid = s.sid;
  return in;
}

}  // namespace app
