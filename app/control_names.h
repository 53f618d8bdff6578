// Readable names in the code for the controls whose own names say nothing of what they are
// (numbered buttons, edits and group boxes, and a few others). The names themselves stay as they
// are: they are the window's object names and what the command line's --set, --check and tool
// buttons, the page and the kept fields know the controls by. The control table's rows and the
// code that names one of these controls use these constants.
#pragma once

#include <array>
#include <string_view>

namespace app {

// ---- "list" tab ----
inline constexpr std::string_view kIvSeedGroup = "GroupBox6";          // STEP-1: the seed from a creature's IVs
inline constexpr std::string_view kSeedFromIvsButton = "Button19";     // STEP-1's "計算"
inline constexpr std::string_view kSecretIdGroup = "GroupBox13";       // the secret ID of a shiny PID
inline constexpr std::string_view kIvListGroup = "GroupBox7";          // STEP-2: the IV list
inline constexpr std::string_view kIvListButton = "Button16";          // STEP-2's "リスト出力"
inline constexpr std::string_view kListFilterGroup = "GroupBox8";      // STEP-2's filter
inline constexpr std::string_view kListIvFilterGroup = "GroupBox9";    // the filter's IV minimums
inline constexpr std::string_view kListShinyGroup = "GroupBox12";      // the filter's shiny box and IDs
inline constexpr std::string_view kListOffsetGroup = "GroupBox11";     // "回数の微調整"
inline constexpr std::string_view kEncounterGroup = "GroupBox14";      // the encounter-check adjustment
inline constexpr std::string_view kEncounterMystery = "ListEncountValue1";  // "謎の値"
inline constexpr std::string_view kEncounterRate = "ListEncountValue2";     // "エンカウント発生率"
inline constexpr std::string_view kEncounterButton = "Button14";       // the adjustment's "計算開始"
inline constexpr std::string_view kNotesMemo = "Memo1";                // the memo of notes beside it

// ---- "pid" tab ----
inline constexpr std::string_view kPidGroup = "GroupBox10";            // "乱数": the PID and IV calculations
inline constexpr std::string_view kPidToIvsButton = "Button9";         // "性格値から個体値を逆算"
inline constexpr std::string_view kIvsToWordButton = "Button15";       // "→": the IV fields packed into the word
inline constexpr std::string_view kWordToIvsButton = "Button1";        // "←": the word unpacked into the IV fields
inline constexpr std::string_view kIvWordEdit = "Edit1";               // the packed IV word
inline constexpr std::string_view kIvsToPidButton = "Vorlisk";         // "個体値から性格値を逆算"
inline constexpr std::string_view kChainShinyButton = "z";             // "個体値とIDからポケトレ産色違い性格値を逆算"
inline constexpr std::string_view kClearCheckMemoButton = "Button7";   // "テキストをクリア"
inline constexpr std::string_view kIvsToPidGroup = "GroupBox2";        // the settings of IVs to PID
inline constexpr std::string_view kIvsToPidPatternGroup = "GroupBox1";  // their pattern boxes
inline constexpr std::string_view kIvsToPidAllButton = "Button3";      // "全部": every pattern box of IVs to PID
inline constexpr std::string_view kShinyGroup = "GroupBox3";           // the shiny and Restricted searches
inline constexpr std::string_view kShinyIvGroup = "GroupBox4";         // their IV minimums
inline constexpr std::string_view kShinyPatternGroup = "GroupBox5";    // their pattern boxes
inline constexpr std::string_view kShinyAllButton = "Button2";         // "全部": every pattern box of the searches
inline constexpr std::string_view kShinyCautionButton = "Button6";     // "注意！"
inline constexpr std::string_view kShinySearchButton = "Button5";      // "計算開始（かなり時間がかかります）"
// The two groups' pattern boxes by pattern number 1 to 8 (index 0 unused), the numbers of
// rng::kPatternNames.
inline constexpr std::array<std::string_view, 9> kIvsToPidPatternChecks = {
    "", "Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"};
inline constexpr std::array<std::string_view, 9> kShinyPatternChecks = {
    "", "ShinyCheck1", "ShinyCheck2", "ShinyCheck3", "ShinyCheck4", "ShinyCheck5", "ShinyCheck6", "ShinyCheck7",
    "ShinyCheck8"};
inline constexpr std::string_view kRestrictedSearchButton = "Button8";  // "Restrictedの性格値を検索…"
inline constexpr std::string_view kCopyCheckMemoButton = "Button4";    // "クリップボードにコピー"

// ---- "gomi" tab ----
inline constexpr std::string_view kGomiTab = "TabSheet3";
inline constexpr std::string_view kDateDelayEdit = "r4value";          // the delay of "seed生成"
inline constexpr std::string_view kDateSeedButton = "Button11";        // "seed生成"
inline constexpr std::string_view kNowSeedButton = "Button12";         // "現在の日付"
inline constexpr std::string_view kTest3Button = "Button13";           // "test3", does nothing
inline constexpr std::string_view kErrorRangeMinEdit = "Edit2";        // "誤差の範囲", read by no tool
inline constexpr std::string_view kErrorRangeMaxEdit = "Edit3";
inline constexpr std::string_view kClearMemoRButton = "Button17";      // "R": empties the check memo
inline constexpr std::string_view kSeedDumpButton = "Button10";        // "test": the frames after a seed to seed.txt
inline constexpr std::string_view kMtButton = "Button18";              // "mt", does nothing

}  // namespace app
