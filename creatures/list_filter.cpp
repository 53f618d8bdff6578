/*
 * Turns a filter record into look-up tables and packed IV minimums, so that testing a row compares
 * no strings. The constructor does this work; the row tests only read its result. A text that
 * names nothing known becomes an index no row has, so every row fails.
 */
#include "creatures/list_filter.h"

#include <string_view>

#include "core/lang.h"
#include "core/shown_names.h"

namespace engine {

namespace {

int IndexIn(std::string_view text, const auto& names, int none) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return none;
}

}  // namespace

// The texts are the combo items of the current language.
RowFilter::RowFilter(const rng::strShinyFilter& f)
    : shinyOnly(f.shinyOnly),
      idPair(static_cast<uint32_t>(f.idPair)),
      hiddenType(f.hiddenPowerType == rng::Tr(rng::kAny)
                     ? -1
                     : IndexIn(f.hiddenPowerType, rng::ShownHiddenPowerTypes(), 16)),
      hiddenMin(f.hiddenPowerMin) {
  const std::string_view any = rng::Tr(rng::kAny);
  const int nature = f.natureText == any ? -1 : IndexIn(f.natureText, rng::ShownNatureNames(), 25);
  const int ability = f.abilityText == any                      ? -1
                      : f.abilityText == rng::Tr(rng::kAbility1) ? 0
                      : f.abilityText == rng::Tr(rng::kAbility2) ? 1
                                                                 : 2;  // no row
  for (int n = 0; n < 25; ++n)
    for (int g = 0; g < 256; ++g)
      byNatureGender[static_cast<size_t>(n * 256 + g)] =
          (nature < 0 || n == nature) && g <= f.gender && (ability < 0 || (g & 1) == ability);
  for (uint32_t z = 0; z < rng::kFolds; ++z) {
    typeOf[z] = static_cast<int>(rng::Unfold(z) * 15 / 63);
    // An unfolded value of 0 gives power 30, and 63 gives 63 * 40 / 63 + 30 = 70.
    powerOf[z] = static_cast<int32_t>(rng::Unfold(z) * 40 / 63 + 30);
  }
  hiddenTested = hiddenType >= 0 || hiddenMin > 30;
  for (size_t k = 0; k < 6; ++k) {
    ivMinAny |= f.ivMin[k] != 0;
    ivMinNone |= f.ivMin[k] > 31;
    // Taking a minimum of at most 31 from a lane holding 32 + IV leaves at least 1, so no lane
    // borrows from the next.
    ivMinLanes |= uint64_t{f.ivMin[k] & 31u} << (6 * k);
  }
}

// Builds every table anew for one row; loops do better to keep one ListRowFilter.
bool ListRowPasses(const rng::strShinyFilter& filter, uint32_t pid, uint32_t ivWord) {
  return ListRowFilter(filter).Passes(pid, ivWord);
}

}  // namespace engine
