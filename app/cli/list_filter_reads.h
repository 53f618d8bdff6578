// The controls of STEP-2's filter group as the tools that read it read them (its order, readers
// and defaults), for the tool records that end with it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/cli/cli.h"

namespace app {

inline constexpr std::array<ControlRead, 14> kListFilterReads = {{
    {"ListNatureFilter", Reader::Text},
    {"ListAbilityFilter", Reader::Text},
    {"ListGenderFilter", Reader::IntDef, 0, "low 8 bits; a gender value at most this passes"},
    {"ListIVHPFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListIVAtkFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListIVDefFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListIVAgiFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListIVSAtkFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListIVSDefFilter", Reader::IntDef, 16, "low 8 bits; an IV at least this passes"},
    {"ListHiddenTypeFilter", Reader::Text},
    {"ListHiddenValueFilter", Reader::IntDef, 0, "a hidden power at least this passes"},
    {"ListisShiny", Reader::Checked, 0, "only shiny creatures of ListTID and ListSID pass"},
    {"ListTID", Reader::Int},
    {"ListSID", Reader::Int},
}};

// The reads `first`, then the filter group's.
template <size_t N>
constexpr std::array<ControlRead, N + kListFilterReads.size()> ThenListFilter(const ControlRead (&first)[N]) {
  std::array<ControlRead, N + kListFilterReads.size()> all{};
  std::copy(first, first + N, all.begin());
  std::copy(kListFilterReads.begin(), kListFilterReads.end(), all.begin() + N);
  return all;
}

}  // namespace app
