/*
 * Fills in the list tab of a headless form, clicks Button16 and compares the resulting files with
 * text computed separately by the oracle. A click that runs through writes the list of the chosen
 * type together with the filter file, hands the filter file to the shell, and then writes the
 * uncorrected list from the same start. The expectations on Opened(), the memos and the file names
 * pin that order, including where a stop, a bad field or a failed write cuts in. File names are
 * relative, so the tests depend on the fixture's folder being the working directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/file_failures.h"
#include "tests/support/iv_list_oracle.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using oracle::Kind;

// The rows of the chosen list that pass the filter fields; the name is the same for each list
// type, so a later click replaces it.
const std::string kFilter = "フィルタ.txt";
const std::string kUncorrected = "補正無しリスト Normal-DP.txt";
// The list a click writes with the start-up type, nature and offset. Synchronize names have a
// space before the offset ("+ 0"), while the names of the other two types have none ("+0").
const std::string kYoukiList = "シンクロ有り(13 - ようき) Normal-DP + 0.txt";
const std::string kStopped = "処理を中断しました。";

// Records, when the filter file is handed to the shell, what the filter file and the uncorrected
// list hold at that moment.
class OpenSpy : public HeadlessForm {
 public:
  // One entry per OpenFile call, in call order, so index 0 belongs to the first open.
  std::vector<std::string> filterAtOpen, uncorrectedAtOpen;
  void OpenFile(std::string_view path) override {
    // The base call comes first so that Opened() still records the path; the tests check both that
    // record and the snapshots.
    HeadlessForm::OpenFile(path);
    filterAtOpen.push_back(Slurp(kFilter));
    uncorrectedAtOpen.push_back(Slurp(kUncorrected));
  }
  // Reads the raw bytes, so the \r\n line ends stay as written. A file that does not exist gives
  // an empty string, just as an empty file does; a test that must tell the two apart also checks
  // Files().
  static std::string Slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Every test runs in a fresh folder of its own.
class IvListForm : public testing_support::InTempFolder {
 protected:
  static std::string Read(const std::string& name) { return OpenSpy::Slurp(name); }
  // Counts line ends, the header's included: a list of 20 rows gives 21.
  static long LineCount(const std::string& name) {
    const std::string text = Read(name);
    return std::count(text.begin(), text.end(), '\n');
  }
  // Directory order is unspecified, so the names are sorted here, and expected names go through
  // Sorted() before they are compared.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

constexpr uint32_t kSeed = 0x12345678u;

// The filter that an untouched form applies: the nature alone restricts the rows. Tests that leave
// the filter fields as they are compare against this one.
rng::strShinyFilter StartUpFilter() {
  rng::strShinyFilter f = oracle::AnyRow();
  f.natureText = "ようき";
  return f;
}

// Follows one complete click: the seed fields, the three files, and what was on disk at the moment
// of the open.
TEST_F(IvListForm, SynchronizeListFilterAndUncorrectedList) {
  OpenSpy form;
  form.Preset("ListSeed", "0x12345678");
  form.Preset("ListCount", "3100");
  form.Preset("ListOffsetB", "2");
  // The temporary stream closes at the end of the statement, so "old" is on disk before the click.
  // Finding it still there in the spy's snapshot shows that the open came before the uncorrected
  // list.
  std::ofstream("補正無しリスト Normal-DP.txt") << "old";
  form.Click("Button16");

  const uint32_t start = rng::PrngNext(kSeed);  // ListOffsetA 1
  char prev[16];
  // The memo shows the value one call before the seed, as eight bare hex digits; the encounter
  // seed field below carries a 0x prefix.
  std::snprintf(prev, sizeof prev, "%08X", rng::PrngPrev(kSeed));
  EXPECT_EQ(form.MemoLines("CheckMemo").back(), prev);
  char encount[16];
  std::snprintf(encount, sizeof encount, "0x%08X", start);
  EXPECT_EQ(form.Text("ListEncountSeed"), encount);
  EXPECT_TRUE(form.MemoLines("ListMemo").empty());
  EXPECT_TRUE(form.Errors().empty());

  const std::string list = "シンクロ有り(13 - ようき) Normal-DP + 2.txt";
  EXPECT_EQ(Files(), Sorted({list, kFilter, kUncorrected}));
  // The offset of 2 and nature 13 go into the Synchronize list only. The uncorrected list starts
  // at the same value but takes neither.
  const oracle::ListText sync = oracle::List(start, 3100, Kind::Sync, 2, 13, StartUpFilter());
  const oracle::ListText plain = oracle::List(start, 3100, Kind::Plain, 0, 0, StartUpFilter());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of rows of CP932 text.
  EXPECT_TRUE(Read(list) == oracle::PlainHeader() + sync.rows);
  EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader() + sync.passing);
  EXPECT_TRUE(Read(kUncorrected) == oracle::PlainHeader() + plain.rows);

  // Opened once, after the filter file was complete and before the uncorrected list was written.
  EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
  // Stops the test here if nothing was opened, since the next lines index the snapshots.
  ASSERT_EQ(form.filterAtOpen.size(), 1u);
  EXPECT_TRUE(form.filterAtOpen[0] == oracle::PlainHeader() + sync.passing);
  EXPECT_EQ(form.uncorrectedAtOpen[0], "old");
}

// Both types put the offset 3 into the file name and the rows; the roaming rows are the plain
// kind, the same as the uncorrected list's but for the offset.
TEST_F(IvListForm, NoSynchronizeAndRoaming) {
  struct Case {
    const char* type;
    Kind kind;
    std::string list;
  };
  const Case cases[] = {{"シンクロ無し", Kind::NoSync, "シンクロ無し Normal-DP +3.txt"},
                        {"徘徊", Kind::Plain, "徘徊 Normal-DP +3.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The cases share one folder, so the files of the previous case must go before the exact list
    // of names is compared. Files() returns a copy, which makes removing while looping harmless.
    for (const std::string& f : Files()) fs::remove(f);
    OpenSpy form;
    form.Preset("ListSeed", "305419896");  // 0x12345678 in decimal
    form.Preset("ListType", c.type);
    form.Preset("ListCount", "3001");
    form.Preset("ListOffsetB", "3");
    // Lifts the start-up nature filter, leaving gender 127 as the only condition, as in the
    // expected filter below.
    form.Preset("ListNatureFilter", "指定無し");
    form.Preset("ListGenderFilter", "127");
    form.Click("Button16");
    rng::strShinyFilter filter = oracle::AnyRow();
    filter.gender = 127;
    const uint32_t start = rng::PrngNext(kSeed);
    const oracle::ListText want = oracle::List(start, 3001, c.kind, 3, 0, filter);
    EXPECT_EQ(Files(), Sorted({c.list, kFilter, kUncorrected}));
    EXPECT_TRUE(Read(c.list) == oracle::PlainHeader() + want.rows);
    EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader() + want.passing);
    EXPECT_TRUE(Read(kUncorrected) ==
                oracle::PlainHeader() + oracle::List(start, 3001, Kind::Plain, 0, 0, filter).rows);
    EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
    EXPECT_TRUE(form.MemoLines("ListMemo").empty());
  }
}

TEST_F(IvListForm, AllNaturesWriteTwentyFiveLists) {
  HeadlessForm form;
  // Item 25 comes after the natures 0 to 24 and stands for all of them.
  form.Pick("ListSync", 25);
  form.Preset("ListCount", "40");
  form.Click("Button16");
  std::vector<std::string> want = {kFilter, kUncorrected};
  for (int n = 0; n < 25; ++n) {
    // The nature's number has two digits in the name, so nature 5 is written as "05".
    char name[128];
    std::snprintf(name, sizeof name, "シンクロ有り(%02d - %s) Normal-DP + 0.txt", n,
                  std::string(rng::kNatureNames[static_cast<size_t>(n)]).c_str());
    want.push_back(name);
    const oracle::ListText rows = oracle::List(rng::PrngNext(0), 40, Kind::Sync, 0, n, StartUpFilter());
    // These lists have a header of their own that depends on the nature, unlike the plain header
    // of a single list.
    EXPECT_TRUE(Read(name) == oracle::AllNaturesHeader(n) + rows.rows) << n;
  }
  EXPECT_EQ(Files(), Sorted(want));
}

// The limit is inclusive: 10000000 is accepted, while 10000001 is replaced by 1000000, not by the
// limit itself.
TEST_F(IvListForm, CountCapAndProgressTotal) {
  struct Case {
    const char* text;
    bool capped;
    uint64_t rows;
  };
  const Case cases[] = {{"10000001", true, 1000000}, {"10000000", false, 10000000}, {"5000000", false, 5000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const std::string& f : Files()) fs::remove(f);
    HeadlessForm form;
    form.Preset("ListType", "徘徊");
    form.Preset("ListCount", c.text);
    // Stop at the first poll after the first block, to keep the files small.
    std::vector<std::pair<uint64_t, uint64_t>> reports;
    form.onProgress = [&](uint64_t done, uint64_t total) { reports.emplace_back(done, total); };
    // Stays false until the first progress report, so exactly one block of 65536 rows is written
    // before the stop takes effect.
    form.stopRequested = [&] { return !reports.empty(); };
    form.Click("Button16");
    std::vector<std::string> memo;
    if (c.capped) memo.push_back("回数が大きすぎると危険なので1000000回にセットします");
    memo.push_back(kStopped);
    EXPECT_EQ(form.MemoLines("ListMemo"), memo);
    // The replacement count is also written back into the field.
    EXPECT_EQ(form.Text("ListCount"), c.capped ? "1000000" : c.text);
    ASSERT_EQ(reports.size(), 1u);
    // The total covers both lists from the start: a count of 10000001 becomes 1000000 and reports
    // a total of 2000000.
    EXPECT_EQ(reports[0], std::make_pair(uint64_t{65536}, 2 * c.rows));  // the roaming and uncorrected lists
    // Stopped: the rows so far are in the files; no open, no uncorrected list.
    const oracle::ListText rows = oracle::List(rng::PrngNext(0), 65536, Kind::Plain, 0, 0, StartUpFilter());
    EXPECT_TRUE(Read("徘徊 Normal-DP +0.txt") == oracle::PlainHeader() + rows.rows);
    EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader() + rows.passing);
    EXPECT_TRUE(form.Opened().empty());
    EXPECT_EQ(Files(), Sorted({"徘徊 Normal-DP +0.txt", kFilter}));
  }
}

TEST_F(IvListForm, StopDuringTheUncorrectedList) {
  HeadlessForm form;
  form.Preset("ListCount", "70000");
  int polls = 0;
  // 70000 rows make a block of 65536 and one of 4464. Polls 1 and 2 let the list finish, poll 3
  // admits the first block of the uncorrected list, and poll 4 stops it before the second.
  form.stopRequested = [&] { return ++polls > 3; };  // two blocks of the list, one of the uncorrected list
  form.Click("Button16");
  EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{kStopped});
  // The list was complete before the stop, so the filter file had already been opened.
  EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
  const oracle::ListText rows = oracle::List(rng::PrngNext(0), 65536, Kind::Plain, 0, 0, StartUpFilter());
  // The uncorrected list keeps the block it had finished, 65536 of its 70000 rows.
  EXPECT_TRUE(Read(kUncorrected) == oracle::PlainHeader() + rows.rows);
  EXPECT_EQ(LineCount(kYoukiList), 70001);
}

// A count without rows is not an error: all three files are still created with their header, and
// the filter file is still opened.
TEST_F(IvListForm, CountZeroOrNegativeWritesHeadersOnly) {
  for (const char* count : {"0", "-5"}) {
    HeadlessForm form;
    form.Preset("ListCount", count);
    form.Click("Button16");
    EXPECT_TRUE(Read(kYoukiList) == oracle::PlainHeader());
    EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader());
    EXPECT_TRUE(Read(kUncorrected) == oracle::PlainHeader());
    EXPECT_EQ(form.Opened().size(), 1u);
  }
}

// Zero and negative offsets make no calls, so the encounter seed equals the typed seed. The last
// part checks a long advance, 1000 calls, against the oracle.
TEST_F(IvListForm, OffsetAOfZeroOrLessStartsAtTheSeedItself) {
  for (const char* calls : {"0", "-3"}) {
    HeadlessForm form;
    form.Preset("ListSeed", "0x12345678");
    form.Preset("ListOffsetA", calls);
    form.Preset("ListCount", "5");
    form.Click("Button16");
    EXPECT_EQ(form.Text("ListEncountSeed"), "0x12345678");
    EXPECT_TRUE(Read(kUncorrected) ==
                oracle::PlainHeader() + oracle::List(kSeed, 5, Kind::Plain, 0, 0, StartUpFilter()).rows);
  }
  HeadlessForm form;
  form.Preset("ListSeed", "0x12345678");
  form.Preset("ListOffsetA", "1000");
  form.Preset("ListCount", "5");
  form.Click("Button16");
  char want[16];
  std::snprintf(want, sizeof want, "0x%08X", oracle::FrameBase(kSeed, 1000));
  EXPECT_EQ(form.Text("ListEncountSeed"), want);
}

// 0x112345678 needs 33 bits; dropping the top one leaves 0x12345678. Offset A is 0 so that the
// field shows the seed before any call.
TEST_F(IvListForm, SeedFieldKeepsTheLow32BitsOfA64BitNumber) {
  HeadlessForm form;
  form.Preset("ListSeed", "0x112345678");
  form.Preset("ListOffsetA", "0");
  form.Preset("ListCount", "1");
  form.Click("Button16");
  EXPECT_EQ(form.Text("ListEncountSeed"), "0x12345678");
}

// The type is compared exactly, so one trailing space makes it unknown. The CheckMemo line for the
// seed is already there by then, and the failure message follows it.
TEST_F(IvListForm, UnknownTypeWritesNothing) {
  HeadlessForm form;
  form.Preset("ListType", "シンクロ有り ");
  form.Click("Button16");
  const auto check = form.MemoLines("CheckMemo");
  ASSERT_GE(check.size(), 2u);
  EXPECT_EQ(check[check.size() - 2], "0A3561A1");  // the call before seed 0
  EXPECT_EQ(check.back(), "処理失敗");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(form.Opened().empty());
  EXPECT_TRUE(form.MemoLines("ListMemo").empty());
}

// Without a selected nature there is no Synchronize list to write, but the filter file is still
// created and opened, and the uncorrected list is written as usual.
TEST_F(IvListForm, NoSynchronizeSelectionWritesAnEmptyFilterFile) {
  OpenSpy form;
  form.Preset("ListSync", "");
  ASSERT_EQ(form.ItemIndex("ListSync"), -1);
  form.Preset("ListCount", "10");
  form.Click("Button16");
  EXPECT_EQ(Files(), Sorted({kFilter, kUncorrected}));
  // Empty means without even a header. The check of Files() above shows that the file exists,
  // which this comparison alone would not.
  EXPECT_EQ(Read(kFilter), "");
  EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
  EXPECT_EQ(LineCount(kUncorrected), 11);
}

// Each case changes a few fields and states the filter they should amount to. The roaming type
// with offset 0 and no nature condition leaves those fields as the only difference.
TEST_F(IvListForm, FilterFieldsAsRead) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> fields;
    // Turns a filter that accepts any row into the one expected for the fields. Gender keeps its
    // low 8 bits, so 256 gives 0 and 300 gives 44; text that is no number gives 0 for gender but
    // 16 for this IV, and sets no minimum for hidden power.
    void (*expect)(rng::strShinyFilter&);
  };
  const Case cases[] = {
      {"gender no number", {{"ListGenderFilter", "abc"}}, [](rng::strShinyFilter& f) { f.gender = 0; }},
      {"gender 256", {{"ListGenderFilter", "256"}}, [](rng::strShinyFilter& f) { f.gender = 0; }},
      {"gender 300", {{"ListGenderFilter", "300"}}, [](rng::strShinyFilter& f) { f.gender = 44; }},
      {"iv no number", {{"ListIVAgiFilter", "x"}}, [](rng::strShinyFilter& f) { f.ivMin[3] = 16; }},
      {"ivs",
       {{"ListIVHPFilter", "10"}, {"ListIVSDefFilter", "$14"}},
       [](rng::strShinyFilter& f) {
         // IV minimums are indexed with HP at 0, Agi at 3 and SDef at 5. The $ prefix marks
         // hexadecimal, so "$14" is 20.
         f.ivMin[0] = 10;
         f.ivMin[5] = 20;
       }},
      {"hidden power no number",
       {{"ListHiddenValueFilter", "?"}, {"ListHiddenTypeFilter", "みず"}},
       [](rng::strShinyFilter& f) { f.hiddenPowerType = "みず"; }},
      {"hidden power", {{"ListHiddenValueFilter", "55"}}, [](rng::strShinyFilter& f) { f.hiddenPowerMin = 55; }},
      {"ability", {{"ListAbilityFilter", "特性２"}}, [](rng::strShinyFilter& f) { f.abilityText = "特性２"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessForm form;
    form.Preset("ListType", "徘徊");
    form.Preset("ListCount", "3100");
    form.Preset("ListNatureFilter", "指定無し");
    for (const auto& [name, text] : c.fields) form.Preset(name, text);
    form.Click("Button16");
    rng::strShinyFilter filter = oracle::AnyRow();
    c.expect(filter);
    const oracle::ListText want = oracle::List(rng::PrngNext(0), 3100, Kind::Plain, 0, 0, filter);
    EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader() + want.passing);
    EXPECT_TRUE(Read("徘徊 Normal-DP +0.txt") == oracle::PlainHeader() + want.rows);
    EXPECT_TRUE(form.Errors().empty());
  }
  // Shiny only, with an ID pair for which frame 10 is shiny with the value 3.
  const oracle::Creature c = oracle::Frame(rng::PrngNext(0), 10, Kind::Plain, 0, 0);
  // Solves the shiny formula for the trainer ID: XORing both halves of the PID with this ID and
  // 0x5678 leaves 3. The parts are all 16 bits wide, so the result is a valid ID.
  const uint32_t tid = (c.pid >> 16) ^ (c.pid & 0xFFFF) ^ 0x5678 ^ 3;
  HeadlessForm form;
  form.Preset("ListType", "徘徊");
  form.Preset("ListCount", "3100");
  form.Preset("ListNatureFilter", "指定無し");
  form.Preset("ListTID", std::to_string(tid));
  form.Preset("ListSID", "0x5678");
  form.PresetChecked("ListisShiny", true);
  form.Click("Button16");
  rng::strShinyFilter filter = oracle::AnyRow();
  filter.shinyOnly = true;
  // The filter needs only the XOR of the two IDs, not the pair itself.
  filter.idPair = static_cast<int32_t>(tid ^ 0x5678);
  const oracle::ListText want = oracle::List(rng::PrngNext(0), 3100, Kind::Plain, 0, 0, filter);
  // Makes sure the expected text holds at least one row, so that the comparison below is not just
  // one header against another.
  EXPECT_GE(want.passCount, 1);
  EXPECT_TRUE(Read(kFilter) == oracle::PlainHeader() + want.passing);
  // The file is CP932, so it is converted before being searched for text from this UTF-8 source.
  EXPECT_NE(rng::FromCp932(Read(kFilter)).find("00010回目"), std::string::npos);
  EXPECT_NE(rng::FromCp932(Read(kFilter)).find(",★3\r\n"), std::string::npos);
}

// A file that cannot be created is reported in ListMemo but does not end the click: the open and
// the uncorrected list still follow.
TEST_F(IvListForm, FilesThatCannotBeCreated) {
  struct Case {
    const char* type;
    std::string blocked;
    std::vector<std::string> memo;
    bool uncorrectedWritten;
  };
  const auto cannotCreate = [](const std::string& file) {
    return std::vector<std::string>{testing_support::CannotCreateBox(file, testing_support::kFolderInTheWay)};
  };
  const std::vector<Case> cases = {
      {"シンクロ有り", kFilter, cannotCreate(kFilter), true},
      {"シンクロ有り", kYoukiList, cannotCreate(kYoukiList), true},
      {"シンクロ無し", "シンクロ無し Normal-DP +0.txt", cannotCreate("シンクロ無し Normal-DP +0.txt"), true},
      {"シンクロ無し", kFilter, cannotCreate(kFilter), true},
      {"徘徊", "徘徊 Normal-DP +0.txt", cannotCreate("徘徊 Normal-DP +0.txt"), true},
      {"徘徊", kFilter, cannotCreate(kFilter), true},
      {"シンクロ有り", kUncorrected, cannotCreate(kUncorrected), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.blocked);
    // The previous case leaves a folder behind as well as files, so whole trees are removed.
    for (const std::string& f : Files()) fs::remove_all(f);
    fs::create_directory(c.blocked);  // a folder of that name: the file cannot be created
    HeadlessForm form;
    form.Preset("ListType", c.type);
    form.Preset("ListCount", "20");
    form.Click("Button16");
    EXPECT_EQ(form.MemoLines("ListMemo"), c.memo);
    // The open is requested even when the filter file itself is the one that was blocked.
    EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
    if (c.uncorrectedWritten) {
      EXPECT_EQ(LineCount(kUncorrected), 21);
    }
    // The folder in the way must survive the failed attempt.
    EXPECT_TRUE(fs::is_directory(c.blocked));
  }
}

// A disk that fills up: each of the two writers says which of its files could not be written, and
// leaves the files of its names as they were (the filter file's old text here), with no
// temporary file behind.
TEST_F(IvListForm, WriteErrorsAreReported) {
  struct Case {
    const char* type;
    std::string list;  // the list that fills the disk first
  };
  const std::vector<Case> cases = {
      {"シンクロ有り", kYoukiList},
      {"シンクロ無し", "シンクロ無し Normal-DP +0.txt"},
      {"徘徊", "徘徊 Normal-DP +0.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const std::string& f : Files()) fs::remove_all(f);
    { std::ofstream(kFilter) << "old"; }
    HeadlessForm form;
    form.Preset("ListType", c.type);
    // At this count a row needs little more than 10 bytes for the list to exceed the 1 MiB limit,
    // so both writers run into it.
    form.Preset("ListCount", "100000");
    {
      // The inner scope confines the limit to the click, before the results are read back.
      const testing_support::FileSizeLimit limit(1 << 20);
      form.Click("Button16");
    }
    EXPECT_EQ(form.MemoLines("ListMemo"),
              (std::vector<std::string>{testing_support::WriteFailedBox(c.list),
                                        testing_support::WriteFailedBox(kUncorrected)}));
    EXPECT_EQ(form.Opened(), std::vector<std::string>{kFilter});
    // An exact match of the names also rules out partial lists and leftover temporary files.
    EXPECT_EQ(testing_support::NamesHere(), std::vector<std::string>{kFilter});
    EXPECT_EQ(Read(kFilter), "old");
  }
}

// Offset B is checked after the seed has been shown and before the IDs are read: both seed outputs
// are present, yet the unreadable ListTID raises no error.
TEST_F(IvListForm, NegativeUnusedOffsetEndsTheClick) {
  HeadlessForm form;
  form.Preset("ListOffsetB", "-1");
  form.Preset("ListTID", "not read");
  form.Click("Button16");
  EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{"未使用欄には0以上の数を入力してください"});
  EXPECT_TRUE(form.Errors().empty());
  EXPECT_EQ(form.Text("ListEncountSeed"), "0x00006073");
  EXPECT_EQ(form.MemoLines("CheckMemo").back(), "0A3561A1");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(form.Opened().empty());
}

// The position of the bad field decides what remains. An empty count fails after ListMemo has been
// cleared; a bad ListSID fails after both seed outputs but before any file is created.
TEST_F(IvListForm, ConversionErrorsKeepWhatWasDoneBefore) {
  {
    HeadlessForm form;
    form.MemoAppend("ListMemo", "old");
    form.Preset("ListCount", "");
    form.Click("Button16");
    EXPECT_EQ(form.Errors(), std::vector<std::string>{"'' は整数ではありません."});
    EXPECT_TRUE(form.MemoLines("ListMemo").empty());
  }
  {
    HeadlessForm form;
    form.Preset("ListSID", "0x");
    form.Click("Button16");
    EXPECT_EQ(form.Errors(), std::vector<std::string>{"'0x' は整数ではありません."});
    EXPECT_EQ(form.Text("ListEncountSeed"), "0x00006073");
    EXPECT_EQ(form.MemoLines("CheckMemo").back(), "0A3561A1");
    EXPECT_TRUE(Files().empty());
  }
}

}  // namespace
}  // namespace app
