// The "gba" tab on the headless form: the list's file and memo, the search's rows against the
// list of the same seed, Stop, a file that cannot be created, the clock and ID tools, and every box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Slurp;
using Settings = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Every test here names its files by relative path, so the CSV files are written to and read from
// the folder the base class provides.
class GbaTab : public testing_support::InTempFolder {};

// Presets are made in list order, so a field set again after this call takes the later text; the
// search test relies on that to put in a row's seed. Combo items are chosen here by their Japanese
// text.
void Apply(HeadlessForm& form, const Settings& settings) {
  for (const auto& [name, text] : settings) form.Preset(name, text);
}

// Only frame 0 has the nature asked for, so the memo gets that one row and the count line, while
// the file gets the header and all three rows. The filter therefore decides what is shown, not
// what is written.
TEST_F(GbaTab, TheListWritesEveryFrameAndTheMemoThoseThatPass) {
  HeadlessForm form;
  Apply(form, {{"GbaSeed", "0x1C71C71C"}, {"GbaCount", "3"}, {"GbaNatureFilter", "れいせい"}});
  form.Click("GbaListButton");
  const std::string header = "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い";
  const std::string first = "0,○,3,5,3C5ACFFA,れいせい,1,250,♂,12,31,4,27,8,20,いわ,41,-";
  EXPECT_EQ(form.MemoLines("GbaMemo"), (Lines{first, "GBAリスト.csvに3行を出力しました。フィルタを通ったのは1行です。"}));
  // The comparison is of raw bytes, so it also holds the file to CP932 and CR LF line ends.
  EXPECT_EQ(Slurp("GBAリスト.csv"),
            rng::ToCp932Crlf(header + "\n" + first + "\n" + "1,○,6,5,058DB44F,ひかえめ,2,79,♀,10,18,15,7,0,29,ゴースト,44,-\n" +
                             "2,○,4,5,3A506B73,ひかえめ,2,115,♀,22,4,26,30,15,17,みず,63,-\n"));
  EXPECT_TRUE(form.Boxes().empty());
}

// Two tools must agree here: each row the search finds is looked up again with the list tool,
// under the same settings and the row's own seed.
TEST_F(GbaTab, EverySearchRowIsTheListsRowOfItsSeedAndFrame) {
  HeadlessForm form;
  const Settings settings = {{"GbaGame", "ルビー・サファイア"}, {"GbaKind", "なみのり"}, {"GbaMethod", "4"},
                             {"GbaLevelMin", "20"},           {"GbaLevelMax", "35"},     {"GbaTID", "12345"},
                             {"GbaSID", "54321"},             {"GbaHPMin", "28"},        {"GbaAtkMin", "28"},
                             {"GbaDefMin", "28"},             {"GbaSAtkMin", "28"},      {"GbaSpeMin", "28"},
                             {"GbaSeedMin", "0x5A0"},         {"GbaSeedMax", "0x6A0"},   {"GbaFrameMax", "3000"}};
  Apply(form, settings);
  form.Click("GbaSearchButton");
  const Lines memo = form.MemoLines("GbaMemo");
  ASSERT_GE(memo.size(), 3u);
  // The memo holds the header, the rows and this end line, so the number found is its size less 2.
  // The check for at least 3 lines above makes sure that there is a row to compare.
  EXPECT_EQ(memo.back(), "seed検索終了。" + std::to_string(memo.size() - 2) +
                             "件見つかりました。結果はGBAseed検索.csvに出力されました。");
  const std::string file = rng::FromCp932(Slurp("GBAseed検索.csv"));
  const std::string header =
      "seed,回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い";
  EXPECT_EQ(file.substr(0, file.find('\r')), header);
  EXPECT_EQ(memo.front(), header);  // the memo starts with the file's header
  // Each row again from the list of its seed.
  for (size_t i = 1; i + 1 < memo.size(); ++i) {
    const std::string& row = memo[i];
    // A row starts with four hexadecimal digits and a comma, so the frame begins at index 5, and
    // stoul stops at the next comma: "5169,5654,○" gives 5654.
    const unsigned frame = std::stoul(row.substr(5));
    HeadlessForm list;
    Apply(list, settings);
    list.Preset("GbaSeed", row.substr(0, 4));  // the seed as the row prints it
    // Frames count from 0, so frame + 1 rows make the wanted frame the last one listed.
    list.Preset("GbaCount", std::to_string(frame + 1));
    list.Click("GbaListButton");
    const Lines shown = list.MemoLines("GbaMemo");
    ASSERT_GE(shown.size(), 2u) << row;
    // The memo's last line is the count, and the line before it is the last row that passed. As
    // the list ends at the wanted frame and has the same filters, that must be the search's row
    // without its seed column.
    EXPECT_EQ(shown[shown.size() - 2], row.substr(5)) << row;
  }
}

TEST_F(GbaTab, StopKeepsWholeLinesAndAFileThatCannotBeCreatedIsSaid) {
  for (const std::string button : {"GbaListButton", "GbaSearchButton"}) {
    HeadlessForm form;
    // These are the largest values the two fields accept, which leaves the run plenty of work when
    // the stop comes.
    Apply(form, {{"GbaCount", "1000000"}, {"GbaFrameMax", "1000000000"}});
    int polls = 0;
    // The first three polls answer no and the fourth answers yes, so the run is under way when it
    // is stopped.
    form.stopRequested = [&polls] { return ++polls > 3; };
    form.Click(button);
    EXPECT_EQ(form.MemoLines("GbaMemo").back(), "処理を中断しました。") << button;
    const std::string bytes = Slurp(button == "GbaListButton" ? "GBAリスト.csv" : "GBAseed検索.csv");
    EXPECT_EQ(testing_support::LinesFault(bytes), "") << button;
  }
  // The stopped list left its file behind. It has to go before a folder can take the same name,
  // and that folder is what makes creating the file fail.
  std::filesystem::remove("GBAリスト.csv");
  std::filesystem::create_directory("GBAリスト.csv");
  HeadlessForm form;
  form.Click("GbaListButton");
  EXPECT_EQ(form.Boxes(), (Lines{testing_support::CannotCreateBox("GBAリスト.csv", testing_support::kFolderInTheWay)}));
}

TEST_F(GbaTab, ClockAndIdTools) {
  struct Case {
    std::string button;
    Settings settings;
    Lines memo;
  };
  // The last frame is included: the Ruby/Sapphire case with GbaIdFrameMax 1 and no wanted ID lists
  // frames 0 and 1, hence two matches. The clock-times case has an empty memo because it is
  // checked by a round trip below.
  const std::vector<Case> cases = {
      {"RsSeedButton", {{"GbaYear", "2000"}, {"GbaMonth", "3"}, {"GbaDay", "30"}, {"GbaHour", "18"}, {"GbaMinute", "22"}},
       {"seed 0000"}},
      {"RsSeedButton", {{"GbaYear", "2000"}, {"GbaMonth", "1"}, {"GbaDay", "1"}, {"GbaHour", "0"}, {"GbaMinute", "0"}},
       {"seed 05A0"}},
      {"RsSeedTimesButton", {{"GbaSeedOfClock", "0x4B61"}, {"GbaYear", "2001"}}, {}},
      {"GbaIdsButton", {{"GbaTID", "0"}, {"GbaIdFrameMax", "2"}, {"GbaIdWantSID", "21105"}},
       {"回数,ID,裏ID", "2,00000,21105", "一致 1件"}},
      {"GbaIdsButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaIdSeed", "0"}, {"GbaIdFrameMax", "1"}},
       {"回数,ID,裏ID", "0,59774,00000", "1,21105,59774", "一致 2件"}},
  };
  for (const Case& c : cases) {
    HeadlessForm form;
    Apply(form, c.settings);
    form.Click(c.button);
    EXPECT_TRUE(form.Boxes().empty()) << c.button;
    if (c.button == "RsSeedTimesButton") {
      // Every time listed gives the seed back.
      const Lines memo = form.MemoLines("GbaMemo");
      // At least one time and the count line must be there, otherwise the loop below would check
      // nothing.
      ASSERT_GE(memo.size(), 2u);
      EXPECT_EQ(memo.back(), std::to_string(memo.size() - 1) + "件");
      // The loop leaves out the count line. The offsets fit lines such as "2005/01/09 12:51": year
      // at 0, month at 5, day at 8, hour at 11 and minute at 14.
      for (size_t i = 0; i + 1 < memo.size(); ++i) {
        HeadlessForm back;
        back.Preset("GbaYear", memo[i].substr(0, 4));
        back.Preset("GbaMonth", memo[i].substr(5, 2));
        back.Preset("GbaDay", memo[i].substr(8, 2));
        back.Preset("GbaHour", memo[i].substr(11, 2));
        back.Preset("GbaMinute", memo[i].substr(14, 2));
        back.Click("RsSeedButton");
        EXPECT_EQ(back.MemoLines("GbaMemo"), (Lines{"seed 4B61"})) << memo[i];
      }
    } else {
      EXPECT_EQ(form.MemoLines("GbaMemo"), c.memo) << c.button;
    }
  }
}

TEST_F(GbaTab, BadInputShowsItsBoxAndWritesNothing) {
  struct Case {
    std::string button;
    Settings settings;
    std::string box;
  };
  const std::string level = "レベルは1から100までの範囲で、最小が最大以下になるように入力してください";
  const std::string seeds = "seedは0からFFFFまでの16進数で、最小が最大以下になるように入力してください";
  const std::string seed16 = "seedは0からFFFFまでの16進数を入力してください";
  // Many values lie just past a limit, such as 101, 65536 or 0x10000, so a limit moved by one
  // shows up. A blank seed, even one full-width space, gets the range box, while text that is not
  // hexadecimal, such as "G" or "-1", gets the conversion message. 2001 was no leap year, so
  // February 29 is refused.
  const std::vector<Case> cases = {
      {"GbaListButton", {{"GbaLevelMin", "0"}}, level},
      {"GbaListButton", {{"GbaLevelMin", "9"}, {"GbaLevelMax", "8"}}, level},
      {"GbaListButton", {{"GbaKind", "いわくだき"}, {"GbaRockRate", "101"}}, "いわくだきの確率は0から100までの数を入力してください"},
      {"GbaListButton", {{"GbaKind", "ボロいつりざお"}, {"GbaSlots", "2"}},
       "スロットは0から1までの番号を空白かカンマで区切って入力してください"},
      {"GbaListButton", {{"GbaCount", "0"}}, "行数は1から1000000までの数を入力してください"},
      {"GbaListButton", {{"GbaGame", ""}}, "ゲームを1つ選んでください"},
      {"GbaListButton", {{"GbaTID", "65536"}}, "IDと裏IDは0から65535までの数を入力してください"},
      {"GbaSearchButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaSeedMin", "5"}, {"GbaSeedMax", "4"}}, seeds},
      {"GbaSearchButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaSeedMax", "0x10000"}}, seeds},
      {"GbaSearchButton", {{"GbaFrameMax", "1000000001"}}, "フレームは0から1000000000までの数を入力してください"},
      {"RsSeedButton", {{"GbaYear", "2001"}, {"GbaMonth", "2"}, {"GbaDay", "29"}, {"GbaHour", "0"}, {"GbaMinute", "0"}},
       "日時が正しくありません"},
      {"RsSeedTimesButton", {{"GbaSeedOfClock", "10000"}, {"GbaYear", "2001"}}, seed16},
      {"RsSeedTimesButton", {{"GbaSeedOfClock", ""}, {"GbaYear", "2001"}}, seed16},
      {"GbaIdsButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaIdSeed", "10000"}}, seed16},
      {"GbaIdsButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaIdSeed", "-1"}}, "'-1' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）."},
      {"GbaSearchButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaSeedMin", "　"}}, seeds},
      {"GbaSearchButton", {{"GbaGame", "ルビー・サファイア"}, {"GbaSeedMin", "G"}}, "'G' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）."},
      {"GbaListButton", {{"GbaLevelMin", ""}}, level},
      {"GbaListButton", {{"GbaKind", "いわくだき"}, {"GbaRockRate", " "}}, "いわくだきの確率は0から100までの数を入力してください"},
      {"GbaIdsButton", {{"GbaIdWantSID", "70000"}}, "IDと裏IDは0から65535までの数を入力してください"},
  };
  // The memo of a form on which nothing was clicked is the baseline for the tools that must leave
  // it alone.
  const Lines untouched = HeadlessForm().MemoLines("GbaMemo");
  for (const Case& c : cases) {
    HeadlessForm form;
    Apply(form, c.settings);
    form.Click(c.button);
    // The whole list is compared, so a second box after the first would fail too.
    EXPECT_EQ(form.Boxes(), (Lines{c.box})) << c.button << " " << c.settings.front().first;
    // The list and the search empty the memo first, as the other lists and searches do; the
    // clock and ID tools leave it as it was.
    const bool clears = c.button == "GbaListButton" || c.button == "GbaSearchButton";
    EXPECT_EQ(form.MemoLines("GbaMemo"), clears ? Lines{} : untouched) << c.button << " " << c.settings.front().first;
    // Input must be checked before the file is created. The cases share one folder, so a file left
    // by one of them would also fail those after it.
    EXPECT_FALSE(std::filesystem::exists("GBAリスト.csv")) << c.button;
    EXPECT_FALSE(std::filesystem::exists("GBAseed検索.csv")) << c.button;
  }
  // A field that holds no integer: the conversion error.
  HeadlessForm form;
  // Unlike the empty text above, which gets the level box, letters in this field end up in
  // Errors().
  form.Preset("GbaLevelMin", "abc");
  form.Click("GbaListButton");
  EXPECT_EQ(form.Errors().size(), 1u);
}

}  // namespace
}  // namespace app
