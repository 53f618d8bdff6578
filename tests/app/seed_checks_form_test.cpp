// The "seed" tab's in-game checks and trainer ID planning on the headless form: the coin check's
// write into the timer's correction, Chatot's boxes, the ID of a seed and the ID search's file,
// memo, stop and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"
#include "timing/date_seed.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;
using testing_support::Slurp;
using Settings = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Presets in order, so a second call on the same form replaces single fields of an earlier one;
// the bad-input rows are laid over kAim this way.
void Apply(HeadlessForm& form, const Settings& settings) {
  for (const auto& [name, text] : settings) form.Preset(name, text);
}

// The first 20 flips of a seed by the standard generator.
std::string Flips(uint32_t seed, int n = 20) {
  // The expected flips come straight from the low bit of each output, odd being H, so they do not
  // depend on the form's own flip code.
  std::mt19937 mt(seed);
  std::string out;
  for (int i = 0; i < n; ++i) out += (mt() & 1u) ? 'H' : 'T';
  return out;
}

// The ranges reach 09:30:16 and delay 605, so the hit used below, one second and two delays late,
// lies inside them.
const Settings kAim = {{"CalYear", "2009"}, {"CalMonth", "3"},       {"CalDay", "7"},
                       {"CalHour", "9"},    {"CalMinute", "30"},     {"CalSecond", "15"},
                       {"CalDelay", "602"}, {"CalSecondRange", "1"}, {"CalDelayRange", "3"}};

TEST(CoinCheck, OneMatchGoesToTheTimersCorrectionAndNoneOrSeveralLeaveItAlone) {
  // The seed of 09:30:16 with the delay 604 (one second and two delays late).
  const uint32_t hit = engine::DateSeed({604, 2009, 3, 7, 9, 30, 16});
  struct Case {
    std::string flips;
    std::string lastLine;
    std::string delayHit;  // TimerDelayHit afterwards ("keep" when untouched)
  };
  // The same flips typed as 表 and 裏, in lower case, with commas and blanks.
  const std::string seen = Flips(hit);
  // All 20 flips survive the rewriting: one as 表 or 裏, one in lower case, then nine, a blank and
  // the last nine.
  const std::string typed = std::string(seen[0] == 'H' ? "表" : "裏") + (seen[1] == 'H' ? "h" : "t") + ", " +
                            seen.substr(2, 9) + " " + seen.substr(11);
  // Without flips there is nothing to match, and the memo simply ends with the last candidate,
  // delay 602 + 3 = 605. Its expected text stops at 0x because only the beginning of the line is
  // compared. A single H does not settle on one candidate, so the correction stays as it was.
  const Case cases[] = {
      {seen, "当たった遅延 604 をタイマーの補正に入れました", "604"},
      {typed, "当たった遅延 604 をタイマーの補正に入れました", "604"},
      {"", "2009/03/07 09:30:16 遅延 605 (秒+1 遅延+3) 0x" + std::string(), "keep"},
      {"H", "一致 ", "keep"},
  };
  for (const Case& c : cases) {
    HeadlessForm form;
    Apply(form, kAim);
    form.Preset("TimerDelayHit", "keep");
    form.Preset("CalFlips", c.flips);
    form.Click("CoinCheckButton");
    const Lines memo = form.MemoLines("SeedMemo");
    ASSERT_FALSE(memo.empty()) << c.flips;
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test.
    EXPECT_EQ(memo.back().rfind(c.lastLine, 0), 0u) << c.flips << ": " << memo.back();
    EXPECT_EQ(form.Text("TimerDelayHit"), c.delayHit) << c.flips;
    EXPECT_TRUE(form.Boxes().empty()) << c.flips;
  }
  // The line of the hit seed carries its flips and the mark.
  HeadlessForm form;
  Apply(form, kAim);
  // Thirty flips are typed, yet the line expected below shows only the first twenty: the listing
  // has a fixed length, whatever the length of the input.
  form.Preset("CalFlips", Flips(hit, 30));
  form.Click("CoinCheckButton");
  char seedText[16];
  std::snprintf(seedText, sizeof seedText, "0x%08X", hit);
  EXPECT_NE(std::find(form.MemoLines("SeedMemo").begin(), form.MemoLines("SeedMemo").end(),
                      "2009/03/07 09:30:16 遅延 604 (秒+1 遅延+2) " + std::string(seedText) + " " + Flips(hit) +
                          " ← 一致"),
            form.MemoLines("SeedMemo").end());
  // The calibration's checks come first, then the flips'.
  const struct {
    // The numeric and length rows sit one past their limit: delay 65536 against 65535, and 101
    // flips against 100.
    Settings settings;
    std::string box;
  } bad[] = {
      {{{"CalDay", "30"}, {"CalMonth", "2"}}, "日時が正しくありません"},
      {{{"CalDelay", "65536"}}, "遅延は0から65535までの数を入力してください"},
      {{{"CalFlips", "HTX"}}, "コインは表(H)か裏(T)で、100回まで入力してください"},
      {{{"CalFlips", std::string(101, 'H')}}, "コインは表(H)か裏(T)で、100回まで入力してください"},
  };
  for (const auto& b : bad) {
    HeadlessForm f;
    Apply(f, kAim);
    Apply(f, b.settings);
    f.Click("CoinCheckButton");
    // Comparing the whole list also proves that only one box appears, and the empty memo that the
    // refusal comes before any output.
    EXPECT_EQ(f.Boxes(), std::vector<std::string>{b.box}) << b.box;
    EXPECT_TRUE(f.MemoLines("SeedMemo").empty());
  }
}

TEST(Chatot, ListsTheFirstFramesAndRefusesUnknownPitchesAndFrameRanges) {
  // No field is preset here, so the form's initial pitches and frame range decide the result.
  HeadlessForm form;
  form.Click("ChatotButton");
  const Lines memo = form.MemoLines("SeedMemo");
  ASSERT_EQ(memo.size(), 1001u);  // frames 0 to 999 and the note that the range went on
  EXPECT_EQ(memo[0], "0回目 L 0");
  EXPECT_EQ(memo[2], "2回目 M 57");
  EXPECT_EQ(memo.back(), "（最初の1000フレームまで）");

  // H/L is refused although both pitches are known on their own: the two in a pair must be
  // neighbours, as in H/MH.
  const struct {
    const char* field;
    const char* text;
    const char* box;
  } bad[] = {
      {"ChatotPitches", "L X", "音程は L ML M MH H、H/MH などの2つ続き、* で入力してください"},
      {"ChatotPitches", "H/L", "音程は L ML M MH H、H/MH などの2つ続き、* で入力してください"},
      {"ChatotFrameMax", "100000001", "フレームは0から100000000までの数を入力してください"},
      {"ChatotFrameMax", "-1", "フレームは0から100000000までの数を入力してください"},
  };
  for (const auto& b : bad) {
    HeadlessForm f;
    f.Preset(b.field, b.text);
    f.Click("ChatotButton");
    EXPECT_EQ(f.Boxes(), std::vector<std::string>{b.box}) << b.text;
    EXPECT_TRUE(f.MemoLines("SeedMemo").empty()) << b.text;
  }
}

// The tests read, remove and create ID検索.csv by its relative name, which is why they run on the
// temporary folder fixture.
class IdSearchForm : public testing_support::InTempFolder {};

TEST_F(IdSearchForm, RowsGoToTheFileAndTheMemoWithTheEndLine) {
  HeadlessForm form;
  Apply(form, {{"IdSeed", "0x0A001AB7"}});
  form.Click("IdOfSeedButton");
  EXPECT_EQ(form.MemoLines("SeedMemo"), Lines{"seed 0x0A001AB7 ID 12345 裏ID 48356"});

  // The same form is used again on purpose: the memo must hold nothing but the search's rows and
  // end line afterwards, so the line of the seed lookup above has to be gone.
  Apply(form, {{"IdYear", "2026"}, {"IdDelayMin", "5000"}, {"IdDelayMax", "5400"}, {"IdTID", "12345"}});
  form.Click("IdSearchButton");
  const Lines memo = form.MemoLines("SeedMemo");
  ASSERT_GE(memo.size(), 2u);
  // The file is in code page 932 and is converted before it is compared with the memo's text; the
  // line check below takes the raw bytes.
  const std::string file = rng::FromCp932(Slurp("ID検索.csv"));
  EXPECT_EQ(testing_support::LinesFault(Slurp("ID検索.csv")), "");
  // Every memo row is a file row, in order, and the end line counts them.
  std::string rows;
  // The condition i + 1 < size leaves out the end line, which is not in the file.
  for (size_t i = 0; i + 1 < memo.size(); ++i) rows += memo[i] + "\r\n";
  EXPECT_EQ(file, "初期seed,時,遅延,ID,裏ID\r\n" + rows);
  EXPECT_EQ(memo.back(), "ID検索終了。" + std::to_string(memo.size() - 1) + "件見つかりました。結果はID検索.csvに出力されました。");
  for (size_t i = 0; i + 1 < memo.size(); ++i) EXPECT_NE(memo[i].find(",12345,"), std::string::npos) << memo[i];
}

TEST_F(IdSearchForm, EveryBadInputEndsInItsBoxBeforeAnyFileIsWritten) {
  // Most rows also give a valid ID, so that the missing-criterion box cannot be the one that
  // appears. A minimum of 7000 is within 0 to 65535 and fails only because it exceeds the maximum
  // the form starts with. Fields holding just blanks count as empty.
  const struct {
    Settings settings;
    std::string box;
  } cases[] = {
      {{{"IdYear", "1999"}, {"IdTID", "1"}}, "年は2000から2099までの数を入力してください"},
      {{{"IdDelayMin", "7000"}, {"IdTID", "1"}}, "遅延は0から65535まで、小さい方から入力してください"},
      {{{"IdDelayMax", "65536"}, {"IdTID", "1"}}, "遅延は0から65535まで、小さい方から入力してください"},
      {{{"IdDelayMin", "-1"}, {"IdTID", "1"}}, "遅延は0から65535まで、小さい方から入力してください"},
      {{{"IdTID", "65536"}}, "IDと裏IDは0から65535までです"},
      {{{"IdSID", "-1"}}, "IDと裏IDは0から65535までです"},
      {{{"IdTID", "  "}, {"IdSID", ""}, {"IdShinyPID", ""}}, "ID、裏ID、色違いにしたい性格値のどれかを入力してください"},
  };
  for (const auto& c : cases) {
    HeadlessForm form;
    Apply(form, c.settings);
    form.Click("IdSearchButton");
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{c.box}) << c.box;
    EXPECT_FALSE(std::filesystem::exists("ID検索.csv")) << c.box;
  }
  HeadlessForm form;
  // Text that is not a number takes another path than the range checks: it arrives in Errors(),
  // with the reader's message and the added full stop.
  Apply(form, {{"IdTID", "abc"}});
  form.Click("IdSearchButton");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'abc' は整数ではありません."});
}

TEST_F(IdSearchForm, AStopKeepsWholeRowsAndAFileThatCannotBeCreatedIsSaidSo) {
  HeadlessForm form;
  // The full delay range keeps the search running long enough to be stopped part-way.
  Apply(form, {{"IdDelayMin", "0"}, {"IdDelayMax", "65535"}, {"IdShinyPID", "0"}});
  int polls = 0;
  // Answers false to the first three polls and true from the fourth on, so the search gets under
  // way before it is stopped.
  form.stopRequested = [&polls] { return ++polls > 3; };
  form.Click("IdSearchButton");
  EXPECT_EQ(form.MemoLines("SeedMemo").back(), "処理を中断しました。");
  EXPECT_EQ(testing_support::LinesFault(Slurp("ID検索.csv")), "");

  // The file from the stopped run must go first, since a directory cannot be created under a name
  // already taken. With the directory in place, opening the output file fails.
  std::filesystem::remove("ID検索.csv");
  std::filesystem::create_directory("ID検索.csv");
  const CliResult r = Cli({"id-search", "--set", "IdTID=1"});
  EXPECT_EQ(r.code, 1);
  const std::string failure = testing_support::CannotCreateBox("ID検索.csv", testing_support::kFolderInTheWay);
  // On the command line the failure text goes to both streams, and the exit code is 1.
  EXPECT_EQ(r.out, failure + "\n");
  EXPECT_EQ(r.err, failure + "\n");
}

}  // namespace
}  // namespace app
