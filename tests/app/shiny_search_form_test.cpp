/*
 * Clicks the buttons of a headless form and compares the CSV files, message boxes and memo lines
 * that follow with expected ones. The expected file bytes come from running the engine's walks
 * straight into a memory buffer with a hand-built filter, so the tests check how fields become
 * IDs, a filter and a file, and take the walk's own results as given. Handlers and presets must be
 * set before Click, because the search has run to its end when Click returns. The output names are
 * relative, so the fixture's separate folder keeps one test's files away from the next.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"
#include "app/headless_form.h"
#include "searches/shiny_search.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One text serves both fields: a bad TID and a bad SID give the same box, so it does not tell
// which of the two was refused.
constexpr std::string_view kBadIds = "IDと裏IDは0から65535までの数を入力してください";
constexpr std::string_view kShinyDone = "色違い性格値個体値計算処理終了。結果はout.csvに出力されました。";
constexpr std::string_view kRestrictedDone = "Restricted検索処理終了。結果はRestricted.csvに出力されました。";
constexpr std::string_view kRestrictedConfirm =
    "Restricted個体値検索処理を開始します\n表示設定は上の色違いの物を流用しますが、パターンは○○ GBA "
    "Eventの物しか出てきません（初期状態ではチェックが入ってないのでチェックを入れてください）\n"
    "少し時間がかかりますが処理を開始しますか？";
// These lines come after the confirmation and after the file was begun: when the file cannot be
// created, or its header cannot be written, the tests below expect none of them.
const std::vector<std::string> kShinyStart = {
    "処理結果はout.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください",
    "処理中・・・終わるときは強制終了してください。", "約0%完了"};
const std::vector<std::string> kRestrictedStart = {
    "処理結果はRestricted.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください",
    "処理中・・・終わるときは強制終了してください。", "約0%完了"};

// Its calls report success each time, so a walk given this output never takes its failure path and
// the expected bytes are those of a complete run.
struct StringOut : rng::OutputFile {
  std::string bytes;
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  bool Flush() override { return true; }
  bool Close() override { return true; }
};
struct NoLines : rng::LineSink {
  void Line(std::string_view) override {}
};

// The file a walk writes, header included.
template <class Walk>
std::string WalkFile(Walk walk) {
  StringOut out;
  NoLines memo;
  rng::Progress progress;
  // Must be set before the walk: Write appends, so the rows land behind the header, as in the
  // form's file.
  out.bytes = engine::ShinyCsvHeader();
  walk(out, memo, progress);
  return out.bytes;
}

// The file the engine writes for a filter.
std::string Expected(const rng::strShinyFilter& f, uint16_t tid, uint16_t sid, uint32_t lastHigh = 0xFFFF) {
  // A smaller lastHigh gives the file of an interrupted run: 2999 ends the walk after that high
  // half, while the default 0xFFFF covers all of them.
  return WalkFile([&](StringOut& out, NoLines& memo, rng::Progress& progress) {
    engine::ShinyWalk(tid, sid, f, out, memo, progress, 1, lastHigh);
  });
}
std::string ExpectedRestricted(const rng::strShinyFilter& f) {
  return WalkFile([&](StringOut& out, NoLines& memo, rng::Progress& progress) {
    engine::RestrictedWalk(f, out, memo, progress);
  });
}

// Mirrors the filter that an untouched form produces; a test presets some fields and changes the
// same members here. The IV minimums stand in the order HP, Atk, Def, Agi, SAtk, SDef. The index
// into patternOn is the number in the ShinyCheck name, so ShinyCheck1 to ShinyCheck3 start ticked
// and entry 0 belongs to no box.
rng::strShinyFilter StartUpFilter() {
  rng::strShinyFilter f;
  f.natureText = "ようき";
  f.abilityText = "指定無し";
  f.hiddenPowerType = "指定無し";
  f.ivMin = {16, 16, 16, 16, 16, 16};
  f.patternOn = {false, true, true, true, false, false, false, false, false};
  return f;
}

// Binary mode keeps the line ends as they are on disk for the byte comparison. A file that does
// not exist reads as an empty string, which differs from an expected file because that holds at
// least the header.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every test runs in a fresh directory of its own, which it leaves removed.
class ShinySearchForm : public testing_support::InTempFolder {
 protected:
  void SetUp() override {
    InTempFolder::SetUp();
    // Lines are caught as they are appended because a finished search leaves just its closing line
    // in the memo: MemoLines then holds one line where shown_ holds more than fifty.
    form_.onMemoAppend = [this](std::string_view, std::string_view line) { shown_.emplace_back(line); };
  }

  HeadlessForm form_;
  std::vector<std::string> shown_;  // memo lines in the order they were appended
};

TEST_F(ShinySearchForm, StartUpSettingsWriteEveryLineWithProgress) {
  std::vector<std::pair<uint64_t, uint64_t>> progress;
  form_.onProgress = [&](uint64_t done, uint64_t total) { progress.emplace_back(done, total); };
  form_.Click("Button5");
  // No onConfirm is set, and the search goes on as if OK had been pressed; the question is still
  // recorded among the boxes.
  EXPECT_EQ(form_.Boxes(), std::vector<std::string>{
                               "ID:34132 裏ID:20589で処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？"});
  EXPECT_EQ(ReadFile("out.csv"), Expected(StartUpFilter(), 34132, 20589));
  // Three opening lines, one line per 2 percent from 2 to 98 (98 / 2 = 49) and the closing line
  // make 53. The 98% line is therefore at index 3 + 48 = 51.
  ASSERT_EQ(shown_.size(), 3u + 49u + 1u);
  EXPECT_EQ(std::vector<std::string>(shown_.begin(), shown_.begin() + 3), kShinyStart);
  EXPECT_EQ(shown_[3], "約2%完了");
  EXPECT_EQ(shown_[51], "約98%完了");
  EXPECT_EQ(form_.MemoLines("CheckMemo"), std::vector<std::string>{std::string(kShinyDone)});
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), std::make_pair(uint64_t{65535}, uint64_t{65535}));
}

TEST_F(ShinySearchForm, ReadsEveryFieldIntoItsPlace) {
  // Both hexadecimal spellings are read: 0x100 is 256 here, and $10 in the gender field below is
  // 16.
  form_.Preset("TIDEdit", "0x100");
  form_.Preset("SIDEdit", "7");
  form_.Preset("ShinyNatureFilter", "むじゃき");
  form_.Preset("ShinyAbilityFilter", "特性１");
  form_.Preset("ShinyGenderFilter", "$10");
  // Six different minimums, so that a field read into another one's place gives a different filter
  // and, through it, a different expected file.
  form_.Preset("ShinyIVHPFilter", "1");
  form_.Preset("ShinyIVAtkFilter", "3");
  form_.Preset("ShinyIVDefFilter", "6");
  form_.Preset("ShinyIVAgiFilter", "10");
  form_.Preset("ShinyIVSAtkFilter", "15");
  form_.Preset("ShinyIVSDefFilter", "21");
  form_.Preset("ShinyIVHiddenPowerTypeFilter", "指定無し");
  form_.Preset("ShinyIVHiddenPowerValueFilter", "40");
  // Box 1 goes off, 4 and 5 go on, and 2 and 3 keep their start-up ticks, which gives entries 2 to
  // 5 of patternOn below.
  form_.PresetChecked("ShinyCheck1", false);
  form_.PresetChecked("ShinyCheck4", true);
  form_.PresetChecked("ShinyCheck5", true);
  form_.Click("Button5");
  rng::strShinyFilter f = StartUpFilter();
  f.natureText = "むじゃき";
  f.abilityText = "特性１";
  f.gender = 16;
  f.ivMin = {1, 3, 6, 10, 15, 21};
  f.hiddenPowerMin = 40;
  f.patternOn = {false, false, true, true, true, true, false, false, false};
  const std::string want = Expected(f, 0x100, 7);
  // Without a row in the expected file the comparison would prove little, since different filters
  // can all end in the bare header.
  EXPECT_GT(want.size(), engine::ShinyCsvHeader().size());
  EXPECT_EQ(ReadFile("out.csv"), want);
}

TEST_F(ShinySearchForm, FieldsThatHoldNoNumberTakeTheirDefaults) {
  // Unreadable IDs become 1, while the unreadable filter fields fall back to values that give the
  // same file as the start-up filter. No error is raised for any of them, hence the empty Errors
  // at the end.
  form_.Preset("TIDEdit", "abc");
  form_.Preset("SIDEdit", "");
  form_.Preset("ShinyGenderFilter", "x");
  form_.Preset("ShinyIVHPFilter", "1.5");
  form_.Preset("ShinyIVHiddenPowerValueFilter", " ");
  form_.Click("Button5");
  ASSERT_FALSE(form_.Boxes().empty());
  // rfind with position 0 can match at the very start only, so this is a prefix test. The IDs are
  // padded to five digits.
  EXPECT_EQ(form_.Boxes()[0].rfind("ID:00001 裏ID:00001で処理を開始します。", 0), 0u);
  EXPECT_EQ(ReadFile("out.csv"), Expected(StartUpFilter(), 1, 1));
  EXPECT_TRUE(form_.Errors().empty());
}

TEST_F(ShinySearchForm, MinusOneIsStoredAs255) {
  form_.Preset("ShinyIVSDefFilter", "-1");  // 255: no IV reaches it
  form_.Click("Button5");
  // IVs end at 31, so a minimum of 255 lets no row through. An empty result is still a finished
  // search: the header is written and the closing line shown.
  EXPECT_EQ(ReadFile("out.csv"), engine::ShinyCsvHeader());
  EXPECT_EQ(form_.MemoLines("CheckMemo"), std::vector<std::string>{std::string(kShinyDone)});

  form_.Preset("ShinyIVSDefFilter", "16");
  // With every nature let through, the single gender value 255 still leaves rows to compare, as
  // the size check below confirms.
  form_.Preset("ShinyNatureFilter", "指定無し");
  form_.Preset("ShinyGenderFilter", "-1");  // 255: only gender value 255
  // The second run on the same form replaces the first file: the expected bytes hold the header
  // once.
  form_.Click("Button5");
  rng::strShinyFilter f = StartUpFilter();
  f.natureText = "指定無し";
  f.gender = 255;
  const std::string want = Expected(f, 34132, 20589);
  EXPECT_GT(want.size(), engine::ShinyCsvHeader().size());
  EXPECT_EQ(ReadFile("out.csv"), want);
}

// Nothing is created before the answer: キャンセル leaves an earlier result as it was.
TEST_F(ShinySearchForm, CancelLeavesTheEarlierFile) {
  for (const auto& [button, file] : {std::pair{"Button5", "out.csv"}, std::pair{"Button8", "Restricted.csv"}}) {
    SCOPED_TRACE(button);
    std::ofstream(file) << "an earlier result\n";
    // A new form for each button, so the counts of boxes and memo lines start afresh.
    HeadlessForm form;
    bool shown = false;
    form.onMemoAppend = [&shown](std::string_view, std::string_view) { shown = true; };
    form.onConfirm = [](std::string_view) { return false; };
    form.Click(button);
    EXPECT_EQ(ReadFile(file), "an earlier result\n");
    EXPECT_EQ(testing_support::NamesHere(), std::vector<std::string>{file});
    EXPECT_FALSE(shown);
    // The start-up line is still the memo's only content, so a declined question has not touched
    // the memo either.
    EXPECT_EQ(form.MemoLines("CheckMemo"), std::vector<std::string>{"pkmファイルを放り込むとチェックします"});
    EXPECT_EQ(form.Boxes().size(), 1u);
    // The next turn expects its own file to be the only name in the folder.
    fs::remove(file);
  }
}

TEST_F(ShinySearchForm, IdsOutsideTheirRangeStopBeforeTheFile) {
  // Each pair has one ID just outside 0 to 65535, except the last: 0x80000000 is 2^31, one more
  // than a signed 32-bit integer holds, and it must end in the same box.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"65536", "0"}, {"-1", "0"}, {"0", "65536"}, {"0", "-1"}, {"0x80000000", "0"}};
  for (const auto& [tid, sid] : bad) {
    HeadlessForm form;
    form.Preset("TIDEdit", tid);
    form.Preset("SIDEdit", sid);
    form.Click("Button5");
    // Comparing the whole list shows that the range check comes before the confirmation: the
    // question is never asked for a bad ID.
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{std::string(kBadIds)}) << tid << " " << sid;
    EXPECT_FALSE(fs::exists("out.csv"));
    EXPECT_EQ(form.MemoLines("CheckMemo").size(), 1u);
  }
  // The ends of the range are IDs.
  form_.Preset("TIDEdit", "65535");
  form_.Preset("SIDEdit", "0");
  // Declining is enough here: the question appears only after the IDs have passed their check, and
  // the long walk is spared.
  form_.onConfirm = [](std::string_view) { return false; };
  form_.Click("Button5");
  ASSERT_EQ(form_.Boxes().size(), 1u);
  EXPECT_EQ(form_.Boxes()[0].rfind("ID:65535 裏ID:00000で", 0), 0u);
}

TEST_F(ShinySearchForm, FileThatCannotBeCreated) {
  // A folder that already has the output's name keeps a file of that name from being created.
  fs::create_directory("out.csv");
  fs::create_directory("Restricted.csv");
  form_.Click("Button5");
  form_.Click("Button8");
  // Each asks first, then says which file it could not create.
  ASSERT_EQ(form_.Boxes().size(), 4u);
  EXPECT_EQ(form_.Boxes()[0].rfind("ID:34132 裏ID:20589で", 0), 0u);
  EXPECT_EQ(form_.Boxes()[1], testing_support::CannotCreateBox("out.csv", testing_support::kFolderInTheWay));
  EXPECT_EQ(form_.Boxes()[2], kRestrictedConfirm);
  EXPECT_EQ(form_.Boxes()[3], testing_support::CannotCreateBox("Restricted.csv", testing_support::kFolderInTheWay));
  EXPECT_TRUE(shown_.empty());
  EXPECT_TRUE(form_.Errors().empty());
}

TEST_F(ShinySearchForm, FullDiskIsReportedNotCalledDone) {
  {
    // The limit lasts as long as this object, so the closing brace lifts it before the checks run.
    const testing_support::FileSizeLimit limit(10);  // not even the header
    form_.Click("Button5");
    form_.Click("Button8");
  }
  ASSERT_EQ(form_.Boxes().size(), 4u);
  EXPECT_EQ(form_.Boxes()[1], testing_support::WriteFailedBox("out.csv"));
  EXPECT_EQ(form_.Boxes()[2], kRestrictedConfirm);
  EXPECT_EQ(form_.Boxes()[3], testing_support::WriteFailedBox("Restricted.csv"));
  EXPECT_TRUE(shown_.empty());
  // Neither output may remain, not even as a short piece of a header.
  EXPECT_EQ(testing_support::NamesHere(), std::vector<std::string>{});
}

TEST_F(ShinySearchForm, WriteFailureInTheMiddleOfTheWalk) {
  // A file size limit makes writes fail once the file reaches 1 MiB; an earlier result stays.
  std::ofstream("out.csv") << "an earlier result\n";
  std::optional<testing_support::FileSizeLimit> limit(1 << 20);
  // Any nature, IV minimums of 0 and all eight patterns let enough rows through to pass 1 MiB (1
  // << 20 = 1048576 bytes) well before the walk ends.
  form_.Preset("ShinyNatureFilter", "指定無し");
  for (const char* iv : {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter",
                         "ShinyIVSAtkFilter", "ShinyIVSDefFilter"})
    form_.Preset(iv, "0");
  form_.Click("Button2");
  form_.Click("Button5");
  limit.reset();
  EXPECT_EQ(form_.Boxes().back(), testing_support::WriteFailedBox("out.csv"));
  // The opening lines show that the header went through, and fewer than 52 lines in all show that
  // the failure came before the 98% line.
  ASSERT_GE(shown_.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(shown_.begin(), shown_.begin() + 3), kShinyStart);
  EXPECT_LT(shown_.size(), 3u + 49u);
  for (const std::string& line : form_.MemoLines("CheckMemo")) EXPECT_NE(line, kShinyDone);
  // The rows written before the failure must neither replace the earlier result nor stay behind
  // under another name.
  EXPECT_EQ(ReadFile("out.csv"), "an earlier result\n");
  EXPECT_EQ(testing_support::NamesHere(), std::vector<std::string>{"out.csv"});
}

TEST_F(ShinySearchForm, StopKeepsWhatWasWritten) {
  int polls = 0;
  form_.stopRequested = [&] { return ++polls >= 3000; };  // the walk asks once per high half
  form_.Click("Button5");
  // The 3000th question is the first one answered with a stop, so the high halves up to 2999 are
  // complete and their rows are kept.
  EXPECT_EQ(ReadFile("out.csv"), Expected(StartUpFilter(), 34132, 20589, 2999));
  // 2999 of 65535 is about 4.6 percent, so just the 2% and 4% lines appear between the three
  // opening lines and the closing one.
  ASSERT_EQ(shown_.size(), 3u + 2u + 1u);
  EXPECT_EQ(shown_[4], "約4%完了");
  EXPECT_EQ(shown_.back(), "処理を中断しました。");
  EXPECT_EQ(form_.MemoLines("CheckMemo").back(), "処理を中断しました。");

  HeadlessForm restricted;
  // Stopping at the first question leaves a file with the header and no rows.
  restricted.stopRequested = [] { return true; };
  restricted.Click("Button8");
  EXPECT_EQ(ReadFile("Restricted.csv"), engine::ShinyCsvHeader());
  std::vector<std::string> want = kRestrictedStart;
  // Unlike a finished search, a stopped one keeps the earlier memo lines, the start-up line
  // included.
  want.insert(want.begin(), "pkmファイルを放り込むとチェックします");
  want.push_back("処理を中断しました。");
  EXPECT_EQ(restricted.MemoLines("CheckMemo"), want);
}

TEST_F(ShinySearchForm, AllTicksTheEightBoxesAndNeverUnticks) {
  form_.Click("Button2");
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(form_.Checked("ShinyCheck" + std::to_string(i))) << i;
  // The second press finds all eight boxes ticked; a button that toggled them would clear them
  // here.
  form_.Click("Button2");
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(form_.Checked("ShinyCheck" + std::to_string(i))) << i;
}

TEST_F(ShinySearchForm, CautionBox) {
  form_.Click("Button6");
  EXPECT_EQ(form_.Boxes(),
            std::vector<std::string>{
                "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
                "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
                "性別値や特性を指定するとさらに速くなります"});
}

TEST_F(ShinySearchForm, RestrictedWithTheDefaultBoxesWritesTheHeaderOnly) {
  form_.Click("Button8");
  EXPECT_EQ(form_.Boxes(), std::vector<std::string>{std::string(kRestrictedConfirm)});
  // The start-up ticks are boxes 1 to 3, and this search heeds only 4, 7 and 8, so nothing passes.
  EXPECT_EQ(ReadFile("Restricted.csv"), engine::ShinyCsvHeader());
  // The progress lines run from 2 to 94 percent in steps of 2, which makes 47; the last is at
  // index 3 + 46 = 49.
  ASSERT_EQ(shown_.size(), 3u + 47u + 1u);
  EXPECT_EQ(std::vector<std::string>(shown_.begin(), shown_.begin() + 3), kRestrictedStart);
  EXPECT_EQ(shown_[3], "Restrict PID検索中... 約2%完了");
  EXPECT_EQ(shown_[49], "Restrict PID検索中... 約94%完了");
  EXPECT_EQ(form_.MemoLines("CheckMemo"), std::vector<std::string>{std::string(kRestrictedDone)});
}

TEST_F(ShinySearchForm, RestrictedTakesOnlyTheEventSwitches) {
  form_.Click("Button2");  // all eight ticked; 1, 2, 3, 5 and 6 do not count here
  form_.Preset("ShinyNatureFilter", "指定無し");
  form_.Click("Button8");
  rng::strShinyFilter f = StartUpFilter();
  f.natureText = "指定無し";
  // Entries 4, 7 and 8 are on; the start-up entries 1 to 3 are off although their boxes are
  // ticked.
  f.patternOn = {false, false, false, false, true, false, false, true, true};
  const std::string want = ExpectedRestricted(f);
  EXPECT_GT(want.size(), engine::ShinyCsvHeader().size());
  EXPECT_EQ(ReadFile("Restricted.csv"), want);
}

using testing_support::Cli;
using testing_support::CliResult;

TEST_F(ShinySearchForm, CommandLine) {
  CliResult r = Cli({"restricted-search", "--yes", "--check", "ShinyCheck7"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Restrict PID検索中... 約94%完了\n"), std::string::npos);
  // Cuts off the closing text and its newline from the end of the output, so nothing may be
  // printed after it.
  EXPECT_EQ(r.out.substr(r.out.size() - kRestrictedDone.size() - 1), std::string(kRestrictedDone) + "\n");
  EXPECT_GT(fs::file_size("Restricted.csv"), engine::ShinyCsvHeader().size());

  r = Cli({"shiny-search"}, "n\n");  // the confirmation answered "キャンセル"
  // Declining counts as success: exit code 0, the question on stderr and nothing on stdout.
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("ID:34132 裏ID:20589で処理を開始します。"), std::string::npos);
  EXPECT_FALSE(fs::exists("out.csv"));

  r = Cli({"shiny-search", "--yes", "--set", "SIDEdit=70000"});
  EXPECT_EQ(r.code, 1);
  // The box's text is all that stderr holds, so the ID check stopped the tool before any question,
  // and the exit code is 1.
  EXPECT_EQ(r.err, std::string(kBadIds) + "\n");
}

}  // namespace
}  // namespace app
