// The controls of the "gba" tab: the third generation's encounters, their list and search,
// Ruby/Sapphire's clock and the trainer IDs; in creation order, as the control table
// (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "creatures/gba_frame.h"

namespace app::rows {

// The settings of the "gba" tab: the names of the rows of the tables in creatures/gba_frame.h.
inline constexpr auto kGbaGames = engine::kGbaGameNames;
// The list behind the GbaKind combo. Combo stores the list and the opening text as two separate
// arguments, so the "草むら" written in the row below is a literal of its own and is not taken from
// this array. If that item is reworded in the engine's table, the drop-down follows at once but
// the opening text keeps the old wording, so the literal has to be changed with it. The same
// pairing holds for the game, method and lead combos, which open with "エメラルド", "1" and "なし". Order
// and wording of the items are decided in the engine's table, not here.
inline constexpr auto kGbaKinds = engine::kGbaKindNames;
inline constexpr auto kGbaMethods = engine::kGbaMethodNames;
// Combo takes its items as a std::span, which holds a pointer and a length and owns nothing. The
// row for GbaLead therefore goes on pointing into this array for as long as the table is used, and
// the array has to live that long. Being inline constexpr at namespace scope gives it static
// storage, and that also lets its address be part of a constexpr table; a local or temporary array
// could not serve here. The nature that goes with a synchronizing lead is not among these items:
// it has its own combo, GbaSyncNature, filled from kNatures.
inline constexpr auto kGbaLeads = engine::kGbaLeadNames;

// Each group stands before the rows that name it as parent, and a child's position counts from
// that parent: GbaLevelMin at 284, 54 in a group at 19, 12 lands at 303, 66 on the tab. The boxes
// are stacked with 6 pixels between them, so a taller one pushes down what follows: the settings
// end at 12 + 84 = 96 and the filter starts at 102. Boxes side by side share the right edge 958,
// as in 405 + 553. Within a line, labels sit 3 pixels below the edits and buttons 2 above, which
// centres their heights of 13, 21 and 25.
inline constexpr ControlSpec kGbaTabRows[] = {
    // The game, the way of meeting, the method, the lead (Emerald only) and the creature's gender
    // ratio, the level range, いわくだき's rate, and the IDs of the shiny column.
    Group("GroupGbaSettings", "gba", 19, 12, 939, 84, "設定"),
    Label("Label_GbaGame", "GroupGbaSettings", 12, 27, 40, "ゲーム"),
    Combo("GbaGame", "GroupGbaSettings", 56, 24, 200, "エメラルド", kGbaGames),
    Label("Label_GbaKind", "GroupGbaSettings", 270, 27, 28, "種類"),
    Combo("GbaKind", "GroupGbaSettings", 302, 24, 120, "草むら", kGbaKinds),
    Label("Label_GbaMethod", "GroupGbaSettings", 436, 27, 48, "メソッド"),
    Combo("GbaMethod", "GroupGbaSettings", 488, 24, 50, "1", kGbaMethods),
    Label("Label_GbaLead", "GroupGbaSettings", 552, 27, 28, "先頭"),
    Combo("GbaLead", "GroupGbaSettings", 584, 24, 170, "なし", kGbaLeads),
    ShortLabel("Label_GbaSyncNature", "GroupGbaSettings", 766, 27, 48, "シンクロ"),
    Combo("GbaSyncNature", "GroupGbaSettings", 818, 24, 100, "ようき", kNatures),
    Label("Label_GbaGenderRatio", "GroupGbaSettings", 12, 57, 40, "性別比"),
    Combo("GbaGenderRatio", "GroupGbaSettings", 56, 54, 170, "♂1：♀1", kGenderRatios),
    Label("Label_GbaLevel", "GroupGbaSettings", 240, 57, 40, "レベル"),
    Edit("GbaLevelMin", "GroupGbaSettings", 284, 54, 40, "5"),
    Label("Label_GbaLevel_Between", "GroupGbaSettings", 328, 57, 14, "～"),
    Edit("GbaLevelMax", "GroupGbaSettings", 344, 54, 40, "5"),
    Label("Label_GbaRockRate", "GroupGbaSettings", 398, 57, 110, "いわくだきの確率(%)"),
    Edit("GbaRockRate", "GroupGbaSettings", 512, 54, 40, "20"),
    Label("Label_GbaTID", "GroupGbaSettings", 570, 57, 16, "ID"),
    Edit("GbaTID", "GroupGbaSettings", 590, 54, 60, "0"),
    Label("Label_GbaSID", "GroupGbaSettings", 664, 57, 28, "裏ID"),
    Edit("GbaSID", "GroupGbaSettings", 696, 54, 60, "0"),

    // Which frames the list shows in the memo and the search finds.
    Group("GroupGbaFilter", "gba", 19, 102, 939, 118, "フィルタ"),
    Label("Label_GbaNatureFilter", "GroupGbaFilter", 12, 27, 28, "性格"),
    Combo("GbaNatureFilter", "GroupGbaFilter", 44, 24, 100, "指定無し", kAnyNatures),
    Label("Label_GbaAbilityFilter", "GroupGbaFilter", 158, 27, 28, "特性"),
    Combo("GbaAbilityFilter", "GroupGbaFilter", 190, 24, 80, "指定無し", kAbilities),
    Label("Label_GbaGenderFilter", "GroupGbaFilter", 284, 27, 28, "性別"),
    Combo("GbaGenderFilter", "GroupGbaFilter", 316, 24, 70, "指定無し", kGenderFilters),
    Label("Label_GbaSlots", "GroupGbaFilter", 400, 27, 48, "スロット"),
    Edit("GbaSlots", "GroupGbaFilter", 452, 24, 150, ""),
    Check("GbaShinyOnly", "GroupGbaFilter", 620, 26, 120, "色違いのみ", false),
    Label("Label_GbaHP", "GroupGbaFilter", 12, 57, 28, "HP"),
    Edit("GbaHPMin", "GroupGbaFilter", 44, 54, 36, "0"),
    Label("Label_GbaHP_Between", "GroupGbaFilter", 84, 57, 14, "～"),
    Edit("GbaHPMax", "GroupGbaFilter", 100, 54, 36, "31"),
    Label("Label_GbaAtk", "GroupGbaFilter", 162, 57, 28, "攻撃"),
    Edit("GbaAtkMin", "GroupGbaFilter", 194, 54, 36, "0"),
    Label("Label_GbaAtk_Between", "GroupGbaFilter", 234, 57, 14, "～"),
    Edit("GbaAtkMax", "GroupGbaFilter", 250, 54, 36, "31"),
    Label("Label_GbaDef", "GroupGbaFilter", 312, 57, 28, "防御"),
    Edit("GbaDefMin", "GroupGbaFilter", 344, 54, 36, "0"),
    Label("Label_GbaDef_Between", "GroupGbaFilter", 384, 57, 14, "～"),
    Edit("GbaDefMax", "GroupGbaFilter", 400, 54, 36, "31"),
    Label("Label_GbaSAtk", "GroupGbaFilter", 462, 57, 28, "特攻"),
    Edit("GbaSAtkMin", "GroupGbaFilter", 494, 54, 36, "0"),
    Label("Label_GbaSAtk_Between", "GroupGbaFilter", 534, 57, 14, "～"),
    Edit("GbaSAtkMax", "GroupGbaFilter", 550, 54, 36, "31"),
    Label("Label_GbaSDef", "GroupGbaFilter", 612, 57, 28, "特防"),
    Edit("GbaSDefMin", "GroupGbaFilter", 644, 54, 36, "0"),
    Label("Label_GbaSDef_Between", "GroupGbaFilter", 684, 57, 14, "～"),
    Edit("GbaSDefMax", "GroupGbaFilter", 700, 54, 36, "31"),
    Label("Label_GbaSpe", "GroupGbaFilter", 762, 57, 28, "素早"),
    Edit("GbaSpeMin", "GroupGbaFilter", 794, 54, 36, "0"),
    Label("Label_GbaSpe_Between", "GroupGbaFilter", 834, 57, 14, "～"),
    Edit("GbaSpeMax", "GroupGbaFilter", 850, 54, 36, "31"),
    Label("Label_GbaHiddenType", "GroupGbaFilter", 12, 87, 84, "めざめるパワー"),
    Combo("GbaHiddenType", "GroupGbaFilter", 100, 84, 90, "指定無し", kHiddenPowers),
    Label("Label_GbaHiddenPower", "GroupGbaFilter", 204, 87, 28, "威力"),
    Edit("GbaHiddenPower", "GroupGbaFilter", 236, 84, 40, "30"),
    Label("Label_GbaHiddenPower_After", "GroupGbaFilter", 280, 87, 24, "以上"),

    // Every frame after a seed to a file, the frames that pass to the memo.
    Group("GroupGbaList", "gba", 19, 226, 380, 60, "リスト出力"),
    Label("Label_GbaSeed", "GroupGbaList", 12, 27, 30, "seed"),
    Edit("GbaSeed", "GroupGbaList", 46, 24, 110, "0"),
    Label("Label_GbaCount", "GroupGbaList", 170, 27, 36, "行数"),
    Edit("GbaCount", "GroupGbaList", 210, 24, 70, "1000"),
    Button("GbaListButton", "GroupGbaList", 292, 22, 76, "リスト出力"),

    // The 16-bit start-up seeds (Emerald: 0) and frames with a frame that passes.
    Group("GroupGbaSearch", "gba", 405, 226, 553, 60, "seedと回数を検索（エメラルドはseed 0のみ）"),
    Label("Label_GbaSeedRange", "GroupGbaSearch", 12, 27, 30, "seed"),
    Edit("GbaSeedMin", "GroupGbaSearch", 46, 24, 66, "0"),
    Label("Label_GbaSeedRange_Between", "GroupGbaSearch", 116, 27, 14, "～"),
    Edit("GbaSeedMax", "GroupGbaSearch", 132, 24, 66, "0xFFFF"),
    Label("Label_GbaFrameMax", "GroupGbaSearch", 212, 27, 70, "フレーム 0～"),
    Edit("GbaFrameMax", "GroupGbaSearch", 286, 24, 90, "100000"),
    Button("GbaSearchButton", "GroupGbaSearch", 390, 22, 150, "seedと回数を検索"),

    // Ruby/Sapphire's start-up seed from the cartridge's clock, and back.
    Group("GroupGbaClock", "gba", 19, 292, 470, 84, "ルビー・サファイアの時計とseed"),
    Label("Label_GbaYear", "GroupGbaClock", 12, 27, 16, "年"),
    Edit("GbaYear", "GroupGbaClock", 32, 24, 50, ""),
    Label("Label_GbaMonth", "GroupGbaClock", 90, 27, 16, "月"),
    Edit("GbaMonth", "GroupGbaClock", 110, 24, 36, ""),
    Label("Label_GbaDay", "GroupGbaClock", 154, 27, 16, "日"),
    Edit("GbaDay", "GroupGbaClock", 174, 24, 36, ""),
    Label("Label_GbaHour", "GroupGbaClock", 218, 27, 16, "時"),
    Edit("GbaHour", "GroupGbaClock", 238, 24, 36, ""),
    Label("Label_GbaMinute", "GroupGbaClock", 282, 27, 16, "分"),
    Edit("GbaMinute", "GroupGbaClock", 302, 24, 36, ""),
    Button("RsSeedButton", "GroupGbaClock", 350, 22, 108, "時計からseed"),
    Label("Label_GbaSeedOfClock", "GroupGbaClock", 12, 57, 30, "seed"),
    Edit("GbaSeedOfClock", "GroupGbaClock", 46, 54, 80, "0x5A0"),
    Button("RsSeedTimesButton", "GroupGbaClock", 134, 52, 170, "このseedになる日時（年は上）"),

    // The trainer IDs a new game can get.
    Group("GroupGbaIds", "gba", 495, 292, 463, 84, "IDの候補"),
    Label("Label_GbaIdSeed", "GroupGbaIds", 12, 27, 104, "seed（ルビサファ）"),
    Edit("GbaIdSeed", "GroupGbaIds", 120, 24, 66, "0x5A0"),
    Label("Label_GbaIdFrameMax", "GroupGbaIds", 196, 27, 70, "フレーム 0～"),
    Edit("GbaIdFrameMax", "GroupGbaIds", 270, 24, 70, "1000"),
    Button("GbaIdsButton", "GroupGbaIds", 352, 22, 98, "IDの候補"),
    Label("Label_GbaIdWantTID", "GroupGbaIds", 12, 57, 16, "ID"),
    Edit("GbaIdWantTID", "GroupGbaIds", 32, 54, 56, ""),
    Label("Label_GbaIdWantSID", "GroupGbaIds", 96, 57, 28, "裏ID"),
    Edit("GbaIdWantSID", "GroupGbaIds", 128, 54, 56, ""),
    Label("Label_GbaIdShinyPID", "GroupGbaIds", 196, 57, 104, "色違いにする性格値"),
    Edit("GbaIdShinyPID", "GroupGbaIds", 304, 54, 100, ""),

    Memo("GbaMemo", "gba", 19, 382, 939, 330, ""),
};

}  // namespace app::rows
