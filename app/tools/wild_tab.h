// What the "wild" tab's tools share (the list and the start-up seed search): the memo, the
// settings' fields and their reading, and the filter's fields.
#pragma once

#include <array>
#include <string_view>

#include "app/tool.h"
#include "app/tools/frame_filter_fields.h"
#include "creatures/wild_frame.h"
#include "creatures/wild_places.h"

namespace app {

inline constexpr std::string_view kWildMemo = "WildMemo";
inline constexpr std::string_view kRockSmashGameBox = "いわくだきはハートゴールド・ソウルシルバーでのみ選べます";
inline constexpr std::string_view kWildLevelBox =
    "レベルは1から100までの範囲で、最小が最大以下になるように入力してください";

inline constexpr std::string_view kWildSyncBox = "シンクロの性格を1つ選んでください";
inline constexpr std::string_view kWildRateBox = "確率は0から100までの数を入力してください";
inline constexpr std::string_view kWildPlaceBox = "場所を1つ選んでください";
inline constexpr std::string_view kWildVersionBox = "バージョンを1つ選んでください";
inline constexpr std::string_view kWildStaticBox = "固定シンボルを1つ選んでください";
inline constexpr std::string_view kWildTimeBox = "時間帯を1つ選んでください";
inline constexpr std::string_view kWildSecondSlotBox = "2番目のスロットのゲームを1つ選んでください";
inline constexpr std::string_view kWildRadioBox = "ラジオの番組を1つ選んでください";
inline constexpr std::string_view kWildFollowerBox = "連れ歩きのポケモンのなつきを1つ選んでください";
inline constexpr std::string_view kWildSpeciesBox = "フィルタのポケモンを1つ選んでください";

// The settings, each read on every run; the synchronize nature, the levels and the rate are taken
// (and checked) only where the kind and lead use them, so a field the settings do not use may hold
// anything.
inline constexpr std::string_view kWildIdBox = "IDと裏IDは0から65535までの数を入力してください";
inline constexpr Field kWildGameField = ComboField("WildGame", engine::kWildGameNames, "ゲームを1つ選んでください",
                                                  "items 0 to 2; Diamond/Pearl and Platinum compute alike");
inline constexpr Field kWildKindField = ComboField(
    "WildKind", engine::kWildKindNames, "出現の種類を1つ選んでください",
    "items 0 to 6; いわくだき with HeartGold/SoulSilver only (otherwise the box {box})", kRockSmashGameBox);
inline constexpr Field kWildVersionField{
    .control = "WildVersion",
    .reader = Reader::Text,
    .note = "with a place or a static encounter of Diamond/Pearl or HeartGold/SoulSilver: the version whose table is used, ダイヤモンド or パール, ハートゴールド or ソウルシルバー (English names too; the other game's names stand for the same place in the list), else the box {box}; not read for Platinum",
    .noteBox = kWildVersionBox};
inline constexpr Field kWildPlaceField{
    .control = "WildPlace",
    .reader = Reader::Text,
    .note = "the kinds but 固定シンボル: 手入力 (the typed levels, ratio and rate) or a place of the game that has a table of the kind, by its name in either language (else the box {box}); with a place the slots give the species, levels, gender ratios and the rods' and いわくだき's rates",
    .noteBox = kWildPlaceBox};
inline constexpr Field kWildStaticField{
    .control = "WildStatic",
    .reader = Reader::Text,
    .note = "固定シンボル: 手入力 or one of the game's static encounters, \"species (place, Lv. n)\" in either language (else the box {box}): its species, level and gender ratio, and Method 1 where the game makes it so",
    .noteBox = kWildStaticBox};
inline constexpr Field kWildTimeField{
    .control = "WildTime",
    .reader = Reader::Index,
    .note = "with a place where the game reads it (grass; HeartGold/SoulSilver's good and super rods): 朝, 昼 or 夜 (else the box {box})",
    .noteBox = kWildTimeBox};
inline constexpr Field kWildSwarmField{
    .control = "WildSwarm", .reader = Reader::Checked, .note = "with a place: the place's swarm today (grass; HeartGold/SoulSilver's surf and rods too)"};
inline constexpr Field kWildRadarField{
    .control = "WildRadar", .reader = Reader::Checked, .note = "with a place, Diamond/Pearl/Platinum grass: a Poké Radar patch shaking hard"};
inline constexpr Field kWildSecondSlotField{
    .control = "WildSecondSlot",
    .reader = Reader::Index,
    .note = "with a place, Diamond/Pearl/Platinum grass: なし or the GBA game in the second slot (else the box {box})",
    .noteBox = kWildSecondSlotBox};
inline constexpr Field kWildRadioField{
    .control = "WildRadio",
    .reader = Reader::Index,
    .note = "with a place, HeartGold/SoulSilver grass: なし, ホウエンのおと or シンオウのおと (else the box {box})",
    .noteBox = kWildRadioBox};
inline constexpr Field kWildFollowerField{
    .control = "WildFollower",
    .reader = Reader::Index,
    .note = "with a place, HeartGold/SoulSilver's rods: the walking Pokémon by its friendship, なし or 100-149, 150-199, 200-249, 250 and more (bite +20, +30, +40, +50 before the lead doubles it; else the box {box})",
    .noteBox = kWildFollowerBox};
inline constexpr Field kWildLeadField = ComboField("WildLead", engine::kWildLeadNames, "先頭のポケモンを1つ選んでください",
                                                  "items 0 to 7; a lead that does nothing for the kind acts as なし");
inline constexpr Field kWildSyncNatureField{
    .control = "WildSyncNature",
    .reader = Reader::Index,
    .note = "items 0 to 24, used with シンクロ only (then no item chosen gives the box {box})",
    .noteBox = kWildSyncBox};
inline constexpr Field kWildGenderRatioField =
    ComboField("WildGenderRatio", engine::kGenderRatioNames, "性別比を1つ選んでください",
               "items 0 to 4: a fixed gender, ratios 31, 63, 127, 191 (a gender value below it: ♀); used with 手入力 only");
inline constexpr Field kWildLevelMinField{
    .control = "WildLevelMin",
    .reader = Reader::Text,
    .note = "used by the kinds that draw a level (not 固定シンボル, 草むら) with 手入力: an integer (else the conversion error), 1 <= least <= most <= 100 (else the box {box})",
    .noteBox = kWildLevelBox};
inline constexpr Field kWildLevelMaxField{.control = "WildLevelMax", .reader = Reader::Text, .note = "the most level, as the least"};
inline constexpr Field kWildRateField{
    .control = "WildRate",
    .reader = Reader::Text,
    .note = "used by the rods and いわくだき with 手入力: an integer 0 to 100 (else the conversion error or the box {box}), the percentage of frames with an encounter",
    .noteBox = kWildRateBox};
inline constexpr Field kWildTidField{.control = "WildTID",
                                     .reader = Reader::Int,
                                     .note = "the ID of the shiny column and filter",
                                     .range = {0, 65535, kWildIdBox}};
inline constexpr Field kWildSidField{
    .control = "WildSID", .reader = Reader::Int, .note = "the secret ID", .range = {0, 65535, kWildIdBox}};
// The settings in reading order.
inline constexpr std::array<Field, 19> kWildSettingsFields = {
    kWildGameField,     kWildKindField,      kWildVersionField,    kWildPlaceField,       kWildStaticField,
    kWildTimeField,     kWildSwarmField,     kWildRadarField,      kWildSecondSlotField,  kWildRadioField,
    kWildFollowerField, kWildLeadField,      kWildSyncNatureField, kWildGenderRatioField, kWildLevelMinField,
    kWildLevelMaxField, kWildRateField,      kWildTidField,        kWildSidField};
// The box of a kind its game has not, shown by every tool that reads the settings.
inline constexpr ShownBox kRockSmashGameShown = {kRockSmashGameBox, "{box} for いわくだき with Diamond/Pearl or Platinum"};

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
inline constexpr Field kWildSpeciesField{
    .control = "WildSpecies",
    .reader = Reader::Text,
    .note = "with a place or a static encounter: 指定無し or a species of the resolved table, by its name in either language (else the box {box}); a frame passes only when its slot holds it",
    .noteBox = kWildSpeciesBox};
inline constexpr std::array<Field, 20> kWildFilterFieldList =
    Fields(kWildFilterFields.List<19>(), std::array<Field, 1>{kWildSpeciesField});
// The boxes of the settings and the filter that their fields do not name.
inline constexpr std::array<ShownBox, 4> kWildBoxes = {{
    kRockSmashGameShown,
    {kWildLevelBox, "{box} and {box} when a least is above its most"},
    {kFilterIvBox},
    {kFilterSlotsBoxFormat, "{box} (%d the kind's last slot) for a slot beyond it"},
}};

// The settings and filter together, in reading order.
inline constexpr std::array<Field, 39> kWildTabFields = Fields(kWildSettingsFields, kWildFilterFieldList);

struct WildTabInput {
  engine::WildSettings settings;
  engine::FrameFilter filter;  // with the settings' ratio and IDs
};

// Whether a text names the item 手入力 of WildPlace and WildStatic, in either language: the typed
// levels, ratio and rate, no place's table.
bool NamesManual(std::string_view text);

// Reads the settings; a bad value shows its box and ends the tool.
engine::WildSettings ReadWildSettings(Form& f);

// RefreshWildTab (app/events.h) as the event of a setting the lists follow.
void RefreshWildTabEvent(Context& ctx);
// Reads the settings, then the filter; a bad value shows its box and ends the tool.
WildTabInput ReadWildTab(Form& f);

}  // namespace app
