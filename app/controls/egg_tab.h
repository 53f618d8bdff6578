// The controls of the "egg" tab: the held egg and the picked-up egg, and their searches; in
// creation order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "creatures/egg.h"

namespace app::rows {

// The declared size must equal the engine's: a std::array of another length is a different type,
// so a name added there stops the build here until this count follows. The order is taken over as
// it stands, and ItemOfText returns a position in it, so moving a name in the engine's list
// changes the index EggGenderRatio gives for the same text. EggGenderFilter takes its items from
// kGenderFilters instead, so an index from one combo must not be used for the other.
inline constexpr std::array<std::string_view, 6> kEggGenders = engine::kEggGenderNames;
// The items of EggIvGame, with the count again fixed by the type. The egg tab is not an
// established one, so when no item matches exactly, ItemOfText goes on to folded spellings: blanks
// typed between words or a different case of ASCII letters still find the item, in Japanese or
// English whatever the current language. Names that fold to the same text cannot be told apart
// that way, and the first in the list wins, so a new name should differ in more than case or
// blanks.
inline constexpr std::array<std::string_view, 2> kEggGames = engine::kEggGameNames;

// Positions are relative to the parent, so fields move with their group, but the groups and the
// memo are stacked by hand: 12 + 86 ends at 98, the next group starts at 104, and the same gap of
// 6 precedes 292 and 358. A taller group therefore means moving everything below it. The IV
// columns step by 44 from 76, with speed last. Filter lists with a prepended entry shift the index
// by one: がんばりや is nature 0 but item 1 of EggNatureFilter. FieldName finds labels by name, so
// rename a field and its Label_ row together.
inline constexpr ControlSpec kEggTabRows[] = {
    // The held egg: its PID at each advance after the start-up seed, and the filter.
    Group("GroupEggPid", "egg", 19, 12, 939, 86, "タマゴの性格値（預かり屋がタマゴを持っているとき）"),
    Label("Label_EggSeed", "GroupEggPid", 12, 27, 30, "seed"),
    Edit("EggSeed", "GroupEggPid", 46, 24, 100, "0"),
    Label("Label_EggFrameMax", "GroupEggPid", 158, 27, 64, "回数 0～"),
    Edit("EggFrameMax", "GroupEggPid", 226, 24, 60, "100"),
    Check("EggMasuda", "GroupEggPid", 300, 26, 90, "国際孵化", false),
    Label("Label_EggTID", "GroupEggPid", 400, 27, 16, "ID"),
    Edit("EggTID", "GroupEggPid", 420, 24, 56, "0"),
    Label("Label_EggSID", "GroupEggPid", 486, 27, 28, "裏ID"),
    Edit("EggSID", "GroupEggPid", 518, 24, 56, "0"),
    Label("Label_EggGenderRatio", "GroupEggPid", 588, 27, 40, "性別比"),
    Combo("EggGenderRatio", "GroupEggPid", 632, 24, 170, "♂1：♀1", kEggGenders),
    Label("Label_EggNatureFilter", "GroupEggPid", 12, 57, 30, "性格"),
    Combo("EggNatureFilter", "GroupEggPid", 46, 54, 100, "指定無し", kAnyNatures),
    Label("Label_EggAbilityFilter", "GroupEggPid", 158, 57, 30, "特性"),
    Combo("EggAbilityFilter", "GroupEggPid", 192, 54, 94, "指定無し", kAbilities),
    Label("Label_EggGenderFilter", "GroupEggPid", 300, 57, 30, "性別"),
    Combo("EggGenderFilter", "GroupEggPid", 334, 54, 80, "指定無し", kGenderFilters),
    Check("EggShinyOnly", "GroupEggPid", 430, 56, 110, "色違いのみ", false),
    Button("EggPidButton", "GroupEggPid", 632, 52, 170, "タマゴの性格値"),

    // The picked-up egg: its IVs at each frame after the pickup's start-up seed, the parents' IVs
    // it inherits from, and the filter.
    Group("GroupEggIv", "egg", 19, 104, 939, 182, "タマゴの個体値（タマゴを受け取るとき）"),
    Label("Label_EggIvSeed", "GroupEggIv", 12, 27, 30, "seed"),
    Edit("EggIvSeed", "GroupEggIv", 46, 24, 100, "0"),
    Label("Label_EggIvFrameMax", "GroupEggIv", 158, 27, 76, "フレーム 0～"),
    Edit("EggIvFrameMax", "GroupEggIv", 238, 24, 70, "100"),
    Label("Label_EggIvGame", "GroupEggIv", 322, 27, 40, "ゲーム"),
    Combo("EggIvGame", "GroupEggIv", 366, 24, 230, "ダイヤモンド・パール・プラチナ", kEggGames),
    Label("Label_EggIvH", "GroupEggIv", 76, 56, 36, "H"),
    Label("Label_EggIvA", "GroupEggIv", 120, 56, 36, "A"),
    Label("Label_EggIvB", "GroupEggIv", 164, 56, 36, "B"),
    Label("Label_EggIvC", "GroupEggIv", 208, 56, 36, "C"),
    Label("Label_EggIvD", "GroupEggIv", 252, 56, 36, "D"),
    Label("Label_EggIvS", "GroupEggIv", 296, 56, 36, "S"),
    Label("Label_EggParentA", "GroupEggIv", 12, 75, 60, "親A"),
    Edit("EggAHP", "GroupEggIv", 76, 72, 36, "31"),
    Edit("EggAAtk", "GroupEggIv", 120, 72, 36, "31"),
    Edit("EggADef", "GroupEggIv", 164, 72, 36, "31"),
    Edit("EggASAtk", "GroupEggIv", 208, 72, 36, "31"),
    Edit("EggASDef", "GroupEggIv", 252, 72, 36, "31"),
    Edit("EggASpe", "GroupEggIv", 296, 72, 36, "31"),
    Label("Label_EggParentB", "GroupEggIv", 12, 101, 60, "親B"),
    Edit("EggBHP", "GroupEggIv", 76, 98, 36, "31"),
    Edit("EggBAtk", "GroupEggIv", 120, 98, 36, "31"),
    Edit("EggBDef", "GroupEggIv", 164, 98, 36, "31"),
    Edit("EggBSAtk", "GroupEggIv", 208, 98, 36, "31"),
    Edit("EggBSDef", "GroupEggIv", 252, 98, 36, "31"),
    Edit("EggBSpe", "GroupEggIv", 296, 98, 36, "31"),
    Label("Label_EggIvMin", "GroupEggIv", 12, 127, 60, "下限"),
    Edit("EggHPMin", "GroupEggIv", 76, 124, 36, "0"),
    Edit("EggAtkMin", "GroupEggIv", 120, 124, 36, "0"),
    Edit("EggDefMin", "GroupEggIv", 164, 124, 36, "0"),
    Edit("EggSAtkMin", "GroupEggIv", 208, 124, 36, "0"),
    Edit("EggSDefMin", "GroupEggIv", 252, 124, 36, "0"),
    Edit("EggSpeMin", "GroupEggIv", 296, 124, 36, "0"),
    Label("Label_EggIvMax", "GroupEggIv", 12, 153, 60, "上限"),
    Edit("EggHPMax", "GroupEggIv", 76, 150, 36, "31"),
    Edit("EggAtkMax", "GroupEggIv", 120, 150, 36, "31"),
    Edit("EggDefMax", "GroupEggIv", 164, 150, 36, "31"),
    Edit("EggSAtkMax", "GroupEggIv", 208, 150, 36, "31"),
    Edit("EggSDefMax", "GroupEggIv", 252, 150, 36, "31"),
    Edit("EggSpeMax", "GroupEggIv", 296, 150, 36, "31"),
    Label("Label_EggHiddenType", "GroupEggIv", 366, 127, 100, "めざパのタイプ"),
    Combo("EggHiddenType", "GroupEggIv", 470, 124, 100, "指定無し", kHiddenPowers),
    Label("Label_EggHiddenPower", "GroupEggIv", 366, 153, 100, "めざパの威力"),
    Edit("EggHiddenPower", "GroupEggIv", 470, 150, 50, "30"),
    Label("Label_EggHiddenPowerAtLeast", "GroupEggIv", 526, 153, 30, "以上"),
    Button("EggIvButton", "GroupEggIv", 632, 148, 170, "タマゴの個体値"),

    // The start-up seeds of a year and delay range whose held egg (the group above's filter), or
    // picked-up egg, passes within the frames searched.
    Group("GroupEggSearch", "egg", 19, 292, 939, 60, "初期seedを検索（欲しいタマゴは上の2つのグループで指定）"),
    Label("Label_EggSearchYear", "GroupEggSearch", 12, 27, 24, "年"),
    Edit("EggSearchYear", "GroupEggSearch", 40, 24, 50, ""),
    Label("Label_EggSearchDelay", "GroupEggSearch", 104, 27, 30, "遅延"),
    Edit("EggSearchDelayMin", "GroupEggSearch", 136, 24, 60, "600"),
    Label("Label_EggSearchDelay_Between", "GroupEggSearch", 200, 27, 14, "～"),
    Edit("EggSearchDelayMax", "GroupEggSearch", 216, 24, 60, "1000"),
    Label("Label_EggSearchFrameMax", "GroupEggSearch", 290, 27, 76, "フレーム 0～"),
    Edit("EggSearchFrameMax", "GroupEggSearch", 370, 24, 60, "20"),
    Button("EggSearchButton", "GroupEggSearch", 450, 22, 180, "タマゴの初期seedを検索"),
    Button("EggIvSearchButton", "GroupEggSearch", 642, 22, 180, "個体値の初期seedを検索"),

    Memo("EggMemo", "egg", 19, 358, 939, 354, ""),
};

}  // namespace app::rows
