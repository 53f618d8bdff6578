// What the "wild" tab's tools share (the list and the start-up seed search): the memo, the
// settings' fields and their reading, and the filter's fields.
#pragma once

#include <array>
#include <string_view>

#include "app/tool.h"
#include "app/tools/frame_filter_fields.h"
#include "creatures/wild_frame.h"

namespace app {

inline constexpr std::string_view kWildMemo = "WildMemo";
inline constexpr std::string_view kRockSmashGameBox = "いわくだきはハートゴールド・ソウルシルバーでのみ選べます";
inline constexpr std::string_view kWildLevelBox =
    "レベルは1から100までの範囲で、最小が最大以下になるように入力してください";

inline constexpr std::string_view kWildSyncBox = "シンクロの性格を1つ選んでください";
inline constexpr std::string_view kWildRateBox = "確率は0から100までの数を入力してください";

// The settings, each read on every run; the synchronize nature, the levels and the rate are taken
// (and checked) only where the kind and lead use them, so a field the settings do not use may hold
// anything.
inline constexpr std::string_view kWildIdBox = "IDと裏IDは0から65535までの数を入力してください";
inline constexpr Field kWildGameField = ComboField("WildGame", engine::kWildGameNames, "ゲームを1つ選んでください",
                                                  "items 0 to 2; Diamond/Pearl and Platinum compute alike");
inline constexpr Field kWildKindField = ComboField(
    "WildKind", engine::kWildKindNames, "出現の種類を1つ選んでください",
    "items 0 to 6; いわくだき with HeartGold/SoulSilver only (otherwise the box {box})", kRockSmashGameBox);
inline constexpr Field kWildLeadField = ComboField("WildLead", engine::kWildLeadNames, "先頭のポケモンを1つ選んでください",
                                                  "items 0 to 7; a lead that does nothing for the kind acts as なし");
inline constexpr Field kWildSyncNatureField{
    .control = "WildSyncNature",
    .reader = Reader::Index,
    .note = "items 0 to 24, used with シンクロ only (then no item chosen gives the box {box})",
    .noteBox = kWildSyncBox};
inline constexpr Field kWildGenderRatioField =
    ComboField("WildGenderRatio", engine::kGenderRatioNames, "性別比を1つ選んでください",
               "items 0 to 4: a fixed gender, ratios 31, 63, 127, 191 (a gender value below it: ♀)");
inline constexpr Field kWildLevelMinField{
    .control = "WildLevelMin",
    .reader = Reader::Text,
    .note = "used by the kinds that draw a level (not 固定シンボル, 草むら): an integer (else the conversion error), 1 <= least <= most <= 100 (else the box {box})",
    .noteBox = kWildLevelBox};
inline constexpr Field kWildLevelMaxField{.control = "WildLevelMax", .reader = Reader::Text, .note = "the most level, as the least"};
inline constexpr Field kWildRateField{
    .control = "WildRate",
    .reader = Reader::Text,
    .note = "used by the rods and いわくだき: an integer 0 to 100 (else the conversion error or the box {box}), the percentage of frames with an encounter",
    .noteBox = kWildRateBox};
inline constexpr Field kWildTidField{.control = "WildTID",
                                     .reader = Reader::Int,
                                     .note = "the ID of the shiny column and filter",
                                     .range = {0, 65535, kWildIdBox}};
inline constexpr Field kWildSidField{
    .control = "WildSID", .reader = Reader::Int, .note = "the secret ID", .range = {0, 65535, kWildIdBox}};
// The settings in reading order.
inline constexpr std::array<Field, 10> kWildSettingsFields = {
    kWildGameField,     kWildKindField,     kWildLeadField, kWildSyncNatureField, kWildGenderRatioField,
    kWildLevelMinField, kWildLevelMaxField, kWildRateField, kWildTidField,        kWildSidField};

inline constexpr FrameFilterFields kWildFilterFields = MakeFrameFilterFields({
    .nature = "WildNatureFilter",
    .ability = "WildAbilityFilter",
    .gender = "WildGenderFilter",
    .ivMin = {"WildHPMin", "WildAtkMin", "WildDefMin", "WildSAtkMin", "WildSDefMin", "WildSpeMin"},
    .ivMax = {"WildHPMax", "WildAtkMax", "WildDefMax", "WildSAtkMax", "WildSDefMax", "WildSpeMax"},
    .hiddenType = "WildHiddenType",
    .hiddenPower = "WildHiddenPower",
    .slots = "WildSlots",
    .shinyOnly = "WildShinyOnly",
});
inline constexpr std::array<Field, 19> kWildFilterFieldList = kWildFilterFields.List<19>();
// The boxes of the settings and the filter that their fields do not name.
inline constexpr std::array<ShownBox, 4> kWildBoxes = {{
    {kRockSmashGameBox, "{box} for いわくだき with Diamond/Pearl or Platinum"},
    {kWildLevelBox, "{box} and {box} when a least is above its most"},
    {kFilterIvBox},
    {kFilterSlotsBoxFormat, "{box} (%d the kind's last slot) for a slot beyond it"},
}};

// The settings and filter together, in reading order.
inline constexpr std::array<Field, 29> kWildTabFields = Fields(kWildSettingsFields, kWildFilterFieldList);

struct WildTabInput {
  engine::WildSettings settings;
  engine::FrameFilter filter;  // with the settings' ratio and IDs
};

// Reads the settings, then the filter; a bad value shows its box and ends the tool.
WildTabInput ReadWildTab(Form& f);

}  // namespace app
