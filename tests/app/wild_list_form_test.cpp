/*
 * Presses the wild tab's list button on a form without a window and checks the two results of one
 * run against each other: the CSV file, which holds a row for every frame, and the memo, which
 * holds the rows that pass the filter plus a closing line. Expected rows come straight from the
 * engine through EngineRow, so the form's reading of its settings is tested apart from the
 * generation. Other tests cover refused input, text that is no integer, a stop halfway, file
 * failures and the command line. The fixture gives the tests a folder for the file, and the loops
 * that may meet an older list empty it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "core/rng.h"
#include "creatures/wild_frame.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/form_settings.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Cli;
using testing_support::CliResult;
using testing_support::FileLines;
using testing_support::LinesFault;
using testing_support::Slurp;

const std::string kFile = "野生リスト.csv";
// The 21 columns of a list made from typed settings. With a place chosen, the list adds the
// species and its ability after ペラップ, so this text does not fit such a run.
const std::string kHeader =
    "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い,持ち物,電話,"
    "ペラップ";
// Closes the memo of a stopped run, where a finished run has the text of EndLine.
const std::string kStopped = "処理を中断しました。";

using testing_support::Apply;
using testing_support::ManualForm;
using testing_support::Settings;

// rows counts all rows written to the file and passed those that met the filter, so EndLine(40, 3)
// speaks of 40 rows written and 3 passed. passed may be larger than the number of rows the memo
// shows.
std::string EndLine(int rows, int passed) {
  return "野生リスト.csvに" + std::to_string(rows) + "行を出力しました。フィルタを通ったのは" + std::to_string(passed) +
         "行です。";
}

// The row of frame f as the engine makes it.
std::string EngineRow(uint32_t seed, uint32_t f, const engine::WildSettings& s) {
  // Jumping from the seed to frame f directly makes a row independent of the rows before it, so a
  // mistake in the form's stepping from frame to frame shows up as a difference. The cells and the
  // shape must come from the same settings, or values and columns would not match.
  return engine::FrameRow(engine::WildRowCells(f, engine::GenerateWildFrame(rng::Jump(f)(seed), s), s),
                          engine::WildRowShape(s));
}

// kFile is a relative name, so the list lands in the current folder; the fixture's folder keeps
// runs apart.
class WildListForm : public testing_support::InTempFolder {};

TEST_F(WildListForm, WritesEveryFrameAndShowsThePassingOnes) {
  ManualForm form;
  // The memo is compared as a whole further down, so a line left over from before the click would
  // fail the test.
  testing_support::ClickAfterAnEarlierLine(
      form, "WildMemo", {{"WildSeed", "0x1745D174"}, {"WildCount", "40"}, {"WildNatureFilter", "なまいき"}},
      "WildListButton");
  EXPECT_TRUE(form.Boxes().empty());
  // The raw bytes are checked as well as the split lines, because line ends are no longer visible
  // after splitting.
  const std::string bytes = Slurp(kFile);
  EXPECT_EQ(LinesFault(bytes), "");
  const std::vector<std::string> lines = FileLines(kFile);
  // The header and 40 frames. This has to be an ASSERT, since the loop below reads up to
  // lines[40].
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[0], kHeader);
  // A row written out by hand. EngineRow uses the engine's own code, so an engine change would
  // move both sides of the comparisons below; this text stays put and catches it.
  EXPECT_EQ(lines[1], "0,○,4,-,59B36E13,なまいき,2,19,♀,27,23,6,31,22,19,ゴースト,70,-,50%,K,L");
  const engine::WildSettings platinumGrass;  // the tab's start-up settings
  std::vector<std::string> passing;
  for (uint32_t f = 0; f < 40; ++f) {
    EXPECT_EQ(lines[f + 1], EngineRow(0x1745D174u, f, platinumGrass)) << f;
    // The commas on both sides make the search match a whole cell. The filter decides about the
    // memo alone: the rows it rejects are compared in the file too.
    if (lines[f + 1].find(",なまいき,") != std::string::npos) passing.push_back(lines[f + 1]);
  }
  // Without a passing row the memo comparison would say nothing about the rows it shows.
  ASSERT_GE(passing.size(), 1u);
  // The size is taken before the push, so the closing line does not count itself.
  passing.push_back(EndLine(40, static_cast<int>(passing.size())));
  EXPECT_EQ(form.MemoLines("WildMemo"), passing);

  // Settings of another game and kind reach the rows; the seed, as a search row prints it, is frame 0.
  EmptyFolder();
  ManualForm hgss;
  // The seed is typed without 0x here and must still be read as hexadecimal. Rate, levels and
  // ratio are given because this kind, unlike grass, reads the typed rate and levels.
  Apply(hgss, {{"WildSeed", "AAAAAAAA"},
               {"WildCount", "5"},
               {"WildGame", "ハートゴールド・ソウルシルバー"},
               {"WildKind", "すごいつりざお"},
               {"WildLead", "きゅうばん・ねんちゃく"},
               {"WildGenderRatio", "♂7：♀1"},
               {"WildLevelMin", "10"},
               {"WildLevelMax", "15"},
               {"WildRate", "30"},
               {"WildTID", "34132"},
               {"WildSID", "20589"}});
  hgss.Click("WildListButton");
  // The same settings as typed above, set by hand; a change to one list needs the same change in
  // the other. The ratio 31 is what the form has to make of ♂7：♀1.
  engine::WildSettings s;
  s.game = engine::WildGame::HeartGoldSoulSilver;
  s.kind = engine::WildKind::SuperRod;
  s.lead = engine::WildLead::SuctionCups;
  s.ratio = 31;
  s.levelMin = 10;
  s.levelMax = 15;
  s.rate = 30;
  s.tid = 34132;
  s.sid = 20589;
  const std::vector<std::string> rod = FileLines(kFile);
  ASSERT_EQ(rod.size(), 6u);
  for (uint32_t f = 0; f < 5; ++f) EXPECT_EQ(rod[f + 1], EngineRow(0xAAAAAAAAu, f, s)) << f;
  // A frame without a bite is listed and never passes.
  int bites = 0;
  // rod[0] is the header, so the rows are 1 to 5. A found mark adds 1 to the sum.
  for (uint32_t f = 1; f <= 5; ++f) bites += rod[f].find(",○,") != std::string::npos;
  // No filter is set, so the rows with a bite all pass; the extra line is the closing one.
  EXPECT_EQ(hgss.MemoLines("WildMemo").size(), static_cast<size_t>(bites) + 1);
}

TEST_F(WildListForm, TheMemoShowsTheFirstThousandPassingRows) {
  ManualForm form;
  // With this kind and no filter all 1500 frames pass, so memo line i must be file row i + 1 and
  // the limit of 1000 is what cuts the memo.
  Apply(form, {{"WildCount", "1500"}, {"WildKind", "固定シンボル"}});
  form.Click("WildListButton");
  const std::vector<std::string> memo = form.MemoLines("WildMemo");
  const std::vector<std::string> lines = FileLines(kFile);
  ASSERT_EQ(lines.size(), 1501u);
  ASSERT_EQ(memo.size(), 1001u);
  for (size_t i = 0; i < 1000; ++i) EXPECT_EQ(memo[i], lines[i + 1]);
  // The closing line still counts all 1500 passing rows, not the 1000 shown.
  EXPECT_EQ(memo.back(), EndLine(1500, 1500));
}

// Each bad value shows its box, the memo stays emptied and no file is made; a value that the
// settings do not use is not looked at.
TEST_F(WildListForm, EachBadValueShowsItsBox) {
  const std::string level = "レベルは1から100までの範囲で、最小が最大以下になるように入力してください";
  const std::string iv = "個体値は0から31までの範囲で、最小が最大以下になるように入力してください";
  const std::string ids = "IDと裏IDは0から65535までの数を入力してください";
  const std::string rate = "確率は0から100までの数を入力してください";
  const std::string rock = "いわくだきはハートゴールド・ソウルシルバーでのみ選べます";
  const std::string power = "めざめるパワーの威力は30から70までの数を入力してください";
  const Settings hgss = {{"WildGame", "ハートゴールド・ソウルシルバー"}};
  struct Case {
    const char* what;
    Settings settings;
    std::string box;  // empty: none, the list is written
  };
  // The level and rate cases choose a kind that reads those fields, because grass ignores them, as
  // the last cases show. "least level above most" sets just the minimum, so it relies on the
  // start-up maximum being below 41. The slot boxes name the last slot of the kind: 11 for grass,
  // 4 for surfing, 1 for いわくだき.
  const std::vector<Case> cases = {
      {"count 0", {{"WildCount", "0"}}, "行数は1から1000000までの数を入力してください"},
      {"count above", {{"WildCount", "1000001"}}, "行数は1から1000000までの数を入力してください"},
      {"no game", {{"WildGame", ""}}, "ゲームを1つ選んでください"},
      {"no kind", {{"WildKind", ""}}, "出現の種類を1つ選んでください"},
      {"いわくだき in Platinum", {{"WildKind", "いわくだき"}}, rock},
      {"いわくだき in Diamond/Pearl", {{"WildKind", "いわくだき"}, {"WildGame", "ダイヤモンド・パール"}}, rock},
      {"no lead", {{"WildLead", ""}}, "先頭のポケモンを1つ選んでください"},
      {"synchronize without a nature",
       {{"WildLead", "シンクロ"}, {"WildSyncNature", ""}},
       "シンクロの性格を1つ選んでください"},
      {"no ratio", {{"WildGenderRatio", ""}}, "性別比を1つ選んでください"},
      {"level 0", {{"WildKind", "なみのり"}, {"WildLevelMin", "0"}}, level},
      {"level above 100", {{"WildKind", "なみのり"}, {"WildLevelMax", "101"}}, level},
      {"least level above most", {{"WildKind", "ボロいつりざお"}, {"WildLevelMin", "41"}}, level},
      {"rate above 100", {{"WildKind", "いいつりざお"}, {"WildRate", "101"}}, rate},
      {"rate negative",
       {{"WildKind", "いわくだき"}, {"WildGame", "ハートゴールド・ソウルシルバー"}, {"WildRate", "-1"}},
       rate},
      {"ID above", {{"WildTID", "65536"}}, ids},
      {"secret ID negative", {{"WildSID", "-1"}}, ids},
      {"no nature filter", {{"WildNatureFilter", ""}}, "フィルタの性格を1つ選んでください"},
      {"no ability filter", {{"WildAbilityFilter", ""}}, "フィルタの特性を1つ選んでください"},
      {"no gender filter", {{"WildGenderFilter", ""}}, "フィルタの性別を1つ選んでください"},
      {"IV above 31", {{"WildHPMin", "32"}}, iv},
      {"IV negative", {{"WildSpeMax", "-1"}}, iv},
      {"least IV above most", {{"WildAtkMin", "20"}, {"WildAtkMax", "10"}}, iv},
      {"no hidden type", {{"WildHiddenType", ""}}, "めざめるパワーのタイプを1つ選んでください"},
      {"power below 30", {{"WildHiddenPower", "29"}}, power},
      {"power above 70", {{"WildHiddenPower", "71"}}, power},
      {"grass slot 12",
       {{"WildSlots", "0, 12"}},
       "スロットは0から11までの番号を空白かカンマで区切って入力してください"},
      {"surf slot 5",
       {{"WildKind", "なみのり"}, {"WildSlots", "5"}},
       "スロットは0から4までの番号を空白かカンマで区切って入力してください"},
      {"いわくだき slot 2",
       {{"WildKind", "いわくだき"}, {"WildGame", "ハートゴールド・ソウルシルバー"}, {"WildSlots", "2"}},
       "スロットは0から1までの番号を空白かカンマで区切って入力してください"},
      {"negative slot", {{"WildSlots", "-1"}}, "スロットは0から11までの番号を空白かカンマで区切って入力してください"},
      // Values the settings do not use.
      {"grass: levels and rate unused", {{"WildLevelMin", "abc"}, {"WildLevelMax", "0"}, {"WildRate", "x"}}, ""},
      {"no synchronize: its nature unused", {{"WildSyncNature", "?"}}, ""},
      {"static: slots unused", {{"WildKind", "固定シンボル"}, {"WildSlots", "99 x"}}, ""},
      {"slots in range", {{"WildSlots", "0 11，3、4"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyFolder();
    ManualForm form;
    // Gives the emptied memo something to lose; without it the check below would pass on a memo
    // that was empty from the start.
    form.MemoAppend("WildMemo", "an earlier line");
    Apply(form, c.settings);
    // Shortens the start-up count of 1000 to 3 rows but leaves a count set by the case, such as 0
    // or 1000001, as it is.
    form.Preset("WildCount", form.Text("WildCount") == "1000" ? "3" : form.Text("WildCount"));
    form.Click("WildListButton");
    EXPECT_TRUE(form.Errors().empty());
    if (c.box.empty()) {
      EXPECT_TRUE(form.Boxes().empty());
      // The header and the three rows.
      EXPECT_EQ(FileLines(kFile).size(), 4u);
      continue;
    }
    // Comparing the whole list also proves that one bad value gives one box and no more.
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{c.box});
    EXPECT_TRUE(form.MemoLines("WildMemo").empty());
    EXPECT_FALSE(fs::exists(kFile));
  }
}

// Text that is no number is reported through Errors, while a number out of range gives a box. For
// a list such as "1 x" the message quotes just the part that failed.
TEST_F(WildListForm, AFieldWithoutAnIntegerGivesTheConversionError) {
  const struct {
    Settings settings;
    std::string error;
  } cases[] = {
      {{{"WildCount", "abc"}}, "'abc' は整数ではありません."},
      {{{"WildSeed", "0x"}}, "'0x' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）."},
      {{{"WildKind", "なみのり"}, {"WildLevelMin", "1.5"}}, "'1.5' は整数ではありません."},
      {{{"WildKind", "すごいつりざお"}, {"WildRate", "half"}}, "'half' は整数ではありません."},
      {{{"WildSlots", "1 x"}}, "'x' は整数ではありません."},
      {{{"WildHPMin", "３x"}}, "'３x' は整数ではありません."},  // quoted as typed
  };
  // The folder is not emptied between cases, since none of them may leave a file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    ManualForm form;
    Apply(form, c.settings);
    form.Click("WildListButton");
    EXPECT_EQ(form.Errors(), std::vector<std::string>{c.error});
    EXPECT_FALSE(fs::exists(kFile));
  }
}

TEST_F(WildListForm, StopKeepsTheHeaderAndWholeRows) {
  for (const int stopAt : {1, 2, 3}) {
    SCOPED_TRACE(stopAt);
    EmptyFolder();
    ManualForm form;
    // Must exceed two blocks of 4096 rows, or the run would end before the third poll.
    Apply(form, {{"WildCount", "20000"}});
    int polls = 0;
    // Answers yes from poll number stopAt on. The counter lives outside the lambda because it has
    // to survive from call to call.
    form.stopRequested = [&] { return ++polls >= stopAt; };
    form.Click("WildListButton");
    const std::vector<std::string> memo = form.MemoLines("WildMemo");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back(), kStopped);
    // The stop is asked before each block of 4096 rows, so stopAt - 1 blocks get written. Stopping
    // at 1 leaves 0 rows and a memo of 1 line; at 2 there are 4096 rows, of which the memo shows
    // 1000, plus the stop line, 1001 in all.
    EXPECT_EQ(memo.size(), std::min<size_t>(1000, 4096 * static_cast<size_t>(stopAt - 1)) + 1);
    EXPECT_EQ(LinesFault(Slurp(kFile)), "");
    const std::vector<std::string> lines = FileLines(kFile);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines.size(), 1 + 4096 * static_cast<size_t>(stopAt - 1));
    EXPECT_TRUE(form.Boxes().empty());
  }
}

TEST_F(WildListForm, FileThatCannotBeCreatedOrWritten) {
  // The last argument is a piece of the text EndLine builds, so it must follow any change of that
  // wording.
  testing_support::ExpectFileFailures("wild-list", "WildListButton", kFile, "WildMemo", "行を出力しました");
}

TEST_F(WildListForm, CommandLinePrintsTheMemo) {
  // 手入力 has to be set here, because the tab starts at a place and its rows would then carry a
  // level, a species and an ability.
  const CliResult r =
      Cli({"wild-list", "--set", "WildPlace=手入力", "--set", "WildSeed=0x1745D174", "--set", "WildCount=3", "--set", "WildNatureFilter=なまいき"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // Same seed as in the first test, hence the same frame 0. The output is the memo without the
  // file's header: one of three frames passes.
  EXPECT_EQ(r.out, "0,○,4,-,59B36E13,なまいき,2,19,♀,27,23,6,31,22,19,ゴースト,70,-,50%,K,L\n" + EndLine(3, 1) + "\n");
  EXPECT_EQ(FileLines(kFile).size(), 4u);
}

}  // namespace
}  // namespace app
