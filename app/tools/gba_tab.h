// What the "gba" tab's frame tools share (the list and the search of a start-up seed and frame):
// the memo, the settings' fields and their reading, and the filter's fields.
#pragma once

#include <array>
#include <string_view>

#include "app/tool.h"
#include "app/tools/frame_filter_fields.h"
#include "creatures/gba_frame.h"

namespace app {

inline constexpr std::string_view kGbaMemo = "GbaMemo";
inline constexpr std::string_view kGbaLevelBox =
    "レベルは1から100までの範囲で、最小が最大以下になるように入力してください";
inline constexpr std::string_view kGbaSyncBox = "シンクロの性格を1つ選んでください";
inline constexpr std::string_view kGbaRateBox = "いわくだきの確率は0から100までの数を入力してください";
inline constexpr std::string_view kGbaIdBox = "IDと裏IDは0から65535までの数を入力してください";
// Ruby/Sapphire's 16-bit start-up seed, read as the tools print it (hexadecimal).
inline constexpr std::string_view kGbaSeed16Box = "seedは0からFFFFまでの16進数を入力してください";

// The settings, each control's field declared once. The synchronize nature, the levels and the
// rate are taken (and checked) only where the settings use them.
inline constexpr Field kGbaGame{.control = "GbaGame", .reader = Reader::Index,
                                .note = "items 0 to 2: Ruby/Sapphire, Emerald, FireRed/LeafGreen",
                                .range = ItemRange(engine::kGbaGameNames, "ゲームを1つ選んでください")};
inline constexpr Field kGbaKind{.control = "GbaKind", .reader = Reader::Index, .note = "items 0 to 6",
                                .range = ItemRange(engine::kGbaKindNames, "出現の種類を1つ選んでください")};
inline constexpr Field kGbaMethod{.control = "GbaMethod", .reader = Reader::Index,
                                  .note = "items 0 to 2: methods 1, 2 and 4 (H-1, H-2, H-4)",
                                  .range = ItemRange(engine::kGbaMethodNames, "メソッドを1つ選んでください")};
inline constexpr Field kGbaLead{
    .control = "GbaLead", .reader = Reader::Index,
    .note = "items 0 to 3, used in Emerald only: elsewhere every lead acts as なし and the choice is ignored",
    .range = ItemRange(engine::kGbaLeadNames, "先頭のポケモンを1つ選んでください")};
inline constexpr Field kGbaSyncNature{
    .control = "GbaSyncNature", .reader = Reader::Index,
    .note = "items 0 to 24, used with シンクロ in Emerald only (then no item chosen gives the box {box})",
    .noteBox = kGbaSyncBox};
inline constexpr Field kGbaGenderRatio{
    .control = "GbaGenderRatio", .reader = Reader::Index,
    .note = "items 0 to 4: a fixed gender, ratios 31, 63, 127, 191 (a gender value below it: ♀)",
    .range = ItemRange(engine::kGenderRatioNames, "性別比を1つ選んでください")};
inline constexpr Field kGbaLevelMin{
    .control = "GbaLevelMin", .reader = Reader::Text,
    .note = "used by the wild kinds: an integer (else the conversion error), 1 <= least <= most <= 100 (else the box {box})",
    .noteBox = kGbaLevelBox};
inline constexpr Field kGbaLevelMax{.control = "GbaLevelMax", .reader = Reader::Text, .note = "the most level, as the least"};
inline constexpr Field kGbaRockRate{
    .control = "GbaRockRate", .reader = Reader::Text,
    .note = "used by いわくだき in Ruby/Sapphire and Emerald: an integer 0 to 100 (else the conversion error or the box {box})",
    .noteBox = kGbaRateBox};
inline constexpr Field kGbaTid{.control = "GbaTID", .reader = Reader::Int, .note = "the ID of the shiny column and filter",
                               .range = {0, 65535, kGbaIdBox}};
inline constexpr Field kGbaSid{.control = "GbaSID", .reader = Reader::Int, .note = "the secret ID",
                               .range = {0, 65535, kGbaIdBox}};

// The settings in reading order: game, kind, method, lead, the synchronize nature, the gender
// ratio, the level range, いわくだき's rate, the IDs.
inline constexpr std::array<Field, 11> kGbaSettingsFields = {
    kGbaGame, kGbaKind, kGbaMethod, kGbaLead, kGbaSyncNature, kGbaGenderRatio,
    kGbaLevelMin, kGbaLevelMax, kGbaRockRate, kGbaTid, kGbaSid};

inline constexpr FrameFilterFields kGbaFilterFields = MakeFrameFilterFields({
    .nature = "GbaNatureFilter",
    .ability = "GbaAbilityFilter",
    .gender = "GbaGenderFilter",
    .ivMin = {"GbaHPMin", "GbaAtkMin", "GbaDefMin", "GbaSAtkMin", "GbaSDefMin", "GbaSpeMin"},
    .ivMax = {"GbaHPMax", "GbaAtkMax", "GbaDefMax", "GbaSAtkMax", "GbaSDefMax", "GbaSpeMax"},
    .hiddenType = "GbaHiddenType",
    .hiddenPower = "GbaHiddenPower",
    .slots = "GbaSlots",
    .shinyOnly = "GbaShinyOnly",
});
inline constexpr std::array<Field, 19> kGbaFilterFieldList = kGbaFilterFields.List<19>();

// The settings and filter together, in reading order.
inline constexpr std::array<Field, 30> kGbaTabFields = Fields(kGbaSettingsFields, kGbaFilterFieldList);

struct GbaTabInput {
  engine::GbaSettings settings;
  engine::FrameFilter filter;  // with the settings' ratio and IDs
};

// Reads the settings, then the filter; a bad value shows its box and ends the tool.
GbaTabInput ReadGbaTab(Form& f);

}  // namespace app
