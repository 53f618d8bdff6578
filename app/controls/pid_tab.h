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

inline constexpr ControlSpec kPidTabRows[] = {
    Group(kPidGroup, "pid", 25, 7, 632, 710, "乱数"),
    Label("Label_TIDEdit", kPidGroup, 19, 23, 30, "ID"),
    Edit("TIDEdit", kPidGroup, 52, 20, 60, "34132"),
    Label("Label_SIDEdit", kPidGroup, 124, 23, 30, "裏ID"),
    Edit("SIDEdit", kPidGroup, 157, 20, 60, "20589"),
    Label("Label_GPID", kPidGroup, 228, 23, 38, "性格値", false),
    Edit("GPID", kPidGroup, 270, 20, 90, "2034429810"),
    Button(kPidToIvsButton, kPidGroup, 370, 18, 150, "性格値から個体値を逆算"),
    Label("Label_GIVHP", kPidGroup, 62, 44, 34, "HP"),
    Label("Label_GIVAtk", kPidGroup, 102, 44, 34, "攻撃"),
    Label("Label_GIVDef", kPidGroup, 142, 44, 34, "防御"),
    Label("Label_GIVSAtk", kPidGroup, 182, 44, 34, "特攻"),
    Label("Label_GIVSDef", kPidGroup, 222, 44, 34, "特防"),
    Label("Label_GIVAgi", kPidGroup, 262, 44, 34, "素早"),
    Label("Label_GIVRow", kPidGroup, 19, 61, 40, "個体値"),
    Edit("GIVHP", kPidGroup, 62, 58, 34, "31"),
    Edit("GIVAtk", kPidGroup, 102, 58, 34, "31"),
    Edit("GIVDef", kPidGroup, 142, 58, 34, "31"),
    Edit("GIVSAtk", kPidGroup, 182, 58, 34, "31"),
    Edit("GIVSDef", kPidGroup, 222, 58, 34, "31"),
    Edit("GIVAgi", kPidGroup, 262, 58, 34, "31"),
    // The IV fields to the packed word (→) and back (←).
    Button(kIvsToWordButton, kPidGroup, 306, 42, 25, "→"),
    Button(kWordToIvsButton, kPidGroup, 306, 68, 25, "←"),
    Edit(kIvWordEdit, kPidGroup, 336, 70, 90, "0x3FFFFFFF"),
    Button(kIvsToPidButton, kPidGroup, 440, 56, 150, "個体値から性格値を逆算"),
    Button(kChainShinyButton, kPidGroup, 19, 94, 260, "個体値とIDからポケトレ産色違い性格値を逆算"),
    Button("checkIV", kPidGroup, 290, 94, 240, "個体値と性格値の整合性チェック（未完成）"),
    Memo("CheckMemo", kPidGroup, 19, 120, 597, 550, "pkmファイルを放り込むとチェックします"),
    Button(kClearCheckMemoButton, kPidGroup, 19, 677, 110, "テキストをクリア"),

    // Settings of the IVs-to-PID calculation; any change recalculates.
    Group(kIvsToPidGroup, "pid", 663, 7, 293, 298, "個体値から性格値を逆算の設定"),
    Label("Label_NatureList", kIvsToPidGroup, 16, 21, 24, "性格"),
    Combo("NatureList", kIvsToPidGroup, 44, 18, 100, "指定無し", kAnyNatures),
    Label("Label_AblityList", kIvsToPidGroup, 16, 48, 24, "特性"),
    Combo("AblityList", kIvsToPidGroup, 44, 45, 100, "指定無し", kAbilities),
    Label("Label_GenderValue", kIvsToPidGroup, 16, 75, 36, "性別値"),
    Edit("GenderValue", kIvsToPidGroup, 56, 72, 40, "0"),
    Label("Label_GenderValue_After", kIvsToPidGroup, 100, 75, 24, "以上"),
    Group(kIvsToPidPatternGroup, kIvsToPidGroup, 16, 97, 207, 170, "パターン"),
    Check("Check1", kIvsToPidPatternGroup, 8, 19, 140, P1, true),
    Check("Check2", kIvsToPidPatternGroup, 8, 37, 140, P2, true),
    Check("Check3", kIvsToPidPatternGroup, 8, 55, 140, P3, true),
    Check("Check5", kIvsToPidPatternGroup, 8, 73, 140, P5, false),
    Check("Check6", kIvsToPidPatternGroup, 8, 91, 140, P6, false),
    Check("Check7", kIvsToPidPatternGroup, 8, 109, 140, P7, false),
    Check("Check4", kIvsToPidPatternGroup, 8, 127, 140, P4, false),
    Check("Check8", kIvsToPidPatternGroup, 8, 145, 140, P8, false),
    Button(kIvsToPidAllButton, kIvsToPidPatternGroup, 152, 19, 45, "全部"),
    Label("Label_RecalcNote", kIvsToPidGroup, 16, 275, 200, "項目を変えると再計算されます"),

    // Shiny PID search and Restricted PID search.
    Group(kShinyGroup, "pid", 663, 311, 297, 405, "IDから色違い性格値と正規の個体値候補を逆算"),
    Label("Label_ShinyNatureFilter", kShinyGroup, 10, 21, 24, "性格"),
    Combo("ShinyNatureFilter", kShinyGroup, 38, 18, 100, "ようき", kAnyNatures),
    Label("Label_ShinyAbilityFilter", kShinyGroup, 150, 21, 24, "特性"),
    Combo("ShinyAbilityFilter", kShinyGroup, 178, 18, 90, "指定無し", kAbilities),
    Label("Label_ShinyGenderFilter", kShinyGroup, 10, 51, 36, "性別値"),
    Edit("ShinyGenderFilter", kShinyGroup, 50, 48, 40, "0"),
    Label("Label_ShinyGenderFilter_After", kShinyGroup, 94, 51, 24, "以上"),
    Group(kShinyIvGroup, kShinyGroup, 10, 77, 272, 67, "個体値"),
    Label("Label_ShinyIVHPFilter", kShinyIvGroup, 8, 19, 32, "HP"),
    Label("Label_ShinyIVAtkFilter", kShinyIvGroup, 46, 19, 32, "攻撃"),
    Label("Label_ShinyIVDefFilter", kShinyIvGroup, 84, 19, 32, "防御"),
    Label("Label_ShinyIVSAtkFilter", kShinyIvGroup, 122, 19, 32, "特攻"),
    Label("Label_ShinyIVSDefFilter", kShinyIvGroup, 160, 19, 32, "特防"),
    Label("Label_ShinyIVAgiFilter", kShinyIvGroup, 198, 19, 32, "素早"),
    Edit("ShinyIVHPFilter", kShinyIvGroup, 8, 35, 32, "16"),
    Edit("ShinyIVAtkFilter", kShinyIvGroup, 46, 35, 32, "16"),
    Edit("ShinyIVDefFilter", kShinyIvGroup, 84, 35, 32, "16"),
    Edit("ShinyIVSAtkFilter", kShinyIvGroup, 122, 35, 32, "16"),
    Edit("ShinyIVSDefFilter", kShinyIvGroup, 160, 35, 32, "16"),
    Edit("ShinyIVAgiFilter", kShinyIvGroup, 198, 35, 32, "16"),
    Label("Label_ShinyIVAgiFilter_After", kShinyIvGroup, 236, 38, 26, "以上"),
    Label("Label_ShinyIVHiddenPowerTypeFilter", kShinyGroup, 10, 155, 84, "めざめるパワー"),
    Combo("ShinyIVHiddenPowerTypeFilter", kShinyGroup, 96, 152, 90, "指定無し", kHiddenPowers),
    Edit("ShinyIVHiddenPowerValueFilter", kShinyGroup, 192, 152, 40, "0"),
    Label("Label_ShinyIVHiddenPowerValueFilter_After", kShinyGroup, 236, 155, 24, "以上"),
    Group(kShinyPatternGroup, kShinyGroup, 2, 179, 290, 116, "パターン"),
    Check("ShinyCheck1", kShinyPatternGroup, 8, 19, 136, P1, true),
    Check("ShinyCheck2", kShinyPatternGroup, 8, 36, 136, P2, true),
    Check("ShinyCheck3", kShinyPatternGroup, 8, 53, 136, P3, true),
    Check("ShinyCheck5", kShinyPatternGroup, 8, 70, 136, P5, false),
    Check("ShinyCheck6", kShinyPatternGroup, 148, 19, 136, P6, false),
    Check("ShinyCheck4", kShinyPatternGroup, 148, 36, 136, P4, false),
    Check("ShinyCheck7", kShinyPatternGroup, 148, 53, 136, P7, false),
    Check("ShinyCheck8", kShinyPatternGroup, 148, 70, 136, P8, false),
    Button(kShinyAllButton, kShinyPatternGroup, 8, 90, 45, "全部", 23),
    Label("Label_IdNote", kShinyGroup, 10, 301, 190, "左上の箱にIDを入力してください"),
    Button(kShinyCautionButton, kShinyGroup, 10, 318, 60, "注意！"),
    Button(kShinySearchButton, kShinyGroup, 76, 318, 210, "計算開始（かなり時間がかかります）"),
    Button(kRestrictedSearchButton, kShinyGroup, 6, 350, 285, "Restrictedの性格値を検索（上の設定を流用します）"),

    // On the tab, over the lower right corner of GroupBox10.
    Button(kCopyCheckMemoButton, "pid", 536, 683, 126, "クリップボードにコピー"),
};

}  // namespace app::rows
