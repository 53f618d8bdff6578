// The controls of the "list" tab: the seed from a creature's IVs, the secret ID of a shiny PID,
// the IV lists and the encounter checks; in creation order, as the control table
// (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "creatures/list_frames.h"

namespace app::rows {

// Describes a tab's controls as one flat array of ControlSpec rows, put together at compile time.
// Single controls are written out with the row builders, while the four rows of six IV captions or
// fields come from IvLabels and IvEdits, and Join copies these pieces into one array in the order
// given. The nesting of boxes exists only through the parent name in each row, so a box has to
// come before its contents. No state is kept and nothing is computed from the fields here; the
// rows fix names, places, opening texts and item lists.
inline constexpr std::array<std::string_view, 2> kEncountTypes = {"草むら・ダンジョン", "なみのり"};

// Join deduces the type of each part, which a bare braced list does not allow, so even a lone
// Label is wrapped in std::to_array. A part ends wherever a six-column row must be inserted. Names
// go in the order of kIvCaptions, HP first and speed last, because captions are matched by index.
// Column i lies at l + i * step: the last STEP-1 field starts at 56 + 5 * 44 = 276 and ends at
// 312, clear of the nature combo at 328. Offsets add up through nested boxes: the IV filter box
// lies at 19 + 19 + 17 = 55 across and 100 + 57 + 63 = 220 down.
inline constexpr auto kListTabRows = Join(
    std::to_array<ControlSpec>({
        // Seed identification from the IVs of a creature just met.
        Group(kIvSeedGroup, "list", 19, 16, 620, 78, "STEP-1 捕まえたポケモンの個体値をもとに現在の乱数シードを特定する"),
    }),
    IvLabels({"Label_ListHP", "Label_ListAtk", "Label_ListDef", "Label_ListSAtk", "Label_ListSDef", "Label_ListAgi"},
             kIvSeedGroup, 56, 44, 20, 36),
    std::to_array<ControlSpec>({Label("Label_ListIVRow", kIvSeedGroup, 12, 39, 40, "個体値")}),
    IvEdits({"ListHP", "ListAtk", "ListDef", "ListSAtk", "ListSDef", "ListAgi"}, kIvSeedGroup, 56, 44, 36, 36, "0"),
    std::to_array<ControlSpec>({
        Combo("ListIVNature", kIvSeedGroup, 328, 36, 100, "がんばりや", kNatures),
        Button(kSeedFromIvsButton, kIvSeedGroup, 444, 34, 75, "計算"),

        // Secret ID from a shiny PID.
        Group(kSecretIdGroup, "list", 688, 16, 238, 82, "色違いポケモンのPIDとIDから裏IDを計算"),
        Label("Label_ListShinyPID", kSecretIdGroup, 8, 23, 62, "色違いPID"),
        Edit("ListShinyPID", kSecretIdGroup, 72, 20, 90, "0"),
        Label("Label_ListShinyTID", kSecretIdGroup, 8, 51, 62, "ID"),
        Edit("ListShinyTID", kSecretIdGroup, 72, 48, 90, "0"),
        Button("ListGetSID", kSecretIdGroup, 172, 46, 56, "計算"),

        // IV list generation.
        Group(kIvListGroup, "list", 19, 100, 926, 253, "STEP-2 特定した乱数から以降出現する可能性のある個体値リストを出力する"),
        Label("Label_ListSeed", kIvListGroup, 19, 23, 36, "シード"),
        Edit("ListSeed", kIvListGroup, 58, 20, 120, "0"),
        Label("Label_ListType", kIvListGroup, 192, 23, 36, "タイプ"),
        Combo("ListType", kIvListGroup, 231, 20, 100, "シンクロ有り", engine::kListKindNames),
        ShortLabel("Label_ListSync", kIvListGroup, 345, 23, 48, "シンクロ"),
        Combo("ListSync", kIvListGroup, 396, 20, 100, "ようき", kSyncNatures),
        Label("Label_ListCount", kIvListGroup, 515, 23, 48, "出力行数"),
        Edit("ListCount", kIvListGroup, 566, 20, 70, "3000"),
        Label("Label_ListCount_Note", kIvListGroup, 515, 44, 170, "※とりあえず最大100万行まで"),
        Button(kIvListButton, kIvListGroup, 660, 19, 90, "リスト出力"),

        Group(kListFilterGroup, kIvListGroup, 19, 57, 542, 176, "フィルタ"),
        Label("Label_ListNatureFilter", kListFilterGroup, 17, 23, 24, "性格"),
        Combo("ListNatureFilter", kListFilterGroup, 44, 20, 100, "ようき", kAnyNatures),
        Label("Label_ListAbilityFilter", kListFilterGroup, 160, 23, 24, "特性"),
        Combo("ListAbilityFilter", kListFilterGroup, 187, 20, 80, "指定無し", kAbilities),
        Label("Label_ListGenderFilter", kListFilterGroup, 283, 23, 36, "性別値"),
        Edit("ListGenderFilter", kListFilterGroup, 322, 20, 40, "255"),
        Label("Label_ListGenderFilter_After", kListFilterGroup, 366, 23, 24, "以下"),

        Group(kListIvFilterGroup, kListFilterGroup, 17, 63, 315, 67, "個体値"),
    }),
    IvLabels({"Label_ListIVHPFilter", "Label_ListIVAtkFilter", "Label_ListIVDefFilter", "Label_ListIVSAtkFilter",
              "Label_ListIVSDefFilter", "Label_ListIVAgiFilter"},
             kListIvFilterGroup, 10, 44, 19, 36),
    IvEdits({"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVSAtkFilter", "ListIVSDefFilter",
             "ListIVAgiFilter"},
            kListIvFilterGroup, 10, 44, 35, 36, "0"),
    std::to_array<ControlSpec>({
        Label("Label_ListIVAgiFilter_After", kListIvFilterGroup, 272, 38, 24, "以上"),

        Group(kListShinyGroup, kListFilterGroup, 354, 64, 135, 97, "色違い設定"),
        Check("ListisShiny", kListShinyGroup, 10, 20, 80, "色違い", false),
        Label("Label_ListTID", kListShinyGroup, 10, 43, 30, "ID"),
        Edit("ListTID", kListShinyGroup, 44, 40, 80, "0"),
        Label("Label_ListSID", kListShinyGroup, 10, 70, 30, "裏ID"),
        Edit("ListSID", kListShinyGroup, 44, 67, 80, "0"),

        Label("Label_ListHiddenTypeFilter", kListFilterGroup, 17, 143, 84, "めざめるパワー"),
        Combo("ListHiddenTypeFilter", kListFilterGroup, 104, 140, 90, "指定無し", kHiddenPowers),
        Edit("ListHiddenValueFilter", kListFilterGroup, 200, 140, 40, "0"),
        Label("Label_ListHiddenValueFilter_After", kListFilterGroup, 244, 143, 24, "以上"),

        // Lies over the lower right part of GroupBox7, right of the filter box.
        Group(kListOffsetGroup, "list", 624, 157, 302, 90, "回数の微調整"),
        Label("Label_ListOffsetA", kListOffsetGroup, 10, 23, 150, "個体値生成後～戦闘開始まで"),
        Edit("ListOffsetA", kListOffsetGroup, 164, 20, 60, "1"),
        Label("Label_ListOffsetB", kListOffsetGroup, 10, 51, 150, "未使用"),
        Edit("ListOffsetB", kListOffsetGroup, 164, 48, 60, "0"),

        // Encounter-check adjustment.
        Group(kEncounterGroup, "list", 19, 359, 448, 138, "エンカウント判定を利用して乱数を調節してみるテスト"),
        Label("Label_ListEncountSeed", kEncounterGroup, 10, 23, 110, "現在シード"),
        Edit("ListEncountSeed", kEncounterGroup, 124, 20, 86, "0x0"),
        Label("Label_ListEncountTarget", kEncounterGroup, 10, 49, 110, "目標とする回数"),
        Edit("ListEncountTarget", kEncounterGroup, 124, 46, 86, "0"),
        Label("Label_ListEncountValue1", kEncounterGroup, 10, 75, 110, "謎の値"),
        Edit(kEncounterMystery, kEncounterGroup, 124, 72, 86, "0x28"),
        Label("Label_ListEncountValue2", kEncounterGroup, 10, 101, 110, "エンカウント発生率"),
        Edit(kEncounterRate, kEncounterGroup, 124, 98, 86, "0x0A"),
        Label("Label_ListEncounttemoti", kEncounterGroup, 226, 23, 40, "手持ち"),
        Edit("ListEncounttemoti", kEncounterGroup, 268, 20, 40, "3"),
        Label("Label_ListEncounttemoti_After", kEncounterGroup, 312, 23, 14, "匹"),
        Label("Label_ListEncountType", kEncounterGroup, 226, 49, 70, "処理パターン"),
        Combo("ListEncountType", kEncounterGroup, 298, 46, 140, "草むら・ダンジョン", kEncountTypes),
        Button(kEncounterButton, kEncounterGroup, 226, 80, 90, "計算開始"),

        Memo(kNotesMemo, "list", 545, 366, 264, 131, "めも\n\n謎の値\n0x23\n0x28\n0x2C\n0x46"),
        Memo("ListMemo", "list", 19, 503, 926, 210, "ListMemo"),
    }));

}  // namespace app::rows
