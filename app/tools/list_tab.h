// What the tools that read STEP-2's settings share (the IV list and the target search): the notes, and the filter group's fields with their reading.
#pragma once

#include <array>
#include <string_view>

#include "app/tool.h"
#include "core/shiny_filter.h"

namespace app {

inline constexpr std::string_view kNegativeOffset = "未使用欄には0以上の数を入力してください";
inline constexpr std::string_view kUnknownType = "処理失敗";

// STEP-2's filter group in its reading order: nature, ability, gender value, the six IV minimums,
// hidden power type and power, the shiny box, then the ID and the secret ID.
inline constexpr std::array<Field, 14> kListFilterFields = {{
    {.control = "ListNatureFilter", .reader = Reader::Text},
    {.control = "ListAbilityFilter", .reader = Reader::Text},
    {.control = "ListGenderFilter", .reader = Reader::IntDef, .note = "low 8 bits; a gender value at most this passes"},
    {.control = "ListIVHPFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListIVAtkFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListIVDefFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListIVAgiFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListIVSAtkFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListIVSDefFilter", .reader = Reader::IntDef, .def = 16, .note = "low 8 bits; an IV at least this passes"},
    {.control = "ListHiddenTypeFilter", .reader = Reader::Text},
    {.control = "ListHiddenValueFilter", .reader = Reader::IntDef, .note = "a hidden power at least this passes"},
    {.control = "ListisShiny", .reader = Reader::Checked, .note = "only shiny creatures of ListTID and ListSID pass"},
    {.control = "ListTID", .reader = Reader::Int},
    {.control = "ListSID", .reader = Reader::Int},
}};

// Reads the filter group into the filter record (the ID and secret ID as their xor).
void ReadListFilter(Form& f, rng::strShinyFilter& filter);

}  // namespace app
