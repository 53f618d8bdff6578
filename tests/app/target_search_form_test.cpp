/*
 * Runs the target search through the headless form and the command line and checks its messages,
 * its memo and the CSV file it writes. Lists of control names and texts are applied to a form
 * before the click; the rows found are then entered into the list step, which must produce the
 * same row at the frame each one names. The other tests pin the order of the input checks, what an
 * early stop leaves behind, and what the command line prints. The output name is relative, so each
 * test works in a folder of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "creatures/iv_list.h"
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

const std::string kFile = "初期seed検索.csv";
const std::string kYearBox = "年は2000から2099までの数を入力してください";
const std::string kDelayBox = "遅延は0から65535までの範囲で、最小が最大以下になるように入力してください";
const std::string kFrameBox = "フレームは0から1000000までの数を入力してください";
const std::string kSyncBox = "シンクロの性格を1つ選んでください";
const std::string kOffsetBox = "未使用欄には0以上の数を入力してください";
const std::string kStopped = "処理を中断しました。";

using testing_support::Apply;
using testing_support::Settings;

class TargetSearchForm : public testing_support::InTempFolder {};

// Every check in its place: the first failing one shows its box (or 処理失敗 in the memo), the memo
// is emptied first, and no file is created.
TEST_F(TargetSearchForm, EachCheckRightAfterItsReadAndNoFile) {
  struct Case {
    const char* what;
    Settings settings;
    std::string box;   // empty: none
    std::string memo;  // the memo afterwards
  };
  // Several cases break more than one field, which pins the order of the checks: with year 2100
  // and least delay -1 only the year box may appear, and with delays 701 to 700 and frames -1 only
  // the delay box. In the last case the type without synchronize skips the nature check, so the
  // same ListSync text now leads to the offset box.
  const std::vector<Case> cases = {
      {"year below", {{"SearchYear", "1999"}}, kYearBox, ""},
      {"year above, delays also wrong", {{"SearchYear", "2100"}, {"SearchDelayMin", "-1"}}, kYearBox, ""},
      {"least delay negative", {{"SearchDelayMin", "-1"}}, kDelayBox, ""},
      {"most delay above 65535", {{"SearchDelayMax", "65536"}}, kDelayBox, ""},
      {"least above most",
       {{"SearchDelayMin", "701"}, {"SearchDelayMax", "700"}, {"SearchFrameMax", "-1"}},
       kDelayBox,
       ""},
      {"frames negative", {{"SearchFrameMax", "-1"}}, kFrameBox, ""},
      {"frames above 1000000", {{"SearchFrameMax", "1000001"}, {"ListType", "x"}}, kFrameBox, ""},
      {"unknown type before the synchronize and the offset",
       {{"ListType", "x"}, {"ListSync", "全て出力"}, {"ListOffsetB", "-1"}},
       "",
       "処理失敗"},
      {"synchronize 全て出力", {{"ListSync", "全て出力"}, {"ListOffsetB", "-1"}}, kSyncBox, ""},
      {"no synchronize nature selected", {{"ListSync", "?"}}, kSyncBox, ""},
      {"negative offset",
       {{"ListType", "シンクロ無し"}, {"ListSync", "全て出力"}, {"ListOffsetB", "-1"}},
       kOffsetBox,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessForm form;
    // The memo gets a line before the click, so an empty memo afterwards proves that the search
    // cleared it even though a check failed.
    testing_support::ClickAfterAnEarlierLine(form, "SeedMemo", c.settings, "TargetSearchButton");
    EXPECT_EQ(form.Boxes(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    EXPECT_EQ(form.MemoLines("SeedMemo"),
              c.memo.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.memo});
    EXPECT_FALSE(fs::exists(kFile));
  }
  // A field that holds no integer: the error box where it is read, before any later check.
  HeadlessForm form;
  // The unknown type would put 処理失敗 in the memo; the empty memo below shows that the run ended at
  // the frame field, before the type was looked at.
  Apply(form, {{"SearchFrameMax", "abc"}, {"ListType", "x"}});
  form.Click("TargetSearchButton");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'abc' は整数ではありません."});
  EXPECT_TRUE(form.MemoLines("SeedMemo").empty());
  EXPECT_FALSE(fs::exists(kFile));
}

// Each row put back into STEP-2: the seed as ListSeed, more rows than its frame, the same type,
// offsets and filter. The list's row of that frame is the row after its first three columns, and
// the filter file holds it.
TEST_F(TargetSearchForm, EveryRowIsFoundAgainInStep2) {
  const Settings ivs0 = {{"ListIVHPFilter", "0"},  {"ListIVAtkFilter", "0"},  {"ListIVDefFilter", "0"},
                         {"ListIVAgiFilter", "0"}, {"ListIVSAtkFilter", "0"}, {"ListIVSDefFilter", "0"}};
  struct Search {
    const char* what;
    Settings settings;
    std::string list;  // STEP-2's list file
  };
  // Each type writes a list file with a name of its own, so the name is given with the settings.
  // For the second and third searches its argument is the value of ListOffsetB, 2 and 5.
  std::vector<Search> searches = {
      {"synchronize, high IVs",
       {{"SearchDelayMin", "600"},
        {"SearchDelayMax", "700"},
        {"SearchFrameMax", "200"},
        {"ListNatureFilter", "ようき"},
        {"ListIVHPFilter", "29"},
        {"ListIVAtkFilter", "29"},
        {"ListIVDefFilter", "29"},
        {"ListIVAgiFilter", "29"},
        {"ListIVSAtkFilter", "29"},
        {"ListIVSDefFilter", "29"}},
       engine::SyncListFileName(13, 0)},
      {"no synchronize, shiny, offsets",
       {{"SearchDelayMin", "600"},
        {"SearchDelayMax", "600"},
        {"SearchFrameMax", "30"},
        {"ListType", "シンクロ無し"},
        {"ListOffsetA", "3"},
        {"ListOffsetB", "2"},
        {"ListisShiny", "1"},
        {"ListTID", "34132"},
        {"ListSID", "20589"},
        {"ListNatureFilter", "指定無し"}},
       engine::NoSyncListFileName(2)},
      {"roaming, hidden power and gender value",
       {{"SearchDelayMin", "600"},
        {"SearchDelayMax", "600"},
        {"SearchFrameMax", "30"},
        {"ListType", "徘徊"},
        {"ListOffsetB", "5"},
        {"ListNatureFilter", "指定無し"},
        {"ListHiddenTypeFilter", "こおり"},
        {"ListHiddenValueFilter", "70"},
        {"ListGenderFilter", "30"}},
       engine::RoamingListFileName(5)},
  };
  // These two searches cover one delay and few frames; minimums of 0 for all six IVs leave the
  // other filters to decide.
  searches[1].settings.insert(searches[1].settings.end(), ivs0.begin(), ivs0.end());
  searches[2].settings.insert(searches[2].settings.end(), ivs0.begin(), ivs0.end());
  for (const Search& search : searches) {
    SCOPED_TRACE(search.what);
    // Files of the search before must go, or an old list or filter file could satisfy the checks
    // below.
    EmptyFolder();
    HeadlessForm form;
    // The year is fixed because the seed check at the end of this loop counts on 2026 - 2000 = 26.
    form.SetText("SearchYear", "2026");
    Apply(form, search.settings);
    form.Click("TargetSearchButton");
    ASSERT_TRUE(form.Boxes().empty());
    const std::vector<std::string> rows = FileLines(kFile);
    // The header and at least five rows; with the header alone, the loops below would check
    // nothing.
    ASSERT_GE(rows.size(), 1u + 5u) << "the search finds rows";
    EXPECT_EQ(LinesFault(Slurp(kFile)), "");
    fs::rename(kFile, "search.csv");
    for (size_t i = 1; i < rows.size(); ++i) {
      const std::string& row = rows[i];
      SCOPED_TRACE(row);
      // Finds the third comma, the innermost find running first. In a row starting
      // "AB020272,2,600,17," it is at index 14, so rest starts at "17," and stoi, which stops at
      // the comma, gives frame 17.
      const size_t third = row.find(',', row.find(',', row.find(',') + 1) + 1);
      const std::string seed = row.substr(0, 8), rest = row.substr(third + 1);
      const int frame = std::stoi(rest);
      HeadlessForm step2;
      Apply(step2, search.settings);
      step2.Preset("ListSeed", "0x" + seed);
      // Frames count from 0, so a list needs at least frame + 1 rows to reach this one. The
      // remainder adds 0, 1 or 2: for frame 17 the count is 18, 19 or 20, and with 18 the wanted
      // row is the last.
      step2.Preset("ListCount", std::to_string(frame + 1 + static_cast<int>(i % 3)));
      step2.Click("Button16");
      const std::vector<std::string> list = FileLines(search.list);
      ASSERT_GT(list.size(), static_cast<size_t>(frame + 1));
      // The header has index 0 and frame 0 has index 1, so frame 17 is at index 18.
      EXPECT_EQ(list[static_cast<size_t>(frame) + 1], rest);  // after the header
      const std::vector<std::string> kept = FileLines("フィルタ.txt");
      EXPECT_NE(std::find(kept.begin(), kept.end(), rest), kept.end());
    }
    // The seed's hour and delay columns: the seed made from them, with any top byte.
    for (size_t i = 1; i < rows.size(); ++i) {
      unsigned seed = 0;
      int hour = 0, delay = 0;
      // %8X takes at most the eight digits of the seed; the commas must match, and 3 means that
      // all three columns were read.
      ASSERT_EQ(std::sscanf(rows[i].c_str(), "%8X,%d,%d,", &seed, &hour, &delay), 3);
      // The mask drops the top byte. Hour 2 and delay 600 give 0x20000 + 26 + 600 = 0x020272. The
      // delays searched here end at 700, so the sum never carries into the hour.
      EXPECT_EQ(seed & 0xFFFFFFu, static_cast<unsigned>((hour << 16) + 26 + delay));
      EXPECT_LE(hour, 23);
    }
  }
}

TEST_F(TargetSearchForm, StopKeepsTheHeaderAndWholeRows) {
  // One frame in 32 passes, rows from many blocks; the first stops come before the first block is
  // done, the last one after several blocks.
  for (const int stopAt : {1, 3, 40}) {
    SCOPED_TRACE(stopAt);
    EmptyFolder();
    HeadlessForm form;
    form.Preset("ListNatureFilter", "指定無し");
    form.Preset("ListIVHPFilter", "31");
    int polls = 0;
    // The counter keeps growing, so once a stop has been asked for, each later question gets the
    // same answer.
    form.stopRequested = [&] { return ++polls >= stopAt; };
    form.Click("TargetSearchButton");
    const std::vector<std::string> memo = form.MemoLines("SeedMemo");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back(), kStopped);
    // The count of rows found belongs to a finished search; a stopped one must not show it beside
    // its own closing line.
    for (const std::string& line : memo) EXPECT_EQ(line.find("件見つかりました"), std::string::npos);
    const std::string bytes = Slurp(kFile);
    EXPECT_EQ(LinesFault(bytes), "");
    // The bytes are compared as stored, so the expected header is first turned into code page 932
    // with CR LF line ends. Position 0 makes this a prefix test.
    EXPECT_EQ(
        bytes.rfind(rng::ToCp932Crlf("初期seed,時,遅延,回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n"),
                    0),
        0u);
    EXPECT_TRUE(form.Boxes().empty());
    // Only the stop at the 40th question is late enough to promise rows; for 1 and 3 a file with
    // just the header is accepted.
    if (stopAt > 20) {
      EXPECT_GT(FileLines(kFile).size(), 4096u);
    }
  }
}

TEST_F(TargetSearchForm, FileThatCannotBeCreatedOrWritten) {
  testing_support::ExpectFileFailures("target-search", "TargetSearchButton", kFile, "SeedMemo", "件見つかりました");
}

TEST_F(TargetSearchForm, CommandLinePrintsTheMemoAndWritesTheFile) {
  const CliResult r =
      Cli({"target-search", "--set", "SearchYear=2026", "--set", "SearchDelayMin=600", "--set", "SearchDelayMax=600",
           "--set", "SearchFrameMax=10", "--set", "ListIVHPFilter=31", "--set", "ListIVAgiFilter=31"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> rows = FileLines(kFile);
  ASSERT_GT(rows.size(), 1u);
  std::string want;
  // The header is in the file but not in the printed memo, so the loop starts at 1 and the count
  // in the closing line is one less than the number of lines: a file of 5 lines reports 4.
  for (size_t i = 1; i < rows.size(); ++i) want += rows[i] + "\n";
  want += "初期seed検索終了。" + std::to_string(rows.size() - 1) +
          "件見つかりました。結果は初期seed検索.csvに出力されました。\n";
  EXPECT_EQ(r.out, want);
}

}  // namespace
}  // namespace app
