// The controls of the "list" tab: the seed from a creature's IVs, the secret ID of a shiny PID,
// the IV lists and the encounter checks; in creation order, as the control table
// (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "creatures/list_frames.h"

namespace app::rows {

// The synchronize list: every nature by index, then the entry that writes all 25 lists.
inline constexpr std::array<std::string_view, 26> kSyncNatures = Append(rng::kNatureNames, "全て出力");
inline constexpr std::array<std::string_view, 2> kEncountTypes = {"草むら・ダンジョン", "なみのり"};

static_assert(kSyncNatures[13] == "ようき" && kSyncNatures[25] == "全て出力");

inline constexpr ControlSpec kListTab[] = {
    // Seed identification from the IVs of a creature just met.
    Group("GroupBox6", "list", 19, 16, 620, 78, "STEP-1 捕まえたポケモンの個体値をもとに現在の乱数シードを特定する"),
    Label("Label_ListHP", "GroupBox6", 56, 20, 36, "HP"),
    Label("Label_ListAtk", "GroupBox6", 100, 20, 36, "攻撃"),
    Label("Label_ListDef", "GroupBox6", 144, 20, 36, "防御"),
    Label("Label_ListSAtk", "GroupBox6", 188, 20, 36, "特攻"),
    Label("Label_ListSDef", "GroupBox6", 232, 20, 36, "特防"),
    Label("Label_ListAgi", "GroupBox6", 276, 20, 36, "素早"),
    Label("Label_ListIVRow", "GroupBox6", 12, 39, 40, "個体値"),
    Edit("ListHP", "GroupBox6", 56, 36, 36, "0"),
    Edit("ListAtk", "GroupBox6", 100, 36, 36, "0"),
    Edit("ListDef", "GroupBox6", 144, 36, 36, "0"),
    Edit("ListSAtk", "GroupBox6", 188, 36, 36, "0"),
    Edit("ListSDef", "GroupBox6", 232, 36, 36, "0"),
    Edit("ListAgi", "GroupBox6", 276, 36, 36, "0"),
    Combo("ListIVNature", "GroupBox6", 328, 36, 100, "がんばりや", kNatures),
    Button("Button19", "GroupBox6", 444, 34, 75, "計算"),

    // Secret ID from a shiny PID.
    Group("GroupBox13", "list", 688, 16, 238, 82, "色違いポケモンのPIDとIDから裏IDを計算"),
    Label("Label_ListShinyPID", "GroupBox13", 8, 23, 62, "色違いPID"),
    Edit("ListShinyPID", "GroupBox13", 72, 20, 90, "0"),
    Label("Label_ListShinyTID", "GroupBox13", 8, 51, 62, "ID"),
    Edit("ListShinyTID", "GroupBox13", 72, 48, 90, "0"),
    Button("ListGetSID", "GroupBox13", 172, 46, 56, "計算"),

    // IV list generation.
    Group("GroupBox7", "list", 19, 100, 926, 253, "STEP-2 特定した乱数から以降出現する可能性のある個体値リストを出力する"),
    Label("Label_ListSeed", "GroupBox7", 19, 23, 36, "シード"),
    Edit("ListSeed", "GroupBox7", 58, 20, 120, "0"),
    Label("Label_ListType", "GroupBox7", 192, 23, 36, "タイプ"),
    Combo("ListType", "GroupBox7", 231, 20, 100, "シンクロ有り", engine::kListKindNames),
    Label("Label_ListSync", "GroupBox7", 345, 23, 48, "シンクロ"),
    Combo("ListSync", "GroupBox7", 396, 20, 100, "ようき", kSyncNatures),
    Label("Label_ListCount", "GroupBox7", 515, 23, 48, "出力行数"),
    Edit("ListCount", "GroupBox7", 566, 20, 70, "3000"),
    Label("Label_ListCount_Note", "GroupBox7", 515, 44, 170, "※とりあえず最大100万行まで"),
    Button("Button16", "GroupBox7", 660, 19, 90, "リスト出力"),

    Group("GroupBox8", "GroupBox7", 19, 57, 542, 176, "フィルタ"),
    Label("Label_ListNatureFilter", "GroupBox8", 17, 23, 24, "性格"),
    Combo("ListNatureFilter", "GroupBox8", 44, 20, 100, "ようき", kAnyNatures),
    Label("Label_ListAbilityFilter", "GroupBox8", 160, 23, 24, "特性"),
    Combo("ListAbilityFilter", "GroupBox8", 187, 20, 80, "指定無し", kAbilities),
    Label("Label_ListGenderFilter", "GroupBox8", 283, 23, 36, "性別値"),
    Edit("ListGenderFilter", "GroupBox8", 322, 20, 40, "255"),
    Label("Label_ListGenderFilter_After", "GroupBox8", 366, 23, 24, "以下"),

    Group("GroupBox9", "GroupBox8", 17, 63, 315, 67, "個体値"),
    Label("Label_ListIVHPFilter", "GroupBox9", 10, 19, 36, "HP"),
    Label("Label_ListIVAtkFilter", "GroupBox9", 54, 19, 36, "攻撃"),
    Label("Label_ListIVDefFilter", "GroupBox9", 98, 19, 36, "防御"),
    Label("Label_ListIVSAtkFilter", "GroupBox9", 142, 19, 36, "特攻"),
    Label("Label_ListIVSDefFilter", "GroupBox9", 186, 19, 36, "特防"),
    Label("Label_ListIVAgiFilter", "GroupBox9", 230, 19, 36, "素早"),
    Edit("ListIVHPFilter", "GroupBox9", 10, 35, 36, "0"),
    Edit("ListIVAtkFilter", "GroupBox9", 54, 35, 36, "0"),
    Edit("ListIVDefFilter", "GroupBox9", 98, 35, 36, "0"),
    Edit("ListIVSAtkFilter", "GroupBox9", 142, 35, 36, "0"),
    Edit("ListIVSDefFilter", "GroupBox9", 186, 35, 36, "0"),
    Edit("ListIVAgiFilter", "GroupBox9", 230, 35, 36, "0"),
    Label("Label_ListIVAgiFilter_After", "GroupBox9", 272, 38, 24, "以上"),

    Group("GroupBox12", "GroupBox8", 354, 64, 135, 97, "色違い設定"),
    Check("ListisShiny", "GroupBox12", 10, 20, 80, "色違い", false),
    Label("Label_ListTID", "GroupBox12", 10, 43, 30, "ID"),
    Edit("ListTID", "GroupBox12", 44, 40, 80, "0"),
    Label("Label_ListSID", "GroupBox12", 10, 70, 30, "裏ID"),
    Edit("ListSID", "GroupBox12", 44, 67, 80, "0"),

    Label("Label_ListHiddenTypeFilter", "GroupBox8", 17, 143, 84, "めざめるパワー"),
    Combo("ListHiddenTypeFilter", "GroupBox8", 104, 140, 90, "指定無し", kHiddenPowers),
    Edit("ListHiddenValueFilter", "GroupBox8", 200, 140, 40, "0"),
    Label("Label_ListHiddenValueFilter_After", "GroupBox8", 244, 143, 24, "以上"),

    // Lies over the lower right part of GroupBox7, right of the filter box.
    Group("GroupBox11", "list", 624, 157, 302, 90, "回数の微調整"),
    Label("Label_ListOffsetA", "GroupBox11", 10, 23, 150, "個体値生成後～戦闘開始まで"),
    Edit("ListOffsetA", "GroupBox11", 164, 20, 60, "1"),
    Label("Label_ListOffsetB", "GroupBox11", 10, 51, 150, "未使用"),
    Edit("ListOffsetB", "GroupBox11", 164, 48, 60, "0"),

    // Encounter-check adjustment.
    Group("GroupBox14", "list", 19, 359, 448, 138, "エンカウント判定を利用して乱数を調節してみるテスト"),
    Label("Label_ListEncountSeed", "GroupBox14", 10, 23, 110, "現在シード"),
    Edit("ListEncountSeed", "GroupBox14", 124, 20, 86, "0x0"),
    Label("Label_ListEncountTarget", "GroupBox14", 10, 49, 110, "目標とする回数"),
    Edit("ListEncountTarget", "GroupBox14", 124, 46, 86, "0"),
    Label("Label_ListEncountValue1", "GroupBox14", 10, 75, 110, "謎の値"),
    Edit("ListEncountValue1", "GroupBox14", 124, 72, 86, "0x28"),
    Label("Label_ListEncountValue2", "GroupBox14", 10, 101, 110, "エンカウント発生率"),
    Edit("ListEncountValue2", "GroupBox14", 124, 98, 86, "0x0A"),
    Label("Label_ListEncounttemoti", "GroupBox14", 226, 23, 40, "手持ち"),
    Edit("ListEncounttemoti", "GroupBox14", 268, 20, 40, "3"),
    Label("Label_ListEncounttemoti_After", "GroupBox14", 312, 23, 14, "匹"),
    Label("Label_ListEncountType", "GroupBox14", 226, 49, 70, "処理パターン"),
    Combo("ListEncountType", "GroupBox14", 298, 46, 140, "草むら・ダンジョン", kEncountTypes),
    Button("Button14", "GroupBox14", 226, 80, 90, "計算開始"),

    Memo("Memo1", "list", 545, 366, 264, 131, "めも\n\n謎の値\n0x23\n0x28\n0x2C\n0x46"),
    Memo("ListMemo", "list", 19, 503, 926, 210, "ListMemo"),
};

}  // namespace app::rows
