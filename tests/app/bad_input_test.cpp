// What a new user may type or drop: every field of every tool left empty, holding letters or
// huge numbers; a working folder in which nothing can be created; dropped files that are no
// records. Each case ends in a clear message or the field's default, never in a crash, and
// leaves no file open or cut in the middle of a line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/control_table.h"
#include "app/headless_form.h"
#include "app/tool.h"
#include "core/cp932.h"
#include "core/rng.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::LinesFault;
using testing_support::OpenFilesIn;
using testing_support::Slurp;

// How a tool reads a field.
enum class Reader { Strict, Default, Int64, OptionalStrict, OptionalInt64, Float, Hex, OptionalHex, Text, Index };

Reader ReaderOf(std::string_view tool, std::string_view field) {
  static const std::map<std::string_view, Reader> kFields = {
      // strict integer
      {"GIVHP", Reader::Strict}, {"GIVAtk", Reader::Strict}, {"GIVDef", Reader::Strict},
      {"GIVAgi", Reader::Strict}, {"GIVSAtk", Reader::Strict}, {"GIVSDef", Reader::Strict},
      {"Edit1", Reader::Strict}, {"ListHP", Reader::Strict}, {"ListAtk", Reader::Strict},
      {"ListDef", Reader::Strict}, {"ListAgi", Reader::Strict}, {"ListSAtk", Reader::Strict},
      {"ListSDef", Reader::Strict}, {"ListCount", Reader::Strict}, {"ListOffsetA", Reader::Strict},
      {"ListOffsetB", Reader::Strict}, {"ListTID", Reader::Strict}, {"ListSID", Reader::Strict},
      {"TimerMinLength", Reader::Strict}, {"TimerCalDelay", Reader::Strict}, {"TimerCalSecond", Reader::Strict},
      {"TimerTargetDelay", Reader::Strict}, {"TimerTargetSecond", Reader::Strict}, {"TimerPreTimer", Reader::Strict},
      {"TimerTargetFrame", Reader::Strict}, {"TimerCalibration", Reader::Strict},
      {"ChatotFrameMax", Reader::Strict}, {"IdYear", Reader::Strict}, {"IdDelayMin", Reader::Strict},
      {"IdDelayMax", Reader::Strict}, {"ChatotSeed", Reader::Hex}, {"IdSeed", Reader::Hex},
      {"ListShinyTID", Reader::Strict}, {"ListEncountValue1", Reader::Strict},
      {"ListEncountValue2", Reader::Strict}, {"ListEncounttemoti", Reader::Strict},
      {"TimeYear", Reader::Strict}, {"CalYear", Reader::Strict}, {"CalMonth", Reader::Strict},
      {"CalDay", Reader::Strict}, {"CalHour", Reader::Strict}, {"CalMinute", Reader::Strict},
      {"CalSecond", Reader::Strict}, {"CalDelay", Reader::Strict}, {"CalSecondRange", Reader::Strict},
      {"CalDelayRange", Reader::Strict}, {"CalFrameMax", Reader::Strict}, {"SearchYear", Reader::Strict},
      {"SearchDelayMin", Reader::Strict}, {"SearchDelayMax", Reader::Strict}, {"SearchFrameMax", Reader::Strict},
      {"CalRaikouRoute", Reader::Strict}, {"CalEnteiRoute", Reader::Strict}, {"CalLatiRoute", Reader::Strict},
      {"CalPlayerRoute", Reader::Strict},
      // integer with a default
      {"TIDEdit", Reader::Default}, {"SIDEdit", Reader::Default}, {"GenderValue", Reader::Default},
      {"ShinyGenderFilter", Reader::Default}, {"ShinyIVHPFilter", Reader::Default},
      {"ShinyIVAtkFilter", Reader::Default}, {"ShinyIVDefFilter", Reader::Default},
      {"ShinyIVAgiFilter", Reader::Default}, {"ShinyIVSAtkFilter", Reader::Default},
      {"ShinyIVSDefFilter", Reader::Default}, {"ShinyIVHiddenPowerValueFilter", Reader::Default},
      {"ListGenderFilter", Reader::Default}, {"ListIVHPFilter", Reader::Default},
      {"ListIVAtkFilter", Reader::Default}, {"ListIVDefFilter", Reader::Default},
      {"ListIVAgiFilter", Reader::Default}, {"ListIVSAtkFilter", Reader::Default},
      {"ListIVSDefFilter", Reader::Default}, {"ListHiddenValueFilter", Reader::Default},
      {"r4value", Reader::Default}, {"Edityy", Reader::Default}, {"Editmm", Reader::Default},
      {"Editdd", Reader::Default}, {"Edithh", Reader::Default}, {"Editnn", Reader::Default},
      {"Editss", Reader::Default},
      // 64-bit integer
      {"ListSeed", Reader::Int64}, {"ListShinyPID", Reader::Int64}, {"ListEncountSeed", Reader::Int64},
      {"ListEncountTarget", Reader::Int64}, {"GPID", Reader::Int64}, {"TimeSeed", Reader::Hex},
      // 64-bit integer, or empty for none
      {"CalFoundSeed", Reader::OptionalHex}, {"IdShinyPID", Reader::OptionalInt64},
      // integer, or empty for any
      {"IdTID", Reader::OptionalStrict}, {"IdSID", Reader::OptionalStrict},
      // integer, or empty for the box that asks for one
      {"TimerDelayHit", Reader::OptionalStrict}, {"TimerFrameHit", Reader::OptionalStrict},
      // the hit check: the frames, and the IVs, empty when not known
      {"HitFrame", Reader::Strict}, {"HitFrameRange", Reader::Strict}, {"HitHP", Reader::OptionalStrict},
      {"HitAtk", Reader::OptionalStrict}, {"HitDef", Reader::OptionalStrict}, {"HitSAtk", Reader::OptionalStrict},
      {"HitSDef", Reader::OptionalStrict}, {"HitSpe", Reader::OptionalStrict},
      // by the selected item
      {"ListSync", Reader::Index}, {"ListIVNature", Reader::Index}, {"CalCallAnswers", Reader::Index},
      // the "wild" tab: the list's seed and count, the IDs, the filter's IV ranges and power; the
      // slots are integers or empty; the levels and the rate are not used by the start-up kind
      {"WildSeed", Reader::Hex}, {"WildCount", Reader::Strict}, {"WildTID", Reader::Strict},
      {"WildSID", Reader::Strict}, {"WildHPMin", Reader::Strict}, {"WildHPMax", Reader::Strict},
      {"WildAtkMin", Reader::Strict}, {"WildAtkMax", Reader::Strict}, {"WildDefMin", Reader::Strict},
      {"WildDefMax", Reader::Strict}, {"WildSAtkMin", Reader::Strict}, {"WildSAtkMax", Reader::Strict},
      {"WildSDefMin", Reader::Strict}, {"WildSDefMax", Reader::Strict}, {"WildSpeMin", Reader::Strict},
      {"WildSpeMax", Reader::Strict}, {"WildHiddenPower", Reader::Strict}, {"WildSlots", Reader::OptionalStrict},
      // the "wild" tab's start-up seed search
      {"WildSearchYear", Reader::Strict}, {"WildSearchDelayMin", Reader::Strict},
      {"WildSearchDelayMax", Reader::Strict}, {"WildSearchFrameMax", Reader::Strict},
      {"EggGenderRatio", Reader::Index}, {"EggNatureFilter", Reader::Index}, {"EggAbilityFilter", Reader::Index},
      {"EggGenderFilter", Reader::Index}, {"EggIvGame", Reader::Index}, {"EggHiddenType", Reader::Index},
      {"EggSeed", Reader::Hex}, {"EggIvSeed", Reader::Hex},
      // the seed tab's aim: the row's seed and frame, the year, and a held egg's pickup (empty for none)
      {"AimTool", Reader::Index}, {"AimSeed", Reader::Hex}, {"AimFrame", Reader::Strict}, {"AimYear", Reader::Strict},
      {"AimPickupSeed", Reader::OptionalHex}, {"AimPickupFrame", Reader::Strict},
      {"EggFrameMax", Reader::Strict}, {"EggTID", Reader::Strict}, {"EggSID", Reader::Strict},
      {"EggIvFrameMax", Reader::Strict}, {"EggAHP", Reader::Strict}, {"EggAAtk", Reader::Strict},
      {"EggADef", Reader::Strict}, {"EggASAtk", Reader::Strict}, {"EggASDef", Reader::Strict},
      {"EggASpe", Reader::Strict}, {"EggBHP", Reader::Strict}, {"EggBAtk", Reader::Strict},
      {"EggBDef", Reader::Strict}, {"EggBSAtk", Reader::Strict}, {"EggBSDef", Reader::Strict},
      {"EggBSpe", Reader::Strict}, {"EggHPMin", Reader::Strict}, {"EggHPMax", Reader::Strict},
      {"EggAtkMin", Reader::Strict}, {"EggAtkMax", Reader::Strict}, {"EggDefMin", Reader::Strict},
      {"EggDefMax", Reader::Strict}, {"EggSAtkMin", Reader::Strict}, {"EggSAtkMax", Reader::Strict},
      {"EggSDefMin", Reader::Strict}, {"EggSDefMax", Reader::Strict}, {"EggSpeMin", Reader::Strict},
      {"EggSpeMax", Reader::Strict}, {"EggHiddenPower", Reader::Strict}, {"EggSearchYear", Reader::Strict},
      {"EggSearchDelayMin", Reader::Strict}, {"EggSearchDelayMax", Reader::Strict},
      {"EggSearchFrameMax", Reader::Strict},
      // the "gba" tab: the start-up kind draws a level; the start-up game (Emerald) reads no seed
      // range, no いわくだき rate, and no seed or wanted ID for the IDs (Ruby/Sapphire's)
      {"GbaSeed", Reader::Hex}, {"GbaCount", Reader::Strict}, {"GbaTID", Reader::Strict},
      {"GbaSID", Reader::Strict}, {"GbaLevelMin", Reader::Strict}, {"GbaLevelMax", Reader::Strict},
      {"GbaHPMin", Reader::Strict}, {"GbaHPMax", Reader::Strict}, {"GbaAtkMin", Reader::Strict},
      {"GbaAtkMax", Reader::Strict}, {"GbaDefMin", Reader::Strict}, {"GbaDefMax", Reader::Strict},
      {"GbaSAtkMin", Reader::Strict}, {"GbaSAtkMax", Reader::Strict}, {"GbaSDefMin", Reader::Strict},
      {"GbaSDefMax", Reader::Strict}, {"GbaSpeMin", Reader::Strict}, {"GbaSpeMax", Reader::Strict},
      {"GbaHiddenPower", Reader::Strict}, {"GbaSlots", Reader::OptionalStrict}, {"GbaFrameMax", Reader::Strict},
      {"GbaYear", Reader::Strict}, {"GbaMonth", Reader::Strict}, {"GbaDay", Reader::Strict},
      {"GbaHour", Reader::Strict}, {"GbaMinute", Reader::Strict}, {"GbaSeedOfClock", Reader::Hex},
      {"GbaIdFrameMax", Reader::Strict}, {"GbaIdWantSID", Reader::OptionalStrict},
      {"GbaIdShinyPID", Reader::OptionalInt64},
  };
  if (tool == "pid-to-ivs" && field == "GPID") return Reader::Float;
  const auto it = kFields.find(field);
  return it == kFields.end() ? Reader::Text : it->second;  // the filter and type combos
}

// The texts tried in every field, and which readers refuse them. A seed reads as printed, in
// hexadecimal of at most 32 bits and without a sign.
struct BadText {
  const char* text;
  bool refused32, refused64, refusedFloat, refusedHex;
};
constexpr BadText kBadTexts[] = {
    {"", true, true, true, true},
    {"abc", true, true, true, false},
    {"99999999999999999999", true, true, false, true},
    {"-99999999999", true, false, false, true},
    {"4294967296", true, false, false, true},
    {"2147483647", false, false, false, true},
    {"-2147483648", false, false, false, true},
    {"-1", false, false, false, true},
    {"0x00040343", false, false, true, false},
    {"３", false, false, true, false},
};

// The fields of the tabs after "list", "pid" and "gomi": full-width digits read as ASCII, and an
// empty field shows a box that names it (or its range) instead of the conversion error.
bool NewerTab(std::string_view field) {
  for (const ControlSpec* row = FindControl(field); row; row = FindControl(row->parent))
    if (row->kind == Kind::Tab) return row->name != "list" && row->name != "pid" && row->name != "TabSheet3";
  return false;
}

std::string ErrorFor(Reader r, std::string_view field, const BadText& typed) {
  // On the established tabs a full-width digit is no number.
  const BadText fullWidth{typed.text, true, true, true, true};
  const bool newer = NewerTab(field);
  const BadText& t = !newer && std::string_view(typed.text) == "３" ? fullWidth : typed;
  const std::string quoted = std::string("'") + t.text + "'";
  const std::string hexError = quoted + " は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）.";
  if (newer && *t.text == '\0') return "";  // the box, not an error
  switch (r) {
    case Reader::Hex: return t.refusedHex ? hexError : "";
    case Reader::OptionalHex: return t.refusedHex && *t.text ? hexError : "";
    case Reader::Strict: return t.refused32 ? quoted + " は整数ではありません." : "";
    case Reader::Int64: return t.refused64 ? quoted + " は整数ではありません." : "";
    case Reader::OptionalInt64: return t.refused64 && *t.text ? quoted + " は整数ではありません." : "";
    case Reader::OptionalStrict: return t.refused32 && *t.text ? quoted + " は整数ではありません." : "";
    case Reader::Float: return t.refusedFloat ? quoted + " は浮動小数点数ではありません." : "";
    default: return "";
  }
}

// Whether `shown` is the box `box` as a tool shows it: the text itself, or, for a format, its text
// with a number in place of each %d and any text in place of each %s.
bool IsShownBox(std::string_view shown, std::string_view box) {
  size_t at = 0;
  for (size_t i = 0; i < box.size(); ++i) {
    if (box.substr(i, 2) == "%s") {
      for (size_t end = at; end <= shown.size(); ++end)
        if (IsShownBox(shown.substr(end), box.substr(i + 2))) return true;
      return false;
    }
    if (box.substr(i, 2) == "%d") {
      const size_t start = at;
      if (at < shown.size() && shown[at] == '-') ++at;
      while (at < shown.size() && shown[at] >= '0' && shown[at] <= '9') ++at;
      if (at == start || shown[at - 1] == '-') return false;
      ++i;
    } else if (at >= shown.size() || shown[at++] != box[i]) {
      return false;
    }
  }
  return at == shown.size();
}

TEST(ShownBoxes, AFormatMatchesWithANumberInPlaceOfEachConversion) {
  EXPECT_TRUE(IsShownBox("日時が正しくありません", "日時が正しくありません"));
  EXPECT_TRUE(IsShownBox("スロットは0から11までの番号", "スロットは0から%dまでの番号"));
  EXPECT_FALSE(IsShownBox("スロットは0からまでの番号", "スロットは0から%dまでの番号"));
  EXPECT_FALSE(IsShownBox("日時が正しくありません。", "日時が正しくありません"));
  EXPECT_FALSE(IsShownBox("日時が", "日時が正しくありません"));
  EXPECT_TRUE(IsShownBox("'x' は性別の項目にありません（♂ / ♀）", "'%s' は%sの項目にありません（%s）"));
  EXPECT_FALSE(IsShownBox("'x' は性別の項目です", "'%s' は%sの項目にありません（%s）"));
}

// The boxes a tool's record says it may show: its list's, its fields' ranges' and notes', and
// those its fields' readers show (their reading rules in --help).
std::vector<std::string_view> RecordedBoxes(const Tool& tool) {
  std::vector<std::string_view> boxes;
  for (const ShownBox& b : tool.boxes)
    if (!b.box.empty()) boxes.push_back(b.box);
  for (const Field& field : tool.fields) {
    for (std::string_view box : {field.range.box, field.noteBox})
      if (!box.empty()) boxes.push_back(box);
    for (std::string_view box : ReaderBoxes(field)) boxes.push_back(box);
  }
  return boxes;
}

// Every case runs in a fresh folder of its own, which it leaves removed.
class BadInput : public testing_support::InTempFolder {};

// One run per tool, so that the tools run side by side and a failure names its tool.
class EveryField : public BadInput, public testing::WithParamInterface<size_t> {};

// Every information box a tool shows on these texts is one its record names, so that --help
// lists every box a run can end in.
TEST_P(EveryField, EmptyLettersOrHuge) {
  const Tool* tool = AllTools()[GetParam()];
  const std::vector<std::string_view> recorded = RecordedBoxes(*tool);
  for (const Field& read : tool->fields) {
    const std::string_view field = read.control;
    const ControlSpec* row = FindControl(field);
    ASSERT_NE(row, nullptr) << field;
    if (row->kind != Kind::Edit && row->kind != Kind::Combo) continue;
    const Reader reader = ReaderOf(tool->name, field);
    for (const BadText& bad : kBadTexts) {
      SCOPED_TRACE(std::string(tool->name) + " " + std::string(field) + "='" + bad.text + "'");
      EmptyFolder();
      HeadlessForm form;
      form.Preset(field, bad.text);
      // A long run is stopped after a few polls, so that every case ends soon. The searches
      // poll from their worker threads.
      std::atomic<int> polls{0};
      form.stopRequested = [&polls] { return ++polls > 4; };
      std::vector<std::string> shown;
      form.onInformation = [&shown](std::string_view box) { shown.emplace_back(box); };
      form.Click(tool->button);
      for (const std::string& box : shown)
        EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [&](std::string_view r) { return IsShownBox(box, r); }))
            << "a box the record does not name: " << box;

      const std::string error = ErrorFor(reader, field, bad);
      if (error.empty()) {
        EXPECT_TRUE(form.Errors().empty()) << form.Errors().front();
      } else {
        EXPECT_EQ(form.Errors(), std::vector<std::string>{error});
      }
      // Whatever the tool wrote is closed and holds whole lines only.
      EXPECT_EQ(OpenFilesIn(dir_), std::vector<std::string>{});
      for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
        ASSERT_TRUE(e.is_regular_file()) << e.path();
        EXPECT_EQ(LinesFault(Slurp(e.path())), "") << e.path();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryField, testing::Range<size_t>(0, AllTools().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           std::string name(AllTools()[info.param]->name);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// Permissions do not stop root, who runs these tests; a folder that has been removed refuses a
// new file to everyone. The searches that ask first ask before they create anything.
TEST_F(BadInput, AWorkingFolderInWhichNothingCanBeCreated) {
  struct Case {
    const char* control;
    const char* file;
    bool asks;
    std::vector<std::string> listMemo;
  };
  const auto box = [](const std::string& file) {
    return "出力用ファイル「" + file + "」をフォルダ「.」に作れません：フォルダがありません";
  };
  const std::vector<Case> cases = {
      {"Button5", "out.csv", true, {"ListMemo"}},
      {"Button8", "Restricted.csv", true, {"ListMemo"}},
      {"Button10", "seed.txt", false, {"ListMemo"}},
      // Each of the two writers of the list says so in the memo; the filter file is still handed
      // to the shell, as after any failed list.
      {"Button16", nullptr, false, {box("フィルタ.txt"), box("補正無しリスト Normal-DP.txt")}},
  };
  const fs::path gone = dir_ / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  ASSERT_LT(::open("probe", O_WRONLY | O_CREAT | O_CLOEXEC, 0666), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    HeadlessForm form;
    form.Click(c.control);
    if (c.file) {
      ASSERT_EQ(form.Boxes().size(), c.asks ? 2u : 1u);
      EXPECT_EQ(form.Boxes().back(), box(c.file));
      EXPECT_EQ(form.FileFailures(), std::vector<std::string>{box(c.file)});
    } else {
      EXPECT_EQ(form.Boxes(), std::vector<std::string>{});
      EXPECT_EQ(form.FileFailures(), c.listMemo);
    }
    EXPECT_EQ(form.MemoLines("ListMemo"), c.listMemo);
    EXPECT_EQ(form.MemoLines("CheckMemo").size(), std::string(c.control) == "Button16" ? 2u : 1u);
  }
  // The command line says the same on stderr (the box, or the first of the list's memo lines that
  // stdout also shows) and exits with 1, not with the 0 of a run that did its work.
  const struct {
    const char* tool;
    std::string err;
  } runs[] = {
      {"shiny-search", box("out.csv") + "\n"},
      {"restricted-search", box("Restricted.csv") + "\n"},
      {"seed-dump", box("seed.txt") + "\n"},
      {"iv-list", box("フィルタ.txt") + "\n"},
  };
  for (const auto& run : runs) {
    std::ostringstream out, err;
    std::istringstream in;
    const std::string_view args[] = {"rngcalc", run.tool, "--yes"};
    EXPECT_EQ(RunCli(args, out, err, in), 1) << run.tool;
    EXPECT_EQ(err.str(), run.err) << run.tool;
  }
  fs::current_path(dir_);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// An output name taken by a named pipe: the file cannot be created (the pipe is not replaced), and
// the tool says so at once instead of waiting for a reader for ever.
TEST_F(BadInput, OutputFilesHeldByANamedPipe) {
  struct Case {
    const char* control;
    const char* file;
    bool box;
  };
  const std::vector<Case> cases = {
      {"Button5", "out.csv", true},
      {"Button8", "Restricted.csv", true},
      {"Button10", "seed.txt", true},
      {"Button16", "フィルタ.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EmptyFolder();
    ASSERT_EQ(mkfifo(c.file, 0600), 0);
    HeadlessForm form;
    form.Click(c.control);
    const std::string failure = testing_support::CannotCreateBox(c.file, "同じ名前のファイルでないもの（パイプなど）があります");
    EXPECT_EQ(form.FileFailures(), std::vector<std::string>{failure});
    if (c.box) {
      EXPECT_EQ(form.Boxes().back(), failure);
      EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{"ListMemo"});
    } else {
      EXPECT_EQ(form.Boxes(), std::vector<std::string>{});
      EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{failure});
    }
    EXPECT_TRUE(fs::is_fifo(c.file));
    EXPECT_EQ(OpenFilesIn(dir_), std::vector<std::string>{});
  }
}

// A record at the start of a 1 GB file (sparse, so the disk holds almost nothing): the check
// reads the record's 135 bytes and nothing of the rest.
TEST_F(BadInput, ADroppedFileOfOneGigabyteIsReadOnlyForItsRecord) {
  const rng::Creature one = rng::Generate(0, rng::kPatternCatalogue[0]);
  std::string record(136, '\0');
  for (int i = 0; i < 4; ++i) {
    record[static_cast<size_t>(i)] = static_cast<char>((one.pid >> (8 * i)) & 0xFF);
    record[56 + static_cast<size_t>(i)] = static_cast<char>((one.ivWord >> (8 * i)) & 0xFF);
  }
  const fs::path big = dir_ / "big.pkm";
  std::ofstream(big, std::ios::binary) << record;
  fs::resize_file(big, uintmax_t{1} << 30);
  ASSERT_EQ(fs::file_size(big), uintmax_t{1} << 30);

  // The bytes this process has read so far, from /proc/self/io.
  const auto bytesRead = [] {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
      if (key == "rchar:") return value;
    return uint64_t{0};
  };
  HeadlessForm form;
  const uint64_t before = bytesRead();
  form.Drop({big.string()});
  const uint64_t after = bytesRead();
  EXPECT_LT(after - before, uint64_t{64} << 10);
  char values[64];
  std::snprintf(values, sizeof values, "個体値 = %08X , 性格値 = %08X", one.ivWord, one.pid);
  EXPECT_EQ(form.MemoLines("CheckMemo"),
            (std::vector<std::string>{"pkmファイルを放り込むとチェックします", big.string(), values, " Normal GBA/DP"}));
  EXPECT_TRUE(form.Boxes().empty());
}

TEST_F(BadInput, ADroppedFileWithoutReadPermission) {
  if (geteuid() == 0) GTEST_SKIP() << "run as root, who reads any file: no permission can make one unreadable";
  const fs::path locked = dir_ / "locked.pkm";
  std::ofstream(locked, std::ios::binary) << std::string(136, '\0');
  fs::permissions(locked, fs::perms::none);
  HeadlessForm form;
  form.Drop({locked.string()});
  EXPECT_EQ(form.MemoLines("CheckMemo"), (std::vector<std::string>{"pkmファイルを放り込むとチェックします",
                                                                   locked.string(), "ファイルを開けませんでした"}));
  EXPECT_TRUE(form.Boxes().empty());
}

}  // namespace
}  // namespace app
