/*
 * Turns the egg tab's controls into the settings its lists and searches work with. Each reader
 * goes through its fields in a set order, then takes the shared frame filter and copies over the
 * parts its kind of egg uses. The list tools call StartEggList first, which empties the memo, and
 * finish with the line from EggCountLine.
 */
#include "app/tools/egg_tab.h"

#include <string>

#include "app/handlers/common.h"
#include "core/format.h"
#include "core/lang.h"

namespace app {

HeldEggQuery ReadHeldEgg(Form& f) {
  HeldEggQuery q;
  q.held.masuda = ReadChecked(f, kEggMasudaField);
  q.held.tid = static_cast<uint32_t>(ReadField(f, kEggTidField));
  q.held.sid = static_cast<uint32_t>(ReadField(f, kEggSidField));
  q.held.ratio = engine::kEggGenderRatios[static_cast<size_t>(ReadIndex(f, kEggGenderRatioField))];
  // A fixed ratio turns the gender filter off, so the ratio has to be read first.
  const engine::FrameFilter filter = ReadFrameFilter(f, kHeldEggFilter, 0, q.held.ratio != engine::kFixedRatio);
  q.filter.natures = filter.natures;
  q.filter.ability = filter.ability;
  // The egg filter holds gender as a number: -1 for no filter, 0 for male, 1 for female.
  q.filter.gender = filter.gender == engine::FrameGender::None ? -1 : filter.gender == engine::FrameGender::Male ? 0 : 1;
  q.filter.shinyOnly = filter.shinyOnly;
  return q;
}

PickupQuery ReadPickup(Form& f) {
  PickupQuery q;
  q.game = static_cast<engine::EggGame>(ReadIndex(f, kEggIvGameField));
  // The fields go H A B C D S; the game numbers the stats HP, Atk, Def, Spe, SpA, SpD.
  constexpr size_t kStat[6] = {0, 1, 2, 4, 5, 3};
  // For example, field 3 (C) lands in slot 4 and field 5 (S) in slot 3.
  for (size_t k = 0; k < 6; ++k) q.a[kStat[k]] = static_cast<uint8_t>(ReadField(f, kEggParentAFields[k]));
  for (size_t k = 0; k < 6; ++k) q.b[kStat[k]] = static_cast<uint8_t>(ReadField(f, kEggParentBFields[k]));
  const engine::FrameFilter filter = ReadFrameFilter(f, kPickupFilter, 0, false);  // no gender filter
  // The limits get the same reordering as the parents, or a limit would be tested against another
  // stat.
  for (size_t k = 0; k < 6; ++k) {
    q.filter.min[kStat[k]] = static_cast<uint8_t>(filter.ivMin[k]);
    q.filter.max[kStat[k]] = static_cast<uint8_t>(filter.ivMax[k]);
  }
  q.filter.hiddenType = filter.hiddenType;
  q.filter.hiddenPower = filter.hiddenPowerMin;
  return q;
}

std::string EggCountLine(uint32_t rows) {
  if (rows == 0) return rng::Tr("一致なし");
  return rng::Format(rng::Tr("一致 %u件"), rows);
}

EggListStart StartEggList(Form& f, const Field& seed, const Field& frameMax) {
  f.MemoClear(kEggMemo);
  EggListStart start;
  start.seed = ReadHexField(f, seed);
  start.frameMax = static_cast<uint32_t>(ReadField(f, frameMax));
  return start;
}

}  // namespace app
