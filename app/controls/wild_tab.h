// The controls of the "wild" tab: the fourth generation's static and wild encounters, their list
// and their search; in creation order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "creatures/wild_frame.h"
#include "creatures/wild_places.h"

namespace app::rows {

// Lays out the "wild" tab as constant data: the item lists of its combos, taken from the engine's
// name arrays, then one table of rows that names each control, the tab or group it sits in, its
// position and what it shows at first. Nothing here reacts to input. Behaviour is joined on by
// control name in app/events.cpp, where FormCreate picks the start items by index and
// Dispatcher::Fire looks up the handler, so names and item order here must agree with the tables
// there. For instance, start index 1 of WildGame has to remain プラチナ, the text its row gives.
inline constexpr std::array<std::string_view, 3> kWildGames = engine::kWildGameNames;
// The length is part of the array's type, so a kind added to or removed from the engine's list
// stops this line compiling until the 7 is changed too. Start index 1 must stay 草むら, so a new name
// put ahead of it would shift the selection made at start-up.
inline constexpr std::array<std::string_view, 7> kWildKinds = engine::kWildKindNames;
// Item 0 is the "no lead" choice that FormCreate selects, matching the なし in the WildLead row.
// Unlike the game or the kind, the lead has no row among the events that refresh the tab's lists,
// so changing it does not run RefreshWildTabEvent.
inline constexpr std::array<std::string_view, 8> kWildLeads = engine::kWildLeadNames;
// The engine keeps the version names as a table of rows, and only row 0, a pair of names, is taken
// here as the combo's first content. Its first name has to match the ダイヤモンド of the WildVersion
// row. A change of WildGame or WildVersion runs RefreshWildTabEvent, so code that reads the combo
// should not assume that these two names are still its items.
inline constexpr std::array<std::string_view, 2> kWildVersions = engine::kWildVersionNames[0];
// FormCreate selects item 0, so 朝 must come first to agree with the WildTime row. A change of the
// time runs the same refresh as a change of place.
inline constexpr std::array<std::string_view, 3> kWildTimes = engine::kWildTimeNames;
// Item 0 stands for an empty second slot and is the start selection; valid indexes run from 0 to
// 5.
inline constexpr std::array<std::string_view, 6> kWildSecondSlots = engine::kWildSecondSlotNames;
// As with the second slot, なし has to stay at index 0, because the start-up table selects by number
// and not by text.
inline constexpr std::array<std::string_view, 3> kWildRadios = engine::kWildRadioNames;
// Five choices with なし first. The combo's row comes after those of the place and the static
// encounter, yet it sits on the line above them, at y 54 against their 84, so table order does not
// give screen position.
inline constexpr std::array<std::string_view, 5> kWildFollowers = engine::kWildFollowerNames;

// Positions count from the parent's corner: WildListButton at x 292 in a group at x 19 lands at
// 311. The blocks are stacked with gaps of 6, so 12 + 144 + 6 gives the filter's 162, 162 + 118 +
// 6 the 286 of the list and search groups, and 286 + 60 + 6 the memo's 352; a taller group means
// moving everything below it. Each group's row precedes the rows that name it as parent. Renaming
// a control here alone fails silently, since Fire returns true when no event row matches. Combos
// given {} have no items in this table.
inline constexpr ControlSpec kWildTabRows[] = {
    // The game, the way of meeting, the lead and the creature's gender ratio, the level range and
    // the rate of the kinds that draw them, and the IDs of the shiny column.
    Group("GroupWildSettings", "wild", 19, 12, 939, 144, "設定"),
    Label("Label_WildGame", "GroupWildSettings", 12, 27, 40, "ゲーム"),
    Combo("WildGame", "GroupWildSettings", 56, 24, 210, "プラチナ", kWildGames),
    Label("Label_WildKind", "GroupWildSettings", 280, 27, 28, "種類"),
    Combo("WildKind", "GroupWildSettings", 312, 24, 120, "草むら", kWildKinds),
    Label("Label_WildLead", "GroupWildSettings", 446, 27, 28, "先頭"),
    Combo("WildLead", "GroupWildSettings", 478, 24, 230, "なし", kWildLeads),
    ShortLabel("Label_WildSyncNature", "GroupWildSettings", 722, 27, 48, "シンクロ"),
    Combo("WildSyncNature", "GroupWildSettings", 774, 24, 100, "ようき", kNatures),
    Label("Label_WildGenderRatio", "GroupWildSettings", 12, 57, 40, "性別比"),
    Combo("WildGenderRatio", "GroupWildSettings", 56, 54, 170, "♂1：♀1", kGenderRatios),
    Label("Label_WildLevelMin", "GroupWildSettings", 240, 57, 40, "レベル"),
    Edit("WildLevelMin", "GroupWildSettings", 284, 54, 40, "20"),
    Label("Label_WildLevel_Between", "GroupWildSettings", 328, 57, 14, "～"),
    Edit("WildLevelMax", "GroupWildSettings", 344, 54, 40, "40"),
    Label("Label_WildRate", "GroupWildSettings", 398, 57, 50, "確率(%)"),
    Edit("WildRate", "GroupWildSettings", 452, 54, 40, "50"),
    Label("Label_WildTID", "GroupWildSettings", 510, 57, 16, "ID"),
    Edit("WildTID", "GroupWildSettings", 530, 54, 60, "0"),
    Label("Label_WildSID", "GroupWildSettings", 604, 57, 28, "裏ID"),
    Edit("WildSID", "GroupWildSettings", 636, 54, 60, "0"),
    // The place or the static encounter, and the conditions the place's table is read under.
    Label("Label_WildVersion", "GroupWildSettings", 12, 87, 56, "バージョン"),
    Combo("WildVersion", "GroupWildSettings", 72, 84, 120, "ダイヤモンド", kWildVersions),
    Label("Label_WildPlace", "GroupWildSettings", 206, 87, 40, "場所"),
    Combo("WildPlace", "GroupWildSettings", 250, 84, 250, "Oreburgh Mine B1F", {}),
    Label("Label_WildStatic", "GroupWildSettings", 514, 87, 76, "固定シンボル"),
    Combo("WildStatic", "GroupWildSettings", 594, 84, 330, "手入力", {}),
    Label("Label_WildFollower", "GroupWildSettings", 722, 57, 60, "連れ歩き"),
    Combo("WildFollower", "GroupWildSettings", 786, 54, 130, "なし", kWildFollowers),
    Label("Label_WildTime", "GroupWildSettings", 12, 117, 56, "時間帯"),
    Combo("WildTime", "GroupWildSettings", 72, 114, 80, "朝", kWildTimes),
    Check("WildSwarm", "GroupWildSettings", 166, 116, 90, "大量発生", false),
    Check("WildRadar", "GroupWildSettings", 260, 116, 100, "ポケトレ", false),
    Label("Label_WildSecondSlot", "GroupWildSettings", 364, 117, 96, "2番目のスロット"),
    Combo("WildSecondSlot", "GroupWildSettings", 464, 114, 120, "なし", kWildSecondSlots),
    Label("Label_WildRadio", "GroupWildSettings", 598, 117, 40, "ラジオ"),
    Combo("WildRadio", "GroupWildSettings", 642, 114, 130, "なし", kWildRadios),
    Button("WildTableButton", "GroupWildSettings", 786, 112, 130, "出現テーブル"),

    // Which frames the list shows in the memo and the search finds.
    Group("GroupWildFilter", "wild", 19, 162, 939, 118, "フィルタ"),
    Label("Label_WildNatureFilter", "GroupWildFilter", 12, 27, 28, "性格"),
    Combo("WildNatureFilter", "GroupWildFilter", 44, 24, 100, "指定無し", kAnyNatures),
    Label("Label_WildAbilityFilter", "GroupWildFilter", 158, 27, 28, "特性"),
    Combo("WildAbilityFilter", "GroupWildFilter", 190, 24, 80, "指定無し", kAbilities),
    Label("Label_WildGenderFilter", "GroupWildFilter", 284, 27, 28, "性別"),
    Combo("WildGenderFilter", "GroupWildFilter", 316, 24, 84, "指定無し", kGenderFilters),
    Label("Label_WildSlots", "GroupWildFilter", 414, 27, 48, "スロット"),
    Edit("WildSlots", "GroupWildFilter", 466, 24, 150, ""),
    Check("WildShinyOnly", "GroupWildFilter", 634, 26, 120, "色違いのみ", false),
    Label("Label_WildHPMin", "GroupWildFilter", 12, 57, 28, "HP"),
    Edit("WildHPMin", "GroupWildFilter", 44, 54, 36, "0"),
    Label("Label_WildHP_Between", "GroupWildFilter", 84, 57, 14, "～"),
    Edit("WildHPMax", "GroupWildFilter", 100, 54, 36, "31"),
    Label("Label_WildAtkMin", "GroupWildFilter", 162, 57, 28, "攻撃"),
    Edit("WildAtkMin", "GroupWildFilter", 194, 54, 36, "0"),
    Label("Label_WildAtk_Between", "GroupWildFilter", 234, 57, 14, "～"),
    Edit("WildAtkMax", "GroupWildFilter", 250, 54, 36, "31"),
    Label("Label_WildDefMin", "GroupWildFilter", 312, 57, 28, "防御"),
    Edit("WildDefMin", "GroupWildFilter", 344, 54, 36, "0"),
    Label("Label_WildDef_Between", "GroupWildFilter", 384, 57, 14, "～"),
    Edit("WildDefMax", "GroupWildFilter", 400, 54, 36, "31"),
    Label("Label_WildSAtkMin", "GroupWildFilter", 462, 57, 28, "特攻"),
    Edit("WildSAtkMin", "GroupWildFilter", 494, 54, 36, "0"),
    Label("Label_WildSAtk_Between", "GroupWildFilter", 534, 57, 14, "～"),
    Edit("WildSAtkMax", "GroupWildFilter", 550, 54, 36, "31"),
    Label("Label_WildSDefMin", "GroupWildFilter", 612, 57, 28, "特防"),
    Edit("WildSDefMin", "GroupWildFilter", 644, 54, 36, "0"),
    Label("Label_WildSDef_Between", "GroupWildFilter", 684, 57, 14, "～"),
    Edit("WildSDefMax", "GroupWildFilter", 700, 54, 36, "31"),
    Label("Label_WildSpeMin", "GroupWildFilter", 762, 57, 28, "素早"),
    Edit("WildSpeMin", "GroupWildFilter", 794, 54, 36, "0"),
    Label("Label_WildSpe_Between", "GroupWildFilter", 834, 57, 14, "～"),
    Edit("WildSpeMax", "GroupWildFilter", 850, 54, 36, "31"),
    Label("Label_WildHiddenType", "GroupWildFilter", 12, 87, 84, "めざめるパワー"),
    Combo("WildHiddenType", "GroupWildFilter", 100, 84, 90, "指定無し", kHiddenPowers),
    Label("Label_WildHiddenPower", "GroupWildFilter", 204, 87, 28, "威力"),
    Edit("WildHiddenPower", "GroupWildFilter", 236, 84, 40, "30"),
    Label("Label_WildHiddenPower_After", "GroupWildFilter", 280, 87, 24, "以上"),
    Label("Label_WildSpecies", "GroupWildFilter", 320, 87, 56, "ポケモン"),
    Combo("WildSpecies", "GroupWildFilter", 380, 84, 150, "指定無し", {}),

    // Every frame after a seed to a file, the frames that pass to the memo.
    Group("GroupWildList", "wild", 19, 286, 380, 60, "リスト出力"),
    Label("Label_WildSeed", "GroupWildList", 12, 27, 30, "seed"),
    Edit("WildSeed", "GroupWildList", 46, 24, 110, "0"),
    Label("Label_WildCount", "GroupWildList", 170, 27, 36, "行数"),
    Edit("WildCount", "GroupWildList", 210, 24, 70, "1000"),
    Button("WildListButton", "GroupWildList", 292, 22, 76, "リスト出力"),

    // The start-up seeds of a year and delay range with a frame that passes.
    Group("GroupWildSearch", "wild", 405, 286, 553, 60, "初期seedを検索"),
    Label("Label_WildSearchYear", "GroupWildSearch", 12, 27, 16, "年"),
    Edit("WildSearchYear", "GroupWildSearch", 32, 24, 50, ""),
    ShortLabel("Label_WildSearchDelayMin", "GroupWildSearch", 94, 27, 28, "遅延"),
    Edit("WildSearchDelayMin", "GroupWildSearch", 126, 24, 56, "600"),
    Label("Label_WildSearchDelay_Between", "GroupWildSearch", 186, 27, 14, "～"),
    Edit("WildSearchDelayMax", "GroupWildSearch", 202, 24, 56, "1000"),
    Label("Label_WildSearchFrameMax", "GroupWildSearch", 270, 27, 70, "フレーム 0～"),
    Edit("WildSearchFrameMax", "GroupWildSearch", 344, 24, 70, "1000"),
    Button("WildSearchButton", "GroupWildSearch", 424, 22, 118, "初期seedを検索"),

    Memo("WildMemo", "wild", 19, 352, 939, 360, ""),
};

}  // namespace app::rows
