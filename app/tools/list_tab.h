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

// STEP-2's list as the tools that start from a start-up seed read it (the target search, the hit
// check): the calls to its start, its type, the synchronize nature and the offset.
inline constexpr std::string_view kListSyncBox = "シンクロの性格を1つ選んでください";
inline constexpr Field kListCallsField{
    .control = "ListOffsetA", .reader = Reader::Int,
    .note = "the calls from the start-up seed to the list's start; none when not above 0"};
inline constexpr Field kListTypeField{
    .control = "ListType", .reader = Reader::Text,
    .note = "one of the items; another text ends the run with \"処理失敗\" (SeedMemo)"};
inline constexpr Field kListSyncField{
    .control = "ListSync", .reader = Reader::Index,
    .note = "the synchronize nature, items 0 to 24 (type シンクロ有り; otherwise the box {box})",
    .noteBox = kListSyncBox};
inline constexpr Field kListOffsetField{.control = "ListOffsetB", .reader = Reader::Int,
                                        .note = "not used by the type 徘徊",
                                        .range = {0, INT32_MAX, kNegativeOffset}};
inline constexpr std::array<Field, 4> kListStartFields = {kListCallsField, kListTypeField, kListSyncField,
                                                          kListOffsetField};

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
