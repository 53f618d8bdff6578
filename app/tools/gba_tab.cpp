/*
 * Turns the GBA tab's controls into one input for the engine, the settings first and then the
 * filter, which takes its ratio and IDs from them. Controls are read in the order of kGbaTabFields
 * even when the chosen game, kind or lead has no use for them. Values that do not apply are
 * dropped unchecked and leave the defaults.
 */
#include "app/tools/gba_tab.h"

#include <string>

#include "app/readers.h"
#include "core/rng.h"

namespace app {

GbaTabInput ReadGbaTab(Form& f) {
  GbaTabInput in;
  engine::GbaSettings& s = in.settings;
  s.game = static_cast<engine::GbaGame>(ReadIndex(f, kGbaGame));
  s.kind = static_cast<engine::GbaKind>(ReadIndex(f, kGbaKind));
  s.method = static_cast<engine::GbaMethod>(ReadIndex(f, kGbaMethod));
  // The lead is taken where leads act; elsewhere it acts as なし, whatever is chosen.
  const int32_t lead = f.ItemIndex(kGbaLead.control);
  if (engine::GbaTraits(s.game).leadsAct) {
    CheckRange(f, kGbaLead, lead);
    s.lead = static_cast<engine::GbaLead>(lead);
  }
  const int32_t sync = ReadIndex(f, kGbaSyncNature);
  // Asks the settled s.lead, not the combo, so the lead must be decided first.
  if (engine::GbaTraits(s.lead).synchronize) {
    if (sync < 0 || static_cast<size_t>(sync) >= rng::kNatureNames.size()) EndWithItemBox(f, kGbaSyncNature, kGbaSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, kGbaGenderRatio))];
  const std::string levelMin = ReadTextField(f, kGbaLevelMin), levelMax = ReadTextField(f, kGbaLevelMax);
  if (engine::GbaIsWild(s.kind)) {
    s.levelMin = IntOfText(f, kGbaLevelMin, levelMin, kGbaLevelBox);
    s.levelMax = IntOfText(f, kGbaLevelMax, levelMax, kGbaLevelBox);
    // The chain bounds both levels: 5 to 5 passes, 6 to 5 does not.
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kGbaLevelBox);
  }
  const std::string rate = ReadTextField(f, kGbaRockRate);
  if (engine::GbaDrawsRockRate(s.game, s.kind)) {
    s.rockRate = IntOfText(f, kGbaRockRate, rate, kGbaRateBox);
    if (s.rockRate < 0 || s.rockRate > 100) EndWithBox(f, kGbaRateBox);
  }
  const uint32_t tid = static_cast<uint32_t>(ReadField(f, kGbaTid));
  const uint32_t sid = static_cast<uint32_t>(ReadField(f, kGbaSid));
  // A kind with 12 slot bounds accepts slots 0 to 11.
  in.filter = ReadFrameFilter(f, kGbaFilterFields, static_cast<int32_t>(engine::GbaTraits(s.kind).slotBounds.size()),
                              s.ratio != engine::kFixedRatio);
  // Set after the call, whose result replaces the whole filter.
  in.filter.ratio = s.ratio;
  in.filter.tid = tid;
  in.filter.sid = sid;
  return in;
}

}  // namespace app
