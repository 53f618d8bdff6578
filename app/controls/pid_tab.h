// The controls of the "pid" tab: IVs to PIDs and back, the IV word, and the shiny and Restricted
// PID searches; in creation order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include <string_view>

#include "app/controls/rows.h"
#include "core/rng.h"

namespace app::rows {

inline constexpr std::string_view P1 = rng::kPatternNames[1];
inline constexpr std::string_view P2 = rng::kPatternNames[2];
inline constexpr std::string_view P3 = rng::kPatternNames[3];
inline constexpr std::string_view P4 = rng::kPatternNames[4];
inline constexpr std::string_view P5 = rng::kPatternNames[5];
inline constexpr std::string_view P6 = rng::kPatternNames[6];
inline constexpr std::string_view P7 = rng::kPatternNames[7];
inline constexpr std::string_view P8 = rng::kPatternNames[8];

inline constexpr ControlSpec kPidTab[] = {
    Group("GroupBox10", "pid", 25, 7, 632, 710, "乱数"),
    Label("Label_TIDEdit", "GroupBox10", 19, 23, 30, "ID"),
    Edit("TIDEdit", "GroupBox10", 52, 20, 60, "34132"),
    Label("Label_SIDEdit", "GroupBox10", 124, 23, 30, "裏ID"),
    Edit("SIDEdit", "GroupBox10", 157, 20, 60, "20589"),
    Label("Label_GPID", "GroupBox10", 228, 23, 38, "性格値", false),
    Edit("GPID", "GroupBox10", 270, 20, 90, "2034429810"),
    Button("Button9", "GroupBox10", 370, 18, 150, "性格値から個体値を逆算"),
    Label("Label_GIVHP", "GroupBox10", 62, 44, 34, "HP"),
    Label("Label_GIVAtk", "GroupBox10", 102, 44, 34, "攻撃"),
    Label("Label_GIVDef", "GroupBox10", 142, 44, 34, "防御"),
    Label("Label_GIVSAtk", "GroupBox10", 182, 44, 34, "特攻"),
    Label("Label_GIVSDef", "GroupBox10", 222, 44, 34, "特防"),
    Label("Label_GIVAgi", "GroupBox10", 262, 44, 34, "素早"),
    Label("Label_GIVRow", "GroupBox10", 19, 61, 40, "個体値"),
    Edit("GIVHP", "GroupBox10", 62, 58, 34, "31"),
    Edit("GIVAtk", "GroupBox10", 102, 58, 34, "31"),
    Edit("GIVDef", "GroupBox10", 142, 58, 34, "31"),
    Edit("GIVSAtk", "GroupBox10", 182, 58, 34, "31"),
    Edit("GIVSDef", "GroupBox10", 222, 58, 34, "31"),
    Edit("GIVAgi", "GroupBox10", 262, 58, 34, "31"),
    // The IV fields to the packed word (→) and back (←).
    Button("Button15", "GroupBox10", 306, 42, 25, "→"),
    Button("Button1", "GroupBox10", 306, 68, 25, "←"),
    Edit("Edit1", "GroupBox10", 336, 70, 90, "0x3FFFFFFF"),
    Button("Vorlisk", "GroupBox10", 440, 56, 150, "個体値から性格値を逆算"),
    Button("z", "GroupBox10", 19, 94, 260, "個体値とIDからポケトレ産色違い性格値を逆算"),
    Button("checkIV", "GroupBox10", 290, 94, 240, "個体値と性格値の整合性チェック（未完成）"),
    Memo("CheckMemo", "GroupBox10", 19, 120, 597, 550, "pkmファイルを放り込むとチェックします"),
    Button("Button7", "GroupBox10", 19, 677, 110, "テキストをクリア"),

    // Settings of the IVs-to-PID calculation; any change recalculates.
    Group("GroupBox2", "pid", 663, 7, 293, 298, "個体値から性格値を逆算の設定"),
    Label("Label_NatureList", "GroupBox2", 16, 21, 24, "性格"),
    Combo("NatureList", "GroupBox2", 44, 18, 100, "指定無し", kAnyNatures),
    Label("Label_AblityList", "GroupBox2", 16, 48, 24, "特性"),
    Combo("AblityList", "GroupBox2", 44, 45, 100, "指定無し", kAbilities),
    Label("Label_GenderValue", "GroupBox2", 16, 75, 36, "性別値"),
    Edit("GenderValue", "GroupBox2", 56, 72, 40, "0"),
    Label("Label_GenderValue_After", "GroupBox2", 100, 75, 24, "以上"),
    Group("GroupBox1", "GroupBox2", 16, 97, 207, 170, "パターン"),
    Check("Check1", "GroupBox1", 8, 19, 140, P1, true),
    Check("Check2", "GroupBox1", 8, 37, 140, P2, true),
    Check("Check3", "GroupBox1", 8, 55, 140, P3, true),
    Check("Check5", "GroupBox1", 8, 73, 140, P5, false),
    Check("Check6", "GroupBox1", 8, 91, 140, P6, false),
    Check("Check7", "GroupBox1", 8, 109, 140, P7, false),
    Check("Check4", "GroupBox1", 8, 127, 140, P4, false),
    Check("Check8", "GroupBox1", 8, 145, 140, P8, false),
    Button("Button3", "GroupBox1", 152, 19, 45, "全部"),
    Label("Label_RecalcNote", "GroupBox2", 16, 275, 200, "項目を変えると再計算されます"),

    // Shiny PID search and Restricted PID search.
    Group("GroupBox3", "pid", 663, 311, 297, 405, "IDから色違い性格値と正規の個体値候補を逆算"),
    Label("Label_ShinyNatureFilter", "GroupBox3", 10, 21, 24, "性格"),
    Combo("ShinyNatureFilter", "GroupBox3", 38, 18, 100, "ようき", kAnyNatures),
    Label("Label_ShinyAbilityFilter", "GroupBox3", 150, 21, 24, "特性"),
    Combo("ShinyAbilityFilter", "GroupBox3", 178, 18, 90, "指定無し", kAbilities),
    Label("Label_ShinyGenderFilter", "GroupBox3", 10, 51, 36, "性別値"),
    Edit("ShinyGenderFilter", "GroupBox3", 50, 48, 40, "0"),
    Label("Label_ShinyGenderFilter_After", "GroupBox3", 94, 51, 24, "以上"),
    Group("GroupBox4", "GroupBox3", 10, 77, 272, 67, "個体値"),
    Label("Label_ShinyIVHPFilter", "GroupBox4", 8, 19, 32, "HP"),
    Label("Label_ShinyIVAtkFilter", "GroupBox4", 46, 19, 32, "攻撃"),
    Label("Label_ShinyIVDefFilter", "GroupBox4", 84, 19, 32, "防御"),
    Label("Label_ShinyIVSAtkFilter", "GroupBox4", 122, 19, 32, "特攻"),
    Label("Label_ShinyIVSDefFilter", "GroupBox4", 160, 19, 32, "特防"),
    Label("Label_ShinyIVAgiFilter", "GroupBox4", 198, 19, 32, "素早"),
    Edit("ShinyIVHPFilter", "GroupBox4", 8, 35, 32, "16"),
    Edit("ShinyIVAtkFilter", "GroupBox4", 46, 35, 32, "16"),
    Edit("ShinyIVDefFilter", "GroupBox4", 84, 35, 32, "16"),
    Edit("ShinyIVSAtkFilter", "GroupBox4", 122, 35, 32, "16"),
    Edit("ShinyIVSDefFilter", "GroupBox4", 160, 35, 32, "16"),
    Edit("ShinyIVAgiFilter", "GroupBox4", 198, 35, 32, "16"),
    Label("Label_ShinyIVAgiFilter_After", "GroupBox4", 236, 38, 26, "以上"),
    Label("Label_ShinyIVHiddenPowerTypeFilter", "GroupBox3", 10, 155, 84, "めざめるパワー"),
    Combo("ShinyIVHiddenPowerTypeFilter", "GroupBox3", 96, 152, 90, "指定無し", kHiddenPowers),
    Edit("ShinyIVHiddenPowerValueFilter", "GroupBox3", 192, 152, 40, "0"),
    Label("Label_ShinyIVHiddenPowerValueFilter_After", "GroupBox3", 236, 155, 24, "以上"),
    Group("GroupBox5", "GroupBox3", 2, 179, 290, 116, "パターン"),
    Check("ShinyCheck1", "GroupBox5", 8, 19, 136, P1, true),
    Check("ShinyCheck2", "GroupBox5", 8, 36, 136, P2, true),
    Check("ShinyCheck3", "GroupBox5", 8, 53, 136, P3, true),
    Check("ShinyCheck5", "GroupBox5", 8, 70, 136, P5, false),
    Check("ShinyCheck6", "GroupBox5", 148, 19, 136, P6, false),
    Check("ShinyCheck4", "GroupBox5", 148, 36, 136, P4, false),
    Check("ShinyCheck7", "GroupBox5", 148, 53, 136, P7, false),
    Check("ShinyCheck8", "GroupBox5", 148, 70, 136, P8, false),
    Button("Button2", "GroupBox5", 8, 90, 45, "全部", 23),
    Label("Label_IdNote", "GroupBox3", 10, 301, 190, "左上の箱にIDを入力してください"),
    Button("Button6", "GroupBox3", 10, 318, 60, "注意！"),
    Button("Button5", "GroupBox3", 76, 318, 210, "計算開始（かなり時間がかかります）"),
    Button("Button8", "GroupBox3", 6, 350, 285, "Restrictedの性格値を検索（上の設定を流用します）"),

    // On the tab, over the lower right corner of GroupBox10.
    Button("Button4", "pid", 536, 683, 126, "クリップボードにコピー"),
};

}  // namespace app::rows
