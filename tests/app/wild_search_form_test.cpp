/*
 * Runs the wild tab's search for initial seeds and proves its rows by feeding them back into the
 * list. A search row is a seed, an hour and a delay followed by the columns of a list row, so
 * listing that seed with the same settings must give the same text at the same frame. Further
 * tests pin down the order in which the fields are checked, what a stopped search leaves in file
 * and memo, and file failures. Unlike the list, the search also shows the file's header in the
 * memo.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/form_settings.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Apply;
using testing_support::ManualForm;
using testing_support::FileLines;
using testing_support::Settings;
using testing_support::LinesFault;
using testing_support::Slurp;

const std::string kFile = "野生seed検索.csv";
// After the first three columns this is the header of the list with typed settings; the round trip
// below depends on that.
const std::string kHeader =
    "初期seed,時,遅延,回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,"
    "色違い,持ち物,電話,ペラップ";
// The cases below step just outside these ranges: 1999 and 2100, -1 and 65536, -1 and 1000001.
const std::string kYearBox = "年は2000から2099までの数を入力してください";
const std::string kDelayBox = "遅延は0から65535までの範囲で、最小が最大以下になるように入力してください";
const std::string kFrameBox = "フレームは0から1000000までの数を入力してください";
const std::string kStopped = "処理を中断しました。";

class WildSearchForm : public testing_support::InTempFolder {};

// The search's own fields, each checked right after it is read, before the tab's settings; a
// bad setting after them shows its box; none makes a file.
TEST_F(WildSearchForm, EachCheckRightAfterItsReadAndNoFile) {
  struct Case {
    const char* what;
    Settings settings;
    std::string box;
  };
  // Some cases hold two bad values, and the box must belong to the field read first: year before
  // delay, delay before frame, frame before the tab's own settings. Reading all fields before
  // checking them would change which box appears.
  const std::vector<Case> cases = {
      {"year below", {{"WildSearchYear", "1999"}, {"WildSearchDelayMin", "-1"}}, kYearBox},
      {"year above", {{"WildSearchYear", "2100"}}, kYearBox},
      {"least delay negative", {{"WildSearchDelayMin", "-1"}, {"WildSearchFrameMax", "-1"}}, kDelayBox},
      {"most delay above 65535", {{"WildSearchDelayMax", "65536"}}, kDelayBox},
      {"least above most", {{"WildSearchDelayMin", "701"}, {"WildSearchDelayMax", "700"}}, kDelayBox},
      {"frames negative", {{"WildSearchFrameMax", "-1"}, {"WildKind", "いわくだき"}}, kFrameBox},
      {"frames above 1000000", {{"WildSearchFrameMax", "1000001"}}, kFrameBox},
      {"いわくだき in Platinum", {{"WildKind", "いわくだき"}}, "いわくだきはハートゴールド・ソウルシルバーでのみ選べます"},
      {"a slot beyond the kind's", {{"WildKind", "なみのり"}, {"WildSlots", "1 5"}},
       "スロットは0から4までの番号を空白かカンマで区切って入力してください"},
      {"an IV range upside down", {{"WildSpeMin", "20"}, {"WildSpeMax", "19"}},
       "個体値は0から31までの範囲で、最小が最大以下になるように入力してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ManualForm form;
    testing_support::ClickAfterAnEarlierLine(form, "WildMemo", c.settings, "WildSearchButton");
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{c.box});
    EXPECT_TRUE(form.MemoLines("WildMemo").empty());
    EXPECT_FALSE(fs::exists(kFile));
  }
  ManualForm form;
  // The year is valid, so the run gets as far as the delay; text that is no integer ends up in
  // Errors, not in a box.
  Apply(form, {{"WildSearchDelayMax", "abc"}, {"WildSearchYear", "2026"}});
  form.Click("WildSearchButton");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'abc' は整数ではありません."});
  EXPECT_FALSE(fs::exists(kFile));
}

// Each row put back into the list: its seed as WildSeed, more frames than its frame, the same
// settings. The list's row of that frame is the row after its first three columns, and it passes
// the filter (the memo shows it).
TEST_F(WildSearchForm, EveryRowIsFoundAgainInTheList) {
  // Both searches are narrow, one by high IVs and one by shininess, because each row found costs a
  // list run of its own.
  const std::vector<Settings> searches = {
      {{"WildSearchDelayMax", "700"},
       {"WildSearchFrameMax", "300"},
       {"WildNatureFilter", "ようき"},
       {"WildHPMin", "28"},
       {"WildAtkMin", "28"},
       {"WildDefMin", "28"},
       {"WildSAtkMin", "28"},
       {"WildSDefMin", "28"},
       {"WildSpeMin", "28"}},
      {{"WildSearchDelayMax", "600"},
       {"WildSearchFrameMax", "50"},
       {"WildGame", "ハートゴールド・ソウルシルバー"},
       {"WildKind", "すごいつりざお"},
       {"WildLead", "シンクロ"},
       {"WildSyncNature", "いじっぱり"},
       {"WildRate", "50"},
       {"WildTID", "34132"},
       {"WildSID", "20589"},
       {"WildShinyOnly", "1"}},
  };
  for (const Settings& search : searches) {
    EmptyFolder();
    ManualForm form;
    form.SetText("WildSearchYear", "2026");
    Apply(form, search);
    form.Click("WildSearchButton");
    ASSERT_TRUE(form.Boxes().empty());
    EXPECT_EQ(LinesFault(Slurp(kFile)), "");
    const std::vector<std::string> rows = FileLines(kFile);
    // Three rows are the least that let i % 3 below take all its values.
    ASSERT_GE(rows.size(), 1u + 3u) << "the search finds rows";
    EXPECT_EQ(rows[0], kHeader);
    // Holds while the search finds at most 1000 rows, the limit the stop test below expects of the
    // memo.
    std::vector<std::string> memo(rows.begin(), rows.end());  // the header first, as in the file
    memo.push_back("初期seed検索終了。" + std::to_string(rows.size() - 1) +
                   "件見つかりました。結果は野生seed検索.csvに出力されました。");
    EXPECT_EQ(form.MemoLines("WildMemo"), memo);
    fs::rename(kFile, "search.csv");
    for (size_t i = 1; i < rows.size(); ++i) {
      const std::string& row = rows[i];
      SCOPED_TRACE(row);
      unsigned seed = 0;
      int hour = 0, delay = 0, columns = 0;
      // %n stores how many characters were read and is not counted in the result, so 3 means seed,
      // hour and delay were found. columns is then where the fourth column starts.
      ASSERT_EQ(std::sscanf(row.c_str(), "%8X,%d,%d,%n", &seed, &hour, &delay, &columns), 3);
      // The seed holds the hour in bits 16 to 23 and the delay plus the years since 2000 below
      // them. Hour 10 and delay 700 give 0x0A0000 + 26 + 700 = 0x0A02D6. The top byte is masked
      // off and not checked.
      EXPECT_EQ(seed & 0xFFFFFFu, static_cast<unsigned>((hour << 16) + 26 + delay));  // 2026
      const std::string rest = row.substr(static_cast<size_t>(columns));
      // stoi stops at the first comma, so this is the frame number at the start of the list row.
      const int frame = std::stoi(rest);
      ManualForm list;
      Apply(list, search);
      list.Preset("WildSeed", "0x" + row.substr(0, 8));
      // frame + 1 rows are the fewest that include the frame, as frames count from 0. The added 0
      // to 2 make it the last row in some runs and an inner one in others.
      list.Preset("WildCount", std::to_string(frame + 1 + static_cast<int>(i % 3)));
      list.Click("WildListButton");
      const std::vector<std::string> listed = FileLines("野生リスト.csv");
      ASSERT_GT(listed.size(), static_cast<size_t>(frame + 1));
      EXPECT_EQ(listed[static_cast<size_t>(frame) + 1], rest);  // after the header
      const std::vector<std::string> passed = list.MemoLines("WildMemo");
      // With frames up to 300 a list has at most 303 rows, so the memo's limit cannot hide the
      // row.
      EXPECT_NE(std::find(passed.begin(), passed.end(), rest), passed.end());
    }
  }
}

TEST_F(WildSearchForm, StopKeepsTheHeaderAndWholeRows) {
  // One frame in 32 passes, rows from many blocks; the first stops come before the first block is
  // done, the last one after several blocks.
  for (const int stopAt : {1, 3, 100}) {
    SCOPED_TRACE(stopAt);
    EmptyFolder();
    ManualForm form;
    form.Preset("WildHPMin", "31");
    int polls = 0;
    // Counts the polls across the whole search and asks for the stop from number stopAt on.
    form.stopRequested = [&] { return ++polls >= stopAt; };
    form.Click("WildSearchButton");
    const std::vector<std::string> memo = form.MemoLines("WildMemo");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back(), kStopped);
    // A stopped search must not claim a finished result anywhere in the memo, not just in its last
    // line.
    for (const std::string& line : memo) EXPECT_EQ(line.find("件見つかりました"), std::string::npos);
    EXPECT_EQ(LinesFault(Slurp(kFile)), "");
    const std::vector<std::string> lines = FileLines(kFile);
    EXPECT_EQ(lines[0], kHeader);
    // With no row found yet, the memo is just the header and the stop line.
    EXPECT_EQ(memo.size(), std::min<size_t>(lines.size() - 1, 1000) + 2);  // the header, the rows, the stop
    EXPECT_TRUE(form.Boxes().empty());
    // Tested for the late stop alone: the early ones may leave nothing but the header.
    if (stopAt > 50) {
      EXPECT_GT(lines.size(), 4096u);
    }
  }
}

TEST_F(WildSearchForm, FileThatCannotBeCreatedOrWritten) {
  // The last argument is part of the closing line of a finished search, the one the round trip
  // spells out.
  testing_support::ExpectFileFailures("wild-search", "WildSearchButton", kFile, "WildMemo", "件見つかりました");
}

}  // namespace
}  // namespace app
