#include "app/control_table.h"

#include <array>
#include <cstddef>

#include "app/combo_items.h"
#include "app/control_names.h"
#include "core/hidden_power.h"
#include "core/lang.h"
#include "core/rng.h"
#include "creatures/egg.h"
#include "creatures/frame_filter.h"
#include "creatures/wild_places.h"
#include "creatures/gba_frame.h"
#include "creatures/list_frames.h"
#include "timing/calls.h"
#include "creatures/wild_frame.h"
#include "timing/timer.h"

namespace app {

namespace {

// ---- Item lists -------------------------------------------------------------------------------

constexpr std::array<std::string_view, 4> kTimerConsoles = engine::kTimerConsoleNames;
constexpr std::array<std::string_view, 2> kCallAnswerKinds = engine::kCallAnswerKindNames;
constexpr std::array<std::string_view, 6> kEggGenders = engine::kEggGenderNames;
constexpr std::array<std::string_view, 2> kEggGames = engine::kEggGameNames;
constexpr std::array<std::string_view, 2> kEncountTypes = {"草むら・ダンジョン", "なみのり"};

// The settings and filter of the frame tabs ("wild", and the tabs that share its filter).
constexpr std::array<std::string_view, 3> kWildGames = engine::kWildGameNames;
constexpr std::array<std::string_view, 7> kWildKinds = engine::kWildKindNames;
constexpr std::array<std::string_view, 8> kWildLeads = engine::kWildLeadNames;
constexpr std::array<std::string_view, 2> kWildVersions = engine::kWildVersionNames[0];
constexpr std::array<std::string_view, 3> kWildTimes = engine::kWildTimeNames;
constexpr std::array<std::string_view, 6> kWildSecondSlots = engine::kWildSecondSlotNames;
constexpr std::array<std::string_view, 3> kWildRadios = engine::kWildRadioNames;
constexpr std::array<std::string_view, 5> kWildFollowers = engine::kWildFollowerNames;
constexpr std::array<std::string_view, 5> kGenderRatios = engine::kGenderRatioNames;
constexpr std::array<std::string_view, 3> kGenderFilters = engine::kGenderFilterNames;
// The settings of the "gba" tab.
constexpr std::array<std::string_view, 3> kGbaGames = engine::kGbaGameNames;
constexpr std::array<std::string_view, 7> kGbaKinds = engine::kGbaKindNames;
constexpr std::array<std::string_view, 3> kGbaMethods = engine::kGbaMethodNames;
constexpr std::array<std::string_view, 4> kGbaLeads = engine::kGbaLeadNames;

// ---- Control builders -------------------------------------------------------------------------

// Heights in the window's 11-pixel font.
constexpr int kLabelH = 13;
constexpr int kEditH = 21;
constexpr int kComboH = 21;
constexpr int kButtonH = 25;
constexpr int kCheckH = 17;

using Items = std::span<const std::string_view>;

constexpr ControlSpec Page(std::string_view name, int l, int t, int w, int h) {
  return {name, Kind::Page, "", l, t, w, h, ""};
}
constexpr ControlSpec Tab(std::string_view name, std::string_view caption) {
  return {name, Kind::Tab, "page", 0, 0, 977, 732, caption};
}
constexpr ControlSpec Group(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                            std::string_view caption) {
  return {name, Kind::Group, parent, l, t, w, h, caption};
}
constexpr ControlSpec Label(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view text, bool visible = true) {
  return {name, Kind::Label, parent, l, t, w, kLabelH, text, {}, -1, false, visible};
}
constexpr ControlSpec Edit(std::string_view name, std::string_view parent, int l, int t, int w,
                           std::string_view text) {
  return {name, Kind::Edit, parent, l, t, w, kEditH, text};
}
// Every combo starts with no selected item; the start-up actions select one where a tool reads
// the selection rather than the text.
constexpr ControlSpec Combo(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view text, Items items) {
  return {name, Kind::Combo, parent, l, t, w, kComboH, text, items, -1};
}
constexpr ControlSpec Check(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view caption, bool checked) {
  return {name, Kind::Check, parent, l, t, w, kCheckH, caption, {}, -1, checked};
}
constexpr ControlSpec Button(std::string_view name, std::string_view parent, int l, int t, int w,
                             std::string_view caption, int h = kButtonH) {
  return {name, Kind::Button, parent, l, t, w, h, caption};
}
constexpr ControlSpec Display(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                              std::string_view text) {
  return {name, Kind::Display, parent, l, t, w, h, text};
}
constexpr ControlSpec Memo(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                           std::string_view lines) {
  return {name, Kind::Memo, parent, l, t, w, h, lines};
}

constexpr std::string_view P1 = rng::kPatternNames[1];
constexpr std::string_view P2 = rng::kPatternNames[2];
constexpr std::string_view P3 = rng::kPatternNames[3];
constexpr std::string_view P4 = rng::kPatternNames[4];
constexpr std::string_view P5 = rng::kPatternNames[5];
constexpr std::string_view P6 = rng::kPatternNames[6];
constexpr std::string_view P7 = rng::kPatternNames[7];
constexpr std::string_view P8 = rng::kPatternNames[8];

// ---- The window -------------------------------------------------------------------------------
// Positions are relative to the parent (tab sheet or group box). Inside a group box the first
// row starts at 18 or below so it clears the caption and the frame line under it.

constexpr ControlSpec kControls[] = {
    Page("page", 7, 1, 985, 760),
    Tab("list", "list"),
    Tab("pid", "pid"),
    Tab(kGomiTab, "gomi"),
    Tab("seed", "seed"),
    Tab("timer", "timer"),
    Tab("wild", "wild"),
    Tab("egg", "egg"),
    Tab("gba", "gba"),

    // ======== "list" tab ========

    // Seed identification from the IVs of a creature just met.
    Group(kIvSeedGroup, "list", 19, 16, 620, 78, "STEP-1 捕まえたポケモンの個体値をもとに現在の乱数シードを特定する"),
    Label("Label_ListHP", kIvSeedGroup, 56, 20, 36, "HP"),
    Label("Label_ListAtk", kIvSeedGroup, 100, 20, 36, "攻撃"),
    Label("Label_ListDef", kIvSeedGroup, 144, 20, 36, "防御"),
    Label("Label_ListSAtk", kIvSeedGroup, 188, 20, 36, "特攻"),
    Label("Label_ListSDef", kIvSeedGroup, 232, 20, 36, "特防"),
    Label("Label_ListAgi", kIvSeedGroup, 276, 20, 36, "素早"),
    Label("Label_ListIVRow", kIvSeedGroup, 12, 39, 40, "個体値"),
    Edit("ListHP", kIvSeedGroup, 56, 36, 36, "0"),
    Edit("ListAtk", kIvSeedGroup, 100, 36, 36, "0"),
    Edit("ListDef", kIvSeedGroup, 144, 36, 36, "0"),
    Edit("ListSAtk", kIvSeedGroup, 188, 36, 36, "0"),
    Edit("ListSDef", kIvSeedGroup, 232, 36, 36, "0"),
    Edit("ListAgi", kIvSeedGroup, 276, 36, 36, "0"),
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
    Label("Label_ListSync", kIvListGroup, 345, 23, 48, "シンクロ"),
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
    Label("Label_ListIVHPFilter", kListIvFilterGroup, 10, 19, 36, "HP"),
    Label("Label_ListIVAtkFilter", kListIvFilterGroup, 54, 19, 36, "攻撃"),
    Label("Label_ListIVDefFilter", kListIvFilterGroup, 98, 19, 36, "防御"),
    Label("Label_ListIVSAtkFilter", kListIvFilterGroup, 142, 19, 36, "特攻"),
    Label("Label_ListIVSDefFilter", kListIvFilterGroup, 186, 19, 36, "特防"),
    Label("Label_ListIVAgiFilter", kListIvFilterGroup, 230, 19, 36, "素早"),
    Edit("ListIVHPFilter", kListIvFilterGroup, 10, 35, 36, "0"),
    Edit("ListIVAtkFilter", kListIvFilterGroup, 54, 35, 36, "0"),
    Edit("ListIVDefFilter", kListIvFilterGroup, 98, 35, 36, "0"),
    Edit("ListIVSAtkFilter", kListIvFilterGroup, 142, 35, 36, "0"),
    Edit("ListIVSDefFilter", kListIvFilterGroup, 186, 35, 36, "0"),
    Edit("ListIVAgiFilter", kListIvFilterGroup, 230, 35, 36, "0"),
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

    // ======== "pid" tab ========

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

    // ======== "gomi" tab ========

    // The date fields show the current date and time once start-up has filled them.
    Edit("Edityy", kGomiTab, 24, 141, 46, "Edityy"),
    Edit("Editmm", kGomiTab, 76, 141, 46, "Edit2"),
    Edit("Editdd", kGomiTab, 128, 141, 46, "Edit2"),
    Edit("Edithh", kGomiTab, 180, 141, 46, "Edit2"),
    Edit("Editnn", kGomiTab, 232, 141, 46, "Edit2"),
    Edit("Editss", kGomiTab, 284, 141, 46, "Edit2"),
    Edit(kDateDelayEdit, kGomiTab, 342, 141, 60, ""),
    Button(kDateSeedButton, kGomiTab, 414, 139, 75, "seed生成"),
    Button(kNowSeedButton, kGomiTab, 496, 139, 80, "現在の日付"),
    Button(kTest3Button, kGomiTab, 584, 139, 60, "test3"),
    Label("Label_Edit2", kGomiTab, 24, 183, 60, "誤差の範囲"),
    Edit(kErrorRangeMinEdit, kGomiTab, 88, 180, 50, "-10"),
    Edit(kErrorRangeMaxEdit, kGomiTab, 146, 180, 50, "0"),
    Label("Label_SaveLoadCalls", kGomiTab, 24, 223, 190, "セーブ読み込み直後の乱数消費回数"),
    Edit("ListAreaChangeShake", kGomiTab, 218, 220, 70, "0xED4"),
    Button(kClearMemoRButton, kGomiTab, 24, 260, 40, "R"),
    Button(kSeedDumpButton, kGomiTab, 72, 260, 60, "test"),
    Button(kMtButton, kGomiTab, 140, 260, 60, "mt"),

    // ======== "seed" tab ========

    // The dates and times that give a seed in a year.
    Group("GroupSeedTimes", "seed", 19, 12, 300, 100, "seedになる日時を列挙する"),
    Label("Label_TimeSeed", "GroupSeedTimes", 12, 27, 40, "seed"),
    Edit("TimeSeed", "GroupSeedTimes", 56, 24, 110, "0"),
    Label("Label_TimeYear", "GroupSeedTimes", 12, 59, 40, "年"),
    Edit("TimeYear", "GroupSeedTimes", 56, 56, 60, ""),
    Button("SeedTimesButton", "GroupSeedTimes", 180, 54, 100, "日時を列挙"),

    // Calibration: the seeds around the aimed date, time and delay, marked when they lead to the
    // seed found after the encounter. The date fields show the current date and time once
    // start-up has filled them.
    Group("GroupCalibrate", "seed", 330, 12, 628, 192, "キャリブレーション（狙った日時と遅延の周りのseedから見つかったseedを探す）"),
    Label("Label_CalYear", "GroupCalibrate", 12, 20, 46, "年"),
    Label("Label_CalMonth", "GroupCalibrate", 64, 20, 34, "月"),
    Label("Label_CalDay", "GroupCalibrate", 104, 20, 34, "日"),
    Label("Label_CalHour", "GroupCalibrate", 144, 20, 34, "時"),
    Label("Label_CalMinute", "GroupCalibrate", 184, 20, 34, "分"),
    Label("Label_CalSecond", "GroupCalibrate", 224, 20, 34, "秒"),
    Label("Label_CalDelay", "GroupCalibrate", 270, 20, 60, "遅延"),
    Label("Label_CalFoundSeed", "GroupCalibrate", 346, 20, 100, "見つかったseed"),
    Label("Label_CalFrameMax", "GroupCalibrate", 462, 20, 80, "最大回数"),
    Edit("CalYear", "GroupCalibrate", 12, 36, 46, ""),
    Edit("CalMonth", "GroupCalibrate", 64, 36, 34, ""),
    Edit("CalDay", "GroupCalibrate", 104, 36, 34, ""),
    Edit("CalHour", "GroupCalibrate", 144, 36, 34, ""),
    Edit("CalMinute", "GroupCalibrate", 184, 36, 34, ""),
    Edit("CalSecond", "GroupCalibrate", 224, 36, 34, ""),
    Edit("CalDelay", "GroupCalibrate", 270, 36, 60, "600"),
    Edit("CalFoundSeed", "GroupCalibrate", 346, 36, 100, ""),
    Edit("CalFrameMax", "GroupCalibrate", 462, 36, 80, "10000"),
    Label("Label_CalSecondRange", "GroupCalibrate", 12, 71, 60, "誤差 秒±"),
    Edit("CalSecondRange", "GroupCalibrate", 76, 68, 40, "1"),
    Label("Label_CalDelayRange", "GroupCalibrate", 130, 71, 40, "遅延±"),
    Edit("CalDelayRange", "GroupCalibrate", 174, 68, 50, "10"),
    Button("CalibrateButton", "GroupCalibrate", 462, 66, 150, "キャリブレーション"),
    // The coin flips seen right after Continue, checked against every seed of the same grid.
    Label("Label_CalFlips", "GroupCalibrate", 12, 103, 60, "コイン"),
    Edit("CalFlips", "GroupCalibrate", 76, 100, 370, ""),
    Button("CoinCheckButton", "GroupCalibrate", 462, 98, 150, "コインで確認"),
    // HeartGold/SoulSilver: the phone answers heard right after Continue and where the roaming
    // creatures went, checked against every seed of the same grid.
    Label("Label_CalCalls", "GroupCalibrate", 12, 135, 60, "電話"),
    Edit("CalCalls", "GroupCalibrate", 76, 132, 220, ""),
    Combo("CalCallAnswers", "GroupCalibrate", 304, 132, 142, "3通り（E K P）", kCallAnswerKinds),
    Button("CallCheckButton", "GroupCalibrate", 462, 130, 150, "電話で確認"),
    Check("CalRaikou", "GroupCalibrate", 12, 164, 70, "ライコウ", false),
    Edit("CalRaikouRoute", "GroupCalibrate", 84, 162, 32, "0"),
    Check("CalEntei", "GroupCalibrate", 128, 164, 70, "エンテイ", false),
    Edit("CalEnteiRoute", "GroupCalibrate", 200, 162, 32, "0"),
    Check("CalLati", "GroupCalibrate", 244, 164, 58, "ラティ", false),
    Edit("CalLatiRoute", "GroupCalibrate", 304, 162, 32, "0"),
    Label("Label_CalPlayerRoute", "GroupCalibrate", 462, 165, 76, "前にいた道路"),
    Edit("CalPlayerRoute", "GroupCalibrate", 542, 162, 40, "0"),

    // The start-up seeds whose IV list holds the creature that STEP-2 of the "list" tab filters for.
    Group("GroupTargetSearch", "seed", 19, 210, 939, 60, "初期seedを検索（欲しいポケモンはlistタブのSTEP-2のタイプ・シンクロ・回数の微調整・フィルタで指定）"),
    Label("Label_SearchYear", "GroupTargetSearch", 12, 27, 24, "年"),
    Edit("SearchYear", "GroupTargetSearch", 40, 24, 50, ""),
    Label("Label_SearchDelay", "GroupTargetSearch", 104, 27, 30, "遅延"),
    Edit("SearchDelayMin", "GroupTargetSearch", 136, 24, 60, "600"),
    Label("Label_SearchDelay_Between", "GroupTargetSearch", 200, 27, 14, "～"),
    Edit("SearchDelayMax", "GroupTargetSearch", 216, 24, 60, "1000"),
    Label("Label_SearchFrameMax", "GroupTargetSearch", 290, 27, 70, "フレーム 0～"),
    Edit("SearchFrameMax", "GroupTargetSearch", 364, 24, 70, "1000"),
    Button("TargetSearchButton", "GroupTargetSearch", 450, 22, 120, "初期seedを検索"),

    // Chatot's pitches: the value of each frame after a seed, and the frames the pitches heard fit.
    Group("GroupChatot", "seed", 19, 276, 380, 84, "ペラップで確認"),
    Label("Label_ChatotSeed", "GroupChatot", 12, 27, 30, "seed"),
    Edit("ChatotSeed", "GroupChatot", 46, 24, 90, "0"),
    Label("Label_ChatotFrameMax", "GroupChatot", 150, 27, 70, "最大フレーム"),
    Edit("ChatotFrameMax", "GroupChatot", 224, 24, 80, "1000"),
    Label("Label_ChatotPitches", "GroupChatot", 12, 57, 30, "音程"),
    Edit("ChatotPitches", "GroupChatot", 46, 54, 200, ""),
    Button("ChatotButton", "GroupChatot", 254, 52, 114, "ペラップで確認"),

    // The trainer ID and secret ID of a new game's start-up seed, and the seeds that give wanted ones.
    Group("GroupId", "seed", 405, 276, 553, 84, "IDを決める"),
    Label("Label_IdSeed", "GroupId", 12, 27, 30, "seed"),
    Edit("IdSeed", "GroupId", 46, 24, 100, "0"),
    Button("IdOfSeedButton", "GroupId", 152, 22, 100, "このseedのID"),
    Label("Label_IdYear", "GroupId", 268, 27, 16, "年"),
    Edit("IdYear", "GroupId", 288, 24, 50, ""),
    Label("Label_IdDelay", "GroupId", 350, 27, 28, "遅延"),
    Edit("IdDelayMin", "GroupId", 382, 24, 60, "5000"),
    Label("Label_IdDelay_Between", "GroupId", 446, 27, 14, "～"),
    Edit("IdDelayMax", "GroupId", 462, 24, 60, "6000"),
    Label("Label_IdTID", "GroupId", 12, 57, 16, "ID"),
    Edit("IdTID", "GroupId", 32, 54, 56, ""),
    Label("Label_IdSID", "GroupId", 96, 57, 28, "裏ID"),
    Edit("IdSID", "GroupId", 128, 54, 56, ""),
    Label("Label_IdShinyPID", "GroupId", 196, 57, 104, "色違いにする性格値"),
    Edit("IdShinyPID", "GroupId", 304, 54, 100, ""),
    Button("IdSearchButton", "GroupId", 420, 52, 110, "IDを検索"),

    Memo("SeedMemo", "seed", 19, 366, 939, 346, ""),

    // ======== "timer" tab ========

    // What both generations share: the console's frame rate, the shortest phase, the beeps.
    Group("GroupTimerSettings", "timer", 19, 12, 939, 56, "設定"),
    Label("Label_TimerConsole", "GroupTimerSettings", 12, 27, 30, "機種"),
    Combo("TimerConsole", "GroupTimerSettings", 46, 24, 130, "DS・DSi・3DS", kTimerConsoles),
    Label("Label_TimerFps", "GroupTimerSettings", 190, 27, 80, "フレームレート"),
    Edit("TimerFps", "GroupTimerSettings", 274, 24, 66, "59.8261"),
    Label("Label_TimerMinLength", "GroupTimerSettings", 350, 27, 96, "最短フェーズ(ms)"),
    Edit("TimerMinLength", "GroupTimerSettings", 450, 24, 60, "14000"),
    Label("Label_TimerBeeps", "GroupTimerSettings", 526, 27, 48, "ビープ数"),
    Edit("TimerBeeps", "GroupTimerSettings", 578, 24, 36, "6"),
    Label("Label_TimerBeepInterval", "GroupTimerSettings", 628, 27, 66, "間隔(ms)"),
    Edit("TimerBeepInterval", "GroupTimerSettings", 698, 24, 50, "500"),
    Check("TimerSound", "GroupTimerSettings", 766, 26, 120, "音を鳴らす", true),

    // The fourth generation: the start-up seed's second and delay.
    Group("GroupTimer4", "timer", 19, 74, 464, 110, "第4世代（遅延）"),
    Label("Label_TimerCalDelay", "GroupTimer4", 12, 20, 80, "キャリブ遅延"),
    Label("Label_TimerCalSecond", "GroupTimer4", 100, 20, 80, "キャリブ秒"),
    Label("Label_TimerTargetDelay", "GroupTimer4", 188, 20, 80, "目標の遅延"),
    Label("Label_TimerTargetSecond", "GroupTimer4", 276, 20, 80, "目標の秒"),
    Edit("TimerCalDelay", "GroupTimer4", 12, 36, 80, "500"),
    Edit("TimerCalSecond", "GroupTimer4", 100, 36, 80, "14"),
    Edit("TimerTargetDelay", "GroupTimer4", 188, 36, 80, "600"),
    Edit("TimerTargetSecond", "GroupTimer4", 276, 36, 80, "50"),
    Button("Timer4Button", "GroupTimer4", 370, 34, 80, "計算"),
    Label("Label_TimerDelayHit", "GroupTimer4", 12, 75, 80, "当たった遅延"),
    Edit("TimerDelayHit", "GroupTimer4", 100, 72, 80, ""),
    Button("Timer4CalibrateButton", "GroupTimer4", 188, 70, 80, "補正"),

    // The third generation: a pre-timer, then the target frame.
    Group("GroupTimer3", "timer", 494, 74, 464, 110, "第3世代（フレーム）"),
    Label("Label_TimerPreTimer", "GroupTimer3", 12, 20, 80, "プレタイマー"),
    Label("Label_TimerTargetFrame", "GroupTimer3", 100, 20, 80, "目標のフレーム"),
    Label("Label_TimerCalibration", "GroupTimer3", 188, 20, 80, "キャリブ(ms)"),
    Edit("TimerPreTimer", "GroupTimer3", 12, 36, 80, "5000"),
    Edit("TimerTargetFrame", "GroupTimer3", 100, 36, 80, "1000"),
    Edit("TimerCalibration", "GroupTimer3", 188, 36, 80, "0"),
    Button("Timer3Button", "GroupTimer3", 370, 34, 80, "計算"),
    Label("Label_TimerFrameHit", "GroupTimer3", 12, 75, 96, "当たったフレーム"),
    Edit("TimerFrameHit", "GroupTimer3", 112, 72, 80, ""),
    Button("Timer3CalibrateButton", "GroupTimer3", 200, 70, 80, "補正"),

    // The countdown of the phases last computed: the time left in the phase, which phase of how
    // many and the phases to come; the display texts come from the front end's clock.
    Group("GroupCountdown", "timer", 19, 190, 939, 130, "カウントダウン"),
    Display("TimerDisplay", "GroupCountdown", 12, 20, 300, 64, "0.000"),
    Label("TimerPhase", "GroupCountdown", 330, 30, 300, "フェーズ - / -"),
    Label("TimerUpcoming", "GroupCountdown", 330, 56, 590, ""),
    Button("TimerStart", "GroupCountdown", 12, 92, 120, "スタート"),
    Label("TimerAudioNote", "GroupCountdown", 150, 98, 600, ""),

    Memo("TimerMemo", "timer", 19, 326, 939, 386, ""),

    // ======== "wild" tab ========

    // The game, the way of meeting, the lead and the creature's gender ratio, the level range and
    // the rate of the kinds that draw them, and the IDs of the shiny column.
    Group("GroupWildSettings", "wild", 19, 12, 939, 144, "設定"),
    Label("Label_WildGame", "GroupWildSettings", 12, 27, 40, "ゲーム"),
    Combo("WildGame", "GroupWildSettings", 56, 24, 210, "プラチナ", kWildGames),
    Label("Label_WildKind", "GroupWildSettings", 280, 27, 28, "種類"),
    Combo("WildKind", "GroupWildSettings", 312, 24, 120, "草むら", kWildKinds),
    Label("Label_WildLead", "GroupWildSettings", 446, 27, 28, "先頭"),
    Combo("WildLead", "GroupWildSettings", 478, 24, 230, "なし", kWildLeads),
    Label("Label_WildSyncNature", "GroupWildSettings", 722, 27, 48, "シンクロ"),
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
    Label("Label_WildSearchDelayMin", "GroupWildSearch", 94, 27, 28, "遅延"),
    Edit("WildSearchDelayMin", "GroupWildSearch", 126, 24, 56, "600"),
    Label("Label_WildSearchDelay_Between", "GroupWildSearch", 186, 27, 14, "～"),
    Edit("WildSearchDelayMax", "GroupWildSearch", 202, 24, 56, "1000"),
    Label("Label_WildSearchFrameMax", "GroupWildSearch", 270, 27, 70, "フレーム 0～"),
    Edit("WildSearchFrameMax", "GroupWildSearch", 344, 24, 70, "1000"),
    Button("WildSearchButton", "GroupWildSearch", 424, 22, 118, "初期seedを検索"),

    Memo("WildMemo", "wild", 19, 352, 939, 360, ""),

    // ======== "egg" tab ========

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

    // ======== "gba" tab ========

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
    Label("Label_GbaSyncNature", "GroupGbaSettings", 766, 27, 48, "シンクロ"),
    Combo("GbaSyncNature", "GroupGbaSettings", 818, 24, 100, "がんばりや", kNatures),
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

// Captions that English words differently from the same Japanese text elsewhere, where the
// common word does not fit. "シンクロ" as a label names the nature a Synchronize lead passes on;
// "遅延" before the narrowest delay ranges.
struct NarrowCaption {
  std::string_view control;
  std::string_view key;  // the catalogue's entry for this caption
};
constexpr NarrowCaption kNarrowCaptions[] = {
    {"Label_ListSync", "シンクロの性格"},
    {"Label_WildSyncNature", "シンクロの性格"},
    {"Label_GbaSyncNature", "シンクロの性格"},
    {"Label_WildSearchDelayMin", "遅延の範囲"},
    {"Label_IdDelay", "遅延の範囲"},
};

}  // namespace

std::span<const ControlSpec> ControlTable() { return kControls; }

const ControlSpec* FindControl(std::string_view name) {
  for (const ControlSpec& c : kControls)
    if (c.name == name) return &c;
  return nullptr;
}

std::span<const std::string_view> NatureItems() { return kNatures; }
std::span<const std::string_view> AnyNatureItems() { return kAnyNatures; }
std::span<const std::string_view> AbilityItems() { return kAbilities; }
std::span<const std::string_view> HiddenPowerItems() { return kHiddenPowers; }

std::string_view CaptionText(const ControlSpec& row) { return CaptionTextIn(rng::CurrentLanguage(), row); }

std::string_view CaptionTextIn(rng::Language language, const ControlSpec& row) {
  if (language == rng::Language::Japanese) return row.caption;
  for (const NarrowCaption& n : kNarrowCaptions)
    if (n.control == row.name) return rng::TrIn(language, n.key);
  return rng::TrIn(language, row.caption);
}

std::string_view ItemText(const ControlSpec& row, size_t index) {
  return ItemTextIn(rng::CurrentLanguage(), row, index);
}

std::string_view ItemTextIn(rng::Language language, const ControlSpec& row, size_t index) {
  return rng::TrIn(language, row.items[index]);
}

}  // namespace app
