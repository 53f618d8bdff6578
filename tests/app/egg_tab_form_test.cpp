/*
 * Drives the egg tab through a headless form: each test presets named fields, clicks a button and
 * compares the memo lines, message boxes and output files with exact text. The two list buttons
 * write a header, the matching rows and a count line to the memo, while the two search buttons
 * also write their rows to a CSV in the current folder. Expected rows come from fixed strings,
 * from a separate calculation with std::mt19937, or from feeding a search result back into the
 * matching list. Both lists and both searches share one memo, so a test copies the lines it needs
 * before the next click.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "core/rng.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"
#include "tests/support/form_settings.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing_support::Cli;
using testing_support::CliResult;
using testing_support::Slurp;

// The list tools print this header as the first memo line. In the search CSV it follows three
// extra columns for the initial seed, hour and delay, and the search memo has no header at all.
constexpr const char* kHeldHeader = "回数,性格値,性格,特性値,性別値,性別,色違い";
constexpr const char* kIvHeader = "回数,H,A,B,C,D,S,めざぱタイプ,めざぱ威力";
const std::string kHeldFile = "タマゴseed検索.csv";
const std::string kIvFile = "タマゴ個体値seed検索.csv";

// Presets are applied in order on top of whatever the form already holds, so a second call changes
// just the fields it names and the rest keep their values between clicks.
void Set(HeadlessForm& form, const std::vector<std::pair<const char*, const char*>>& fields) {
  for (const auto& [name, text] : fields) form.Preset(name, text);
}

TEST(EggTabForm, HeldEggListsTheChecksAndCounts) {
  HeadlessForm form;
  // The last frame is inclusive: a maximum of 1 gives frames 0 and 1, hence two rows. In the first
  // row the PID ends in C8, which is the gender value 200, and its low bit 0 gives ability 1; in
  // the second, 1B gives 27 and ability 2.
  Set(form, {{"EggTID", "12345"}, {"EggSID", "54321"}, {"EggFrameMax", "1"}});
  form.PresetChecked("EggMasuda", true);
  form.Click("EggPidButton");
  EXPECT_TRUE(form.Boxes().empty());
  EXPECT_EQ(form.MemoLines("EggMemo"),
            (Lines{kHeldHeader, "0,A3AB7EC8,おだやか,1,200,♂,-", "1,8373E41B,すなお,2,27,♀,-", "一致 2件"}));
  form.PresetChecked("EggMasuda", false);
  // With Masuda off, frame 0 shows 8C7F0AAC, the first output of a Twister seeded with 0, in place
  // of the rerolled A3AB7EC8. This ratio makes each egg female, so 172 reads ♀ here, and the ♂
  // filter below leaves the header and the no-match line.
  Set(form, {{"EggFrameMax", "0"}, {"EggGenderRatio", "ニドラン♀・イルミーゼ"}});
  form.Click("EggPidButton");
  EXPECT_EQ(form.MemoLines("EggMemo"), (Lines{kHeldHeader, "0,8C7F0AAC,うっかりや,1,172,♀,-", "一致 1件"}));
  Set(form, {{"EggGenderFilter", "♂"}});
  form.Click("EggPidButton");
  EXPECT_EQ(form.MemoLines("EggMemo"), (Lines{kHeldHeader, "一致なし"}));
}

// Each filter of the held egg against the library's Twister and the games' words, over 3,000
// advances: the memo shows the first 1,000 rows that pass and counts them all.
TEST(EggTabForm, HeldEggFilterAgainstThePlainGenerator) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> fields;
    bool masuda, shinyOnly;
    // The nature is an index that equals PID mod 25, and the ability is the PID's low bit, so the
    // filter text for the second ability corresponds to 1. A case that filters by gender must also
    // set the ♂1：♀3 ratio, because the expected rows below take the ratio from that.
    int nature, ability, gender;  // -1: any; gender 0 ♂ 1 ♀ by ♂1：♀3
  };
  const Case cases[] = {
      {{}, false, false, -1, -1, -1},
      {{{"EggNatureFilter", "ようき"}}, false, false, 13, -1, -1},
      {{{"EggAbilityFilter", "特性２"}, {"EggGenderFilter", "♀"}, {"EggGenderRatio", "♂1：♀3"}}, false, false, -1, 1, 1},
      {{{"EggGenderFilter", "♂"}, {"EggGenderRatio", "♂1：♀3"}}, true, false, -1, -1, 0},
      {{}, true, true, -1, -1, -1},
  };
  // These must equal the texts preset below, since the form parses its own copies and the expected
  // rows are computed from these numbers.
  const uint32_t seed = 0x0A001AB7, tid = 20000, sid = 30000;
  for (const Case& c : cases) {
    HeadlessForm form;
    Set(form, {{"EggSeed", "0x0A001AB7"}, {"EggFrameMax", "2999"}, {"EggTID", "20000"}, {"EggSID", "30000"}});
    Set(form, c.fields);
    form.PresetChecked("EggMasuda", c.masuda);
    form.PresetChecked("EggShinyOnly", c.shinyOnly);
    form.Click("EggPidButton");
    std::mt19937 gen(seed);
    Lines want{kHeldHeader};
    int rows = 0;
    for (int n = 0; n < 3000; ++n) {
      uint32_t pid = static_cast<uint32_t>(gen());
      // Masuda rerolls a PID that is not shiny up to four times with a 32-bit LCG step that wraps
      // on overflow. It stops at the first shiny value; if none turns up, the fourth result is
      // kept. The Twister still advances once per frame, so rerolls do not shift later frames.
      for (int roll = 0; c.masuda && roll < 4 && !rng::IsShiny(pid, tid, sid); ++roll) pid = pid * 0x6C078965u + 1;
      const bool shiny = rng::IsShiny(pid, tid, sid);
      // Female when the low byte is below the ratio's threshold: 191 of 256 values, about three
      // quarters, for ♂1：♀3. The cases that leave the ratio alone use 127 when the row is printed,
      // so a low byte of 150 is ♀ under the first and ♂ under the second.
      const bool female = (pid & 0xFF) < 191;
      if ((c.shinyOnly && !shiny) || (c.nature >= 0 && static_cast<int>(pid % 25) != c.nature) ||
          (c.ability >= 0 && static_cast<int>(pid & 1) != c.ability) || (c.gender >= 0 && female != (c.gender == 1)))
        continue;
      // Rows past the thousandth are still counted but not listed. The case without filters
      // therefore expects 1,000 rows and a count line of 3000.
      if (++rows > 1000) continue;
      const bool ratio13 = c.gender >= 0;
      char row[96];
      std::snprintf(row, sizeof row, "%d,%08X,%s,%u,%u,%s,", n, pid, std::string(rng::kNatureNames[pid % 25]).c_str(),
                    (pid & 1) + 1, pid & 0xFF, ratio13 ? (female ? "♀" : "♂") : ((pid & 0xFF) < 127 ? "♀" : "♂"));
      want.push_back(row + (shiny ? "★" + std::to_string(rng::ShinyValue(pid, tid, sid)) : std::string("-")));
    }
    want.push_back(rows ? "一致 " + std::to_string(rows) + "件" : "一致なし");
    // The reference points into the array, so the pointer difference is the index of the case.
    EXPECT_EQ(form.MemoLines("EggMemo"), want) << "case " << (&c - cases);
  }
}

TEST(EggTabForm, PickedUpEggListsTheChecksOfBothGames) {
  struct Case {
    const char* game;
    const char* first;  // frame 0 from the pickup seed 0
  };
  // A and B in brackets name the parent an IV came from; a bare number was not inherited. Both
  // games draw the same values from this seed, but one puts parent B's 31 in Attack and the other
  // in HP. That changes the low-bit sum from 26 to 25, so the Hidden Power type goes from 26*15/63
  // = 6 (Ghost) to 25*15/63 = 5 (Bug), while the power stays 66.
  const Case cases[] = {{"ダイヤモンド・パール・プラチナ", "0,0,31(B),0,31(B),26,31(A),ゴースト,66"},
                        {"ハートゴールド・ソウルシルバー", "0,31(B),0,0,31(B),26,31(A),むし,66"}};
  for (const Case& c : cases) {
    HeadlessForm form;
    Set(form, {{"EggIvGame", c.game}, {"EggIvFrameMax", "0"}});
    form.Click("EggIvButton");
    EXPECT_EQ(form.MemoLines("EggMemo"), (Lines{kIvHeader, c.first, "一致 1件"})) << c.game;
  }
  // The parents apart show which one a stat comes from; the filter reads the final IVs.
  HeadlessForm form;
  // Only the 9 may show: Special Attack comes from parent B, but Attack also comes from B, hiding
  // A's 7, and Speed comes from A, hiding B's 5. The 26 bytes compared end just before the type
  // name.
  Set(form, {{"EggIvFrameMax", "0"}, {"EggAAtk", "7"}, {"EggBSAtk", "9"}, {"EggBSpe", "5"}});
  form.Click("EggIvButton");
  EXPECT_EQ(form.MemoLines("EggMemo")[1].substr(0, 26), "0,0,31(B),0,9(B),26,31(A),");
  // The inherited 9 is below this minimum, so the single frame drops out.
  Set(form, {{"EggSAtkMin", "10"}});
  form.Click("EggIvButton");
  EXPECT_EQ(form.MemoLines("EggMemo"), (Lines{kIvHeader, "一致なし"}));
  // Over 100,000 frames the memo stops at 1,000 rows and counts them all.
  Set(form, {{"EggSAtkMin", "0"}, {"EggIvFrameMax", "100000"}});
  form.Click("EggIvButton");
  const Lines memo = form.MemoLines("EggMemo");
  // Header, 1,000 rows and the count line. Row 1000 is frame 999 because frames start at 0, and
  // the inclusive maximum makes the count 100001.
  ASSERT_EQ(memo.size(), 1002u);
  EXPECT_EQ(memo[1000].substr(0, 4), "999,");
  EXPECT_EQ(memo.back(), "一致 100001件");
}

// Each check after its field, in reading order: the first that fails shows its box, and the memo
// (cleared first) stays empty.
TEST(EggTabForm, BadInputShowsItsBoxOrErrorAndNothingElse) {
  struct Case {
    const char* button;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* box;  // information box, or the conversion error
    bool error;
  };
  const char* kIds = "IDと裏IDは0から65535までです";
  const char* kParents = "親の個体値は0から31までの数を入力してください";
  const char* kIvRange = "個体値は0から31までの範囲で、最小が最大以下になるように入力してください";
  const char* kDelays = "遅延は0から65535までの範囲で、最小が最大以下になるように入力してください";
  // Most values sit just outside a limit, such as 65536 or 32. The case with two bad fields fixes
  // the order: the frame count is reported before the ID is even converted. A delay minimum of
  // 1001 is within range and fails because it exceeds the preset maximum.
  const Case cases[] = {
      {"EggPidButton", {{"EggSeed", "x"}}, "'x' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）.", true},
      {"EggPidButton", {{"EggFrameMax", "10001"}}, "回数は0から10000までの数を入力してください", false},
      {"EggPidButton", {{"EggFrameMax", "-1"}, {"EggTID", "x"}}, "回数は0から10000までの数を入力してください", false},
      {"EggPidButton", {{"EggTID", "65536"}}, kIds, false},
      {"EggPidButton", {{"EggSID", "-1"}}, kIds, false},
      {"EggPidButton", {{"EggGenderRatio", ""}}, "性別比を1つ選んでください", false},
      {"EggPidButton", {{"EggNatureFilter", ""}}, "フィルタの性格を1つ選んでください", false},
      {"EggPidButton", {{"EggAbilityFilter", ""}}, "フィルタの特性を1つ選んでください", false},
      {"EggPidButton", {{"EggGenderFilter", ""}}, "フィルタの性別を1つ選んでください", false},
      {"EggIvButton", {{"EggIvSeed", "0x"}}, "'0x' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）.", true},
      {"EggIvButton", {{"EggIvFrameMax", "100001"}}, "フレームは0から100000までの数を入力してください", false},
      {"EggIvButton", {{"EggIvGame", ""}}, "ゲームを1つ選んでください", false},
      {"EggIvButton", {{"EggAHP", "32"}}, kParents, false},
      {"EggIvButton", {{"EggBSpe", "-1"}}, kParents, false},
      {"EggIvButton", {{"EggBDef", "1.5"}}, "'1.5' は整数ではありません.", true},
      {"EggIvButton", {{"EggHPMin", "-1"}}, kIvRange, false},
      {"EggIvButton", {{"EggSpeMax", "32"}}, kIvRange, false},
      {"EggIvButton", {{"EggSAtkMin", "20"}, {"EggSAtkMax", "19"}}, kIvRange, false},
      {"EggIvButton", {{"EggHiddenType", ""}}, "めざめるパワーのタイプを1つ選んでください", false},
      {"EggIvButton", {{"EggHiddenPower", "71"}}, "めざめるパワーの威力は30から70までの数を入力してください", false},
      {"EggIvButton", {{"EggHiddenPower", "29"}}, "めざめるパワーの威力は30から70までの数を入力してください", false},
      {"EggSearchButton", {{"EggSearchYear", "1999"}}, "年は2000から2099までの数を入力してください", false},
      {"EggSearchButton", {{"EggSearchDelayMin", "1001"}}, kDelays, false},
      {"EggSearchButton", {{"EggSearchDelayMax", "65536"}}, kDelays, false},
      {"EggSearchButton", {{"EggSearchFrameMax", "1001"}}, "フレームは0から1000までの数を入力してください", false},
      {"EggSearchButton", {{"EggGenderRatio", ""}}, "性別比を1つ選んでください", false},
      {"EggIvSearchButton", {{"EggSearchDelayMin", "-1"}}, kDelays, false},
      {"EggIvSearchButton", {{"EggSearchFrameMax", "x"}}, "'x' は整数ではありません.", true},
      {"EggIvSearchButton", {{"EggDefMin", "5"}, {"EggDefMax", "4"}}, kIvRange, false},
  };
  for (const Case& c : cases) {
    HeadlessForm form;
    // Text already in the memo proves that a rejected click clears it rather than merely adding
    // nothing.
    form.MemoAppend("EggMemo", "an earlier result");
    const std::string where = testing_support::PresetAndClick(form, c.button, c.fields);
    EXPECT_EQ(form.MemoLines("EggMemo"), Lines{}) << where;
    EXPECT_EQ(form.Boxes(), Lines{c.box}) << where;
    // A conversion error appears in both the boxes and the errors, whereas a range or selection
    // message appears in the boxes alone.
    EXPECT_EQ(form.Errors(), c.error ? Lines{c.box} : Lines{}) << where;
  }
}

class EggSearchForm : public testing_support::InTempFolder {};

// The searches on a small range: the file holds the header and every row, the memo the rows and
// the end line; each row's seed put back into the list tools gives the same row.
TEST_F(EggSearchForm, RowsInTheFileAndTheMemoAndBackInTheLists) {
  HeadlessForm form;
  Set(form, {{"EggSearchYear", "2026"}, {"EggSearchDelayMin", "600"}, {"EggSearchDelayMax", "601"},
             {"EggSearchFrameMax", "20"}, {"EggNatureFilter", "ようき"}, {"EggTID", "12345"}, {"EggSID", "54321"}});
  form.PresetChecked("EggMasuda", true);
  form.PresetChecked("EggShinyOnly", true);
  form.Click("EggSearchButton");
  Set(form, {{"EggHPMin", "31"}, {"EggAtkMin", "31"}, {"EggSpeMin", "31"}, {"EggSAtkMin", "31"}});
  // Copied before the second search, which replaces the memo.
  const Lines held = form.MemoLines("EggMemo");
  form.Click("EggIvSearchButton");
  const Lines ivs = form.MemoLines("EggMemo");
  EXPECT_TRUE(form.Boxes().empty());
  struct Search {
    const Lines& memo;
    std::string file, header, list, seedField, frameField;
  };
  const Search searches[] = {{held, kHeldFile, kHeldHeader, "EggPidButton", "EggSeed", "EggFrameMax"},
                             {ivs, kIvFile, kIvHeader, "EggIvButton", "EggIvSeed", "EggIvFrameMax"}};
  for (const Search& s : searches) {
    // At least one row and the end line are needed; otherwise the loops below would have no row to
    // check, and rows - 1 would wrap around.
    ASSERT_GE(s.memo.size(), 2u) << s.file;
    const size_t rows = s.memo.size() - 1;
    EXPECT_EQ(s.memo.back(), "初期seed検索終了。" + std::to_string(rows) + "件見つかりました。結果は" + s.file +
                                 "に出力されました。");
    std::string text = "初期seed,時,遅延," + s.header + "\n";
    for (size_t i = 0; i < rows; ++i) text += s.memo[i] + "\n";
    EXPECT_EQ(Slurp(s.file), rng::ToCp932Crlf(text)) << s.file;
    // The first and last rows stand for the rest; with a single row, it is checked twice.
    for (const size_t i : {size_t{0}, rows - 1}) {
      const std::string& row = s.memo[i];
      // The seed fills eight characters, so the search from 9 finds the comma after the hour, and
      // the next one ends the delay. For a row shaped like SSSSSSSS,18,600,5,... the commas are at
      // 8, 11 and 15, and the rest starts at 16 with the frame number.
      const size_t afterDelay = row.find(',', row.find(',', 9) + 1) + 1;
      const std::string rest = row.substr(afterDelay);
      HeadlessForm list;
      Set(list, {{"EggTID", "12345"}, {"EggSID", "54321"}, {"EggHPMin", "31"}, {"EggAtkMin", "31"},
                 {"EggSpeMin", "31"}, {"EggSAtkMin", "31"}, {"EggNatureFilter", "ようき"}});
      list.PresetChecked("EggMasuda", true);
      list.Preset(s.seedField, "0x" + row.substr(0, 8));
      // Ending the list at the row's own frame makes that row the last one before the count line.
      // The shiny filter stays off here, so earlier frames may be listed too.
      list.Preset(s.frameField, rest.substr(0, rest.find(',')));
      list.Click(s.list);
      const Lines got = list.MemoLines("EggMemo");
      ASSERT_GE(got.size(), 3u) << row;
      EXPECT_EQ(got[got.size() - 2], rest) << row;
    }
  }
}

TEST_F(EggSearchForm, StopKeepsTheHeaderAndSaysSo) {
  for (const char* button : {"EggSearchButton", "EggIvSearchButton"}) {
    EmptyFolder();
    HeadlessForm form;
    int polls = 0;
    // The third poll and later ones ask for a stop, so the search has begun and its file is
    // already open with the header written.
    form.stopRequested = [&] { return ++polls >= 3; };
    form.Click(button);
    EXPECT_EQ(form.MemoLines("EggMemo"), Lines{"処理を中断しました。"}) << button;
    EXPECT_TRUE(form.Boxes().empty());
    const std::string file = std::string(button) == "EggSearchButton" ? kHeldFile : kIvFile;
    const std::string header = std::string(button) == "EggSearchButton" ? kHeldHeader : kIvHeader;
    EXPECT_EQ(Slurp(file), rng::ToCp932Crlf("初期seed,時,遅延," + header + "\n")) << button;
  }
}

// The IV list over many frames polls for a stop: its rows so far stay, the count line does not come.
TEST(EggTabForm, PickedUpEggListStops) {
  HeadlessForm form;
  form.Preset("EggIvFrameMax", "100000");
  form.Preset("EggHPMin", "31");
  int polls = 0;
  form.stopRequested = [&] { return ++polls >= 3; };
  form.Click("EggIvButton");
  const Lines memo = form.MemoLines("EggMemo");
  ASSERT_GE(memo.size(), 2u);
  EXPECT_EQ(memo.front(), kIvHeader);
  EXPECT_EQ(memo.back(), "処理を中断しました。");
  // Stopping at the third poll bounds the work: with a poll at least every 4,096 frames, no row
  // can reach frame 12288. The conversion reads the leading frame number up to the comma, and the
  // loop skips the header and the stop line, which have none.
  for (size_t i = 1; i + 1 < memo.size(); ++i) EXPECT_LT(std::stoi(memo[i]), 3 * 4096) << memo[i];
  EXPECT_TRUE(form.Boxes().empty());
}

TEST_F(EggSearchForm, FileThatCannotBeCreatedOrWritten) {
  struct Case {
    const char* button;
    const char* tool;
    std::string file;
  };
  const Case cases[] = {{"EggSearchButton", "egg-search", kHeldFile}, {"EggIvSearchButton", "egg-iv-search", kIvFile}};
  for (const Case& c : cases) {
    EmptyFolder();
    // A folder with the output's name makes creating the file fail. The command-line tool must
    // then print the same text as the form's box and exit with 1.
    fs::create_directory(c.file);
    HeadlessForm form;
    form.Click(c.button);
    const std::string cannotCreate = testing_support::CannotCreateBox(c.file, testing_support::kFolderInTheWay);
    EXPECT_EQ(form.Boxes(), Lines{cannotCreate}) << c.tool;
    EXPECT_TRUE(form.MemoLines("EggMemo").empty());
    CliResult r = Cli({c.tool, "--set", "EggSearchDelayMax=600"});
    EXPECT_EQ(r.code, 1) << c.tool;
    EXPECT_EQ(r.err, cannotCreate + "\n");

    // The name has to be free again so that the file can be created and the failure comes from
    // writing.
    fs::remove(c.file);
    HeadlessForm full;
    full.Preset("EggSearchDelayMax", "600");
    {
      // The block keeps the limit in force for both the form and the command-line run, and ends it
      // before the results are checked.
      const testing_support::FileSizeLimit limit(100);
      full.Click(c.button);
      r = Cli({c.tool, "--set", "EggSearchDelayMax=600"});
    }
    EXPECT_EQ(full.Boxes(), Lines{testing_support::WriteFailedBox(c.file)}) << c.tool;
    // Rows may already have reached the memo when writing fails, so only the line announcing
    // success is ruled out.
    for (const std::string& line : full.MemoLines("EggMemo")) EXPECT_EQ(line.find("件見つかりました"), std::string::npos);
    EXPECT_EQ(r.code, 1) << c.tool;
    // An empty folder shows that neither run leaves a partly written file behind.
    EXPECT_EQ(testing_support::NamesHere(), std::vector<std::string>{}) << c.tool;
  }
}

}  // namespace
}  // namespace app
