// The controls of the "pid" tab: IVs to PIDs and back, the IV word, and the shiny and Restricted
// PID searches; in creation order, as the control table (app/control_table.cpp) takes them, the
// rows of each IV column row from IvLabels and IvEdits, the pattern boxes from PatternChecks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/controls/rows.h"
#include "core/rng.h"

namespace app::rows {

// A group's eight pattern boxes in the order `shown`, down a column of `rows` boxes every `rowStep`
// pixels and then down the next one `columnStep` to the right: each named from `names` and captioned
// with its pattern's name (by pattern number), patterns 1 to 3 ticked at start.
constexpr std::array<ControlSpec, 8> PatternChecks(const std::array<std::string_view, 9>& names,
                                                   const std::array<size_t, 8>& shown, std::string_view parent,
                                                   int l, int t, int w, int rowStep, size_t rows, int columnStep) {
  std::array<ControlSpec, 8> boxes{};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const size_t id = shown[i];
    boxes[i] = Check(names[id], parent, l + int(i / rows) * columnStep, t + int(i % rows) * rowStep, w,
                     rng::kPatternNames[id], id <= 3);
  }
  return boxes;
}

inline constexpr auto kPidTabRows = Join(
    std::to_array<ControlSpec>({
        Group(kPidGroup, "pid", 25, 7, 632, 710, "乱数"),
        Label("Label_TIDEdit", kPidGroup, 19, 23, 30, "ID"),
        Edit("TIDEdit", kPidGroup, 52, 20, 60, "34132"),
        Label("Label_SIDEdit", kPidGroup, 124, 23, 30, "裏ID"),
        Edit("SIDEdit", kPidGroup, 157, 20, 60, "20589"),
        Label("Label_GPID", kPidGroup, 228, 23, 38, "性格値", false),
        Edit("GPID", kPidGroup, 270, 20, 90, "2034429810"),
        Button(kPidToIvsButton, kPidGroup, 370, 18, 150, "性格値から個体値を逆算"),
    }),
    IvLabels({"Label_GIVHP", "Label_GIVAtk", "Label_GIVDef", "Label_GIVSAtk", "Label_GIVSDef", "Label_GIVAgi"},
             kPidGroup, 62, 40, 44, 34),
    std::to_array<ControlSpec>({Label("Label_GIVRow", kPidGroup, 19, 61, 40, "個体値")}),
    IvEdits({"GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"}, kPidGroup, 62, 40, 58, 34, "31"),
    std::to_array<ControlSpec>({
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
    }),
    PatternChecks(kIvsToPidPatternChecks, {1, 2, 3, 5, 6, 7, 4, 8}, kIvsToPidPatternGroup, 8, 19, 140, 18, 8, 0),
    std::to_array<ControlSpec>({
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
    }),
    IvLabels({"Label_ShinyIVHPFilter", "Label_ShinyIVAtkFilter", "Label_ShinyIVDefFilter", "Label_ShinyIVSAtkFilter",
              "Label_ShinyIVSDefFilter", "Label_ShinyIVAgiFilter"},
             kShinyIvGroup, 8, 38, 19, 32),
    IvEdits({"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVSAtkFilter", "ShinyIVSDefFilter",
             "ShinyIVAgiFilter"},
            kShinyIvGroup, 8, 38, 35, 32, "16"),
    std::to_array<ControlSpec>({
        Label("Label_ShinyIVAgiFilter_After", kShinyIvGroup, 236, 38, 26, "以上"),
        Label("Label_ShinyIVHiddenPowerTypeFilter", kShinyGroup, 10, 155, 84, "めざめるパワー"),
        Combo("ShinyIVHiddenPowerTypeFilter", kShinyGroup, 96, 152, 90, "指定無し", kHiddenPowers),
        Edit("ShinyIVHiddenPowerValueFilter", kShinyGroup, 192, 152, 40, "0"),
        Label("Label_ShinyIVHiddenPowerValueFilter_After", kShinyGroup, 236, 155, 24, "以上"),
        Group(kShinyPatternGroup, kShinyGroup, 2, 179, 290, 116, "パターン"),
    }),
    PatternChecks(kShinyPatternChecks, {1, 2, 3, 5, 6, 4, 7, 8}, kShinyPatternGroup, 8, 19, 136, 17, 4, 140),
    std::to_array<ControlSpec>({
        Button(kShinyAllButton, kShinyPatternGroup, 8, 90, 45, "全部", 23),
        Label("Label_IdNote", kShinyGroup, 10, 301, 190, "左上の箱にIDを入力してください"),
        Button(kShinyCautionButton, kShinyGroup, 10, 318, 60, "注意！"),
        Button(kShinySearchButton, kShinyGroup, 76, 318, 210, "計算開始（かなり時間がかかります）"),
        Button(kRestrictedSearchButton, kShinyGroup, 6, 350, 285, "Restrictedの性格値を検索（上の設定を流用します）"),

        // On the tab, over the lower right corner of GroupBox10.
        Button(kCopyCheckMemoButton, "pid", 536, 683, 126, "クリップボードにコピー"),
    }));

}  // namespace app::rows
