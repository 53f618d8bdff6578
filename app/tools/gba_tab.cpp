#include "app/tools/gba_tab.h"

#include <string>

#include "app/readers.h"

namespace app {

GbaTabInput ReadGbaTab(Form& f) {
  const auto& k = kGbaSettingsFields;
  GbaTabInput in;
  engine::GbaSettings& s = in.settings;
  s.game = static_cast<engine::GbaGame>(ReadIndex(f, k[0]));
  s.kind = static_cast<engine::GbaKind>(ReadIndex(f, k[1]));
  s.method = static_cast<engine::GbaMethod>(ReadIndex(f, k[2]));
  s.lead = static_cast<engine::GbaLead>(ReadIndex(f, k[3]));
  if (s.lead != engine::GbaLead::None && s.game != engine::GbaGame::Emerald) EndWithBox(f, kGbaLeadBox);
  const int32_t sync = ReadIndex(f, k[4]);
  if (s.lead == engine::GbaLead::Synchronize) {
    if (sync < 0 || sync > 24) EndWithItemBox(f, k[4], kGbaSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, k[5]))];
  const std::string levelMin = ReadTextField(f, k[6]), levelMax = ReadTextField(f, k[7]);
  if (s.kind != engine::GbaKind::Static) {
    s.levelMin = IntOfText(f, k[6], levelMin, kGbaLevelBox);
    s.levelMax = IntOfText(f, k[7], levelMax, kGbaLevelBox);
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kGbaLevelBox);
  }
  const std::string rate = ReadTextField(f, k[8]);
  if (s.kind == engine::GbaKind::RockSmash && s.game != engine::GbaGame::FireRedLeafGreen) {
    s.rockRate = IntOfText(f, k[8], rate, kGbaRateBox);
    if (s.rockRate < 0 || s.rockRate > 100) EndWithBox(f, kGbaRateBox);
  }
  const uint32_t tid = static_cast<uint32_t>(ReadField(f, k[9]));
  const uint32_t sid = static_cast<uint32_t>(ReadField(f, k[10]));
  in.filter = ReadFrameFilter(f, kGbaFilterFields, static_cast<int32_t>(engine::GbaSlotBounds(s.kind).size()));
  in.filter.ratio = s.ratio;
  in.filter.tid = tid;
  in.filter.sid = sid;
  return in;
}

}  // namespace app
