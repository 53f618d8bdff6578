// What the tools that read STEP-2's settings share (the IV list and the target search): the notes, and the filter group's fields with their reading.
#pragma once

#include <array>
#include <string_view>

#include "app/tool.h"
#include "app/tools/shiny_filter_fields.h"
#include "core/shiny_filter.h"

namespace app {

inline constexpr std::string_view kNegativeOffset = "未使用欄には0以上の数を入力してください";
inline constexpr std::string_view kUnknownType = "処理失敗";

// STEP-2's filter group in its reading order: nature, ability, gender value, the six IV minimums,
// hidden power type and power, the shiny box, then the ID and the secret ID.
inline constexpr ShinyFilterFields kListFilter = MakeShinyFilterFields(
    {.nature = "ListNatureFilter", .ability = "ListAbilityFilter", .gender = "ListGenderFilter",
     .ivMin = {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVAgiFilter", "ListIVSAtkFilter", "ListIVSDefFilter"},
     .hiddenType = "ListHiddenTypeFilter", .hiddenPower = "ListHiddenValueFilter"},
    "low 8 bits; a gender value at most this passes");
inline constexpr Field kListShinyField{.control = "ListisShiny", .reader = Reader::Checked,
                                       .note = "only shiny creatures of ListTID and ListSID pass"};
inline constexpr Field kListTidField{.control = "ListTID", .reader = Reader::Int};
inline constexpr Field kListSidField{.control = "ListSID", .reader = Reader::Int};
inline constexpr std::array<Field, 14> kListFilterFields =
    Fields(kListFilter.All(), std::array{kListShinyField, kListTidField, kListSidField});

// Reads the filter group into the filter record (the ID and secret ID as their xor).
void ReadListFilter(Form& f, rng::strShinyFilter& filter);

}  // namespace app
