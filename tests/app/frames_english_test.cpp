// The "wild", "egg" and "gba" tabs' tools in English: each run again in Japanese and in English on
// the headless form, in a folder of its own. The English files have English names and headers and
// no Japanese script; every row is the Japanese row with each cell in English (the same numbers,
// columns and order); the memo's other lines are the English texts given.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "app/tool.h"
#include "core/lang.h"
#include "searches/startup_search.h"
#include "tests/support/file_checks.h"
#include "tests/support/japanese_script.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using rng::Language;
using testing_support::FileLines;
using testing_support::FilesIn;
using testing_support::FirstJapaneseLine;
using testing_support::LinesFault;
using Lines = std::vector<std::string>;

// A run: the button, what is typed (edits), the combo items chosen by index (so the same in both
// languages), the boxes ticked, and whether the user stops it at once.
struct Input {
  std::string button;
  std::string memo;
  std::vector<std::pair<std::string, std::string>> edits = {};
  std::vector<std::pair<std::string, int>> picks = {};
  std::vector<std::string> ticks = {};
  bool stop = false;
};

struct Outcome {
  Lines memo, boxes;
  std::map<std::string, Lines> files;  // by name, decoded
};

class FramesInEnglish : public testing_support::InTempFolder {
 protected:
  Outcome Run(Language language, const Input& in) {
    rng::ScopedLanguage scoped(language);
    EmptyFolder();
    HeadlessForm form;
    for (const auto& [name, text] : in.edits) form.Preset(name, text);
    for (const auto& [name, index] : in.picks) form.SetItemIndex(name, index);
    for (const std::string& name : in.ticks) form.PresetChecked(name, true);
    if (in.stop) form.stopRequested = [] { return true; };
    form.Click(in.button);
    Outcome out{form.MemoLines(in.memo), form.Boxes(), {}};
    for (const auto& [name, bytes] : FilesIn(dir_)) {
      EXPECT_EQ(LinesFault(bytes), "") << name;
      out.files[name] = FileLines(dir_ / name);
    }
    return out;
  }
};

Lines Cells(const std::string& line) {
  Lines cells;
  size_t at = 0;
  for (size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
    cells.push_back(line.substr(at, comma - at));
  cells.push_back(line.substr(at));
  return cells;
}

// Whether `english` is the Japanese row with every cell in English (a line of one cell: the same
// line; a text of its own is no row).
bool RowInEnglish(const std::string& japanese, const std::string& english) {
  const Lines ja = Cells(japanese), en = Cells(english);
  if (ja.size() == 1) return japanese == english;
  if (ja.size() != en.size()) return false;
  for (size_t i = 0; i < ja.size(); ++i)
    if (rng::TrIn(Language::English, ja[i]) != en[i]) return false;
  return true;
}

// The start-up seed searches' own texts (the key header and the end line) are the search run's,
// shared with the seed tab: they are taken as the run makes them, in the current language.
std::string StartupKeyHeader() { return std::string(rng::TrIn(Language::English, engine::StartupSearchFile{}.keyHeader)); }
std::string StartupEndLine(size_t rows, const char* file) {
  rng::ScopedLanguage english(Language::English);
  return engine::StartupSearchFile{}.endLine(static_cast<uint32_t>(rows), file);
}

constexpr const char* kWildHeader =
    "Frame,Encounter,Slot,Level,PID,Nature,Ability,Gender value,Gender,HP,Atk,Def,SpA,SpD,Spe,Hidden Power,Power,Shiny,"
    "Item,Phone,Chatot";
constexpr const char* kGbaHeader =
    "Frame,Encounter,Slot,Level,PID,Nature,Ability,Gender value,Gender,HP,Atk,Def,SpA,SpD,Spe,Hidden Power,Power,Shiny";
constexpr const char* kHeldHeader = "Advance,PID,Nature,Ability,Gender value,Gender,Shiny";
constexpr const char* kPickupHeader = "Frame,HP,Atk,Def,SpA,SpD,Spe,Hidden Power,Power";

// Items of the filters' combos: item 0 is any, then the natures in the games' order.
constexpr int kJolly = 14, kQuiet = 18, kSassy = 23, kModest = 16;

struct Case {
  std::string what;
  Input in;
  std::string file;               // the file the English run writes, "" for none
  std::string header;             // its first line (after the start-up search's key header)
  bool startupSearch = false;     // the file and end line are the start-up seed search's
  Lines texts;                    // the memo's lines that are no rows, in order
  Lines exact = {};               // lines the English memo holds as they stand
  std::string cell = {};          // a cell some English row holds (a word the rows translate)
};

TEST_F(FramesInEnglish, FilesAndMemoAreEnglishRowForRow) {
  const std::vector<std::pair<std::string, std::string>> gbaSearch = {
      {"GbaLevelMin", "3"}, {"GbaLevelMax", "5"},  {"GbaHPMin", "25"},        {"GbaAtkMin", "25"},
      {"GbaDefMin", "25"},  {"GbaSDefMin", "25"},  {"GbaSpeMin", "25"},       {"GbaFrameMax", "100000"}};
  const std::vector<Case> cases = {
      {"wild list, Platinum grass, a nature",
       {"WildListButton", "WildMemo", {{"WildPlace", "手入力"}, {"WildSeed", "0x1745D174"}, {"WildCount", "40"}},
        {{"WildNatureFilter", kSassy}}},
       "wild_list.csv",
       kWildHeader,
       false,
       {"wild_list.csv: 40 rows written, 6 of them passed the filter."},
       {"0,○,4,-,59B36E13,Sassy,2,19,♀,27,23,6,31,22,19,Ghost,70,-,50%,K,L"}},
      {"wild list, the level lead raising grass levels to the highest",
       {"WildListButton", "WildMemo", {{"WildPlace", "手入力"}, {"WildSeed", "0x12345678"}, {"WildCount", "30"}},
        {{"WildLead", 4}}},
       "wild_list.csv",
       kWildHeader,
       false,
       {"wild_list.csv: 30 rows written, 30 of them passed the filter."},
       {},
       "Max"},
      {"wild list, a rod: frames without a bite, items none",
       {"WildListButton", "WildMemo", {{"WildPlace", "手入力"}, {"WildCount", "30"}, {"WildRate", "40"}}, {{"WildKind", 5}}},
       "wild_list.csv",
       kWildHeader,
       false,
       {},
       {},
       "None"},
      {"wild search",
       {"WildSearchButton", "WildMemo",
        {{"WildPlace", "手入力"}, {"WildSearchYear", "2026"}, {"WildHPMin", "30"}, {"WildAtkMin", "30"}, {"WildDefMin", "30"},
         {"WildSAtkMin", "30"}, {"WildSDefMin", "30"}, {"WildSpeMin", "30"}, {"WildSlots", "2 3"}},
        {{"WildNatureFilter", kJolly}}},
       "wild_search.csv",
       kWildHeader,
       true,
       {StartupKeyHeader() + kWildHeader, StartupEndLine(2, "wild_search.csv")},
       {"390902AF,09,661,570,○,2,-,9574BEEE,Jolly,1,238,♂,30,30,31,31,30,31,Ghost,70,-,None,E,ML"}},
      {"gba list",
       {"GbaListButton", "GbaMemo", {{"GbaSeed", "0x1C71C71C"}, {"GbaCount", "3"}}, {{"GbaNatureFilter", kQuiet}}},
       "gba_list.csv",
       kGbaHeader,
       false,
       {"gba_list.csv: 3 rows written, 1 of them passed the filter."},
       {"0,○,3,5,3C5ACFFA,Quiet,1,250,♂,12,31,4,27,8,20,Rock,41,-"}},
      {"gba search, Emerald",
       {"GbaSearchButton", "GbaMemo", gbaSearch, {{"GbaNatureFilter", kJolly}}},
       "gba_search.csv",
       std::string("seed,") + kGbaHeader,
       false,
       {std::string("seed,") + kGbaHeader, "Seed search done: 3 found. The results are in gba_search.csv."},
       {"0000,31183,○,5,4,369C1921,Jolly,2,33,♀,25,29,29,23,25,31,Dark,45,-"}},
      {"gba search, Ruby/Sapphire surfing",
       {"GbaSearchButton", "GbaMemo",
        {{"GbaLevelMin", "20"}, {"GbaLevelMax", "35"}, {"GbaSeedMin", "0x5169"}, {"GbaSeedMax", "0x5169"},
         {"GbaSAtkMin", "30"}, {"GbaHPMin", "20"}, {"GbaSpeMin", "20"}, {"GbaFrameMax", "200000"}},
        {{"GbaGame", 0}, {"GbaKind", 2}, {"GbaNatureFilter", kModest}}},
       "gba_search.csv",
       std::string("seed,") + kGbaHeader,
       false,
       {std::string("seed,") + kGbaHeader, "Seed search done: 80 found. The results are in gba_search.csv."},
       {"5169,5654,○,1,34,0F1E72D3,Modest,2,211,♂,21,24,28,30,16,22,Fighting,45,-"}},
      {"held egg",
       {"EggPidButton", "EggMemo",
        {{"EggSeed", "0x000602E7"}, {"EggFrameMax", "3"}, {"EggTID", "12345"}, {"EggSID", "54321"}}, {},
        {"EggMasuda"}},
       "",
       "",
       false,
       {kHeldHeader, "Matches: 4"},
       {"0,D3F937F3,Jolly,2,243,♂,★2", "1,0BD76247,Hardy,2,71,♀,-"}},
      {"held egg, none passing",
       {"EggPidButton", "EggMemo", {{"EggFrameMax", "0"}}, {{"EggNatureFilter", kJolly}}},
       "",
       "",
       false,
       {kHeldHeader, "No match"}},
      {"picked-up egg",
       {"EggIvButton", "EggMemo", {{"EggIvSeed", "0x00040343"}, {"EggIvFrameMax", "25"}, {"EggHPMin", "30"},
                                    {"EggSpeMin", "30"}}},
       "",
       "",
       false,
       {kPickupHeader, "Matches: 2"},
       {"5,31(B),19,31(A),22,14,31(B),Ground,70", "21,31,31,31,31(A),31(A),31(A),Dark,70"}},
      {"picked-up egg, stopped",
       {"EggIvButton", "EggMemo", {}, {}, {}, true},
       "",
       "",
       false,
       {kPickupHeader, "Stopped."}},
      {"held egg search",
       {"EggSearchButton", "EggMemo",
        {{"EggSearchYear", "2026"}, {"EggSearchDelayMin", "700"}, {"EggSearchDelayMax", "720"},
         {"EggSearchFrameMax", "20"}, {"EggTID", "12345"}, {"EggSID", "54321"}},
        {{"EggNatureFilter", kJolly}},
        {"EggMasuda", "EggShinyOnly"}},
       "egg_search.csv",
       kHeldHeader,
       true,
       {},
       {"000602E7,06,717,0,D3F937F3,Jolly,2,243,♂,★2"}},
      {"picked-up egg search",
       {"EggIvSearchButton", "EggMemo",
        {{"EggSearchYear", "2026"}, {"EggSearchDelayMin", "800"}, {"EggSearchDelayMax", "820"},
         {"EggSearchFrameMax", "30"}, {"EggHPMin", "31"}, {"EggAtkMin", "31"}, {"EggDefMin", "31"},
         {"EggSAtkMin", "31"}, {"EggSDefMin", "31"}, {"EggSpeMin", "31"}}},
       "egg_iv_search.csv",
       kPickupHeader,
       true,
       {},
       {"00040343,04,809,21,31,31,31,31(A),31(A),31(A),Dark,70"}},
      {"gba IDs",
       {"GbaIdsButton", "GbaMemo",
        {{"GbaIdSeed", "0x5A0"}, {"GbaIdFrameMax", "20000"}, {"GbaIdShinyPID", "0x369C1921"}}, {{"GbaGame", 0}}},
       "",
       "",
       false,
       {"Frame,TID,SID", "Matches: 3"},
       {"10686,05031,15390"}},
      {"gba IDs, none fitting",
       {"GbaIdsButton", "GbaMemo", {{"GbaTID", "1"}, {"GbaIdFrameMax", "3"}, {"GbaIdWantSID", "7"}}, {{"GbaGame", 1}}},
       "",
       "",
       false,
       {"Frame,TID,SID", "No match"}},
      {"Ruby/Sapphire clock times",
       {"RsSeedTimesButton", "GbaMemo", {{"GbaSeedOfClock", "0x5169"}, {"GbaYear", "2005"}}},
       "",
       "",
       false,
       {},
       {"2005/01/09 12:51"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome ja = Run(Language::Japanese, c.in);
    const Outcome en = Run(Language::English, c.in);
    EXPECT_EQ(en.boxes, Lines{});
    ASSERT_EQ(en.memo.size(), ja.memo.size());
    ASSERT_GE(en.memo.size(), 2u);

    // The memo: rows cell for cell, the other lines as given (a count line last when none are).
    Lines texts;
    std::string english;
    for (size_t i = 0; i < en.memo.size(); ++i) {
      if (!RowInEnglish(ja.memo[i], en.memo[i])) texts.push_back(en.memo[i]);
      if (!c.startupSearch || i + 1 < en.memo.size()) english += en.memo[i] + "\n";
    }
    if (c.texts.empty()) {
      ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
      EXPECT_EQ(texts.front(), en.memo.back());
    } else {
      EXPECT_EQ(texts, c.texts);
    }
    EXPECT_EQ(FirstJapaneseLine(english), "");
    for (const std::string& line : c.exact)
      EXPECT_NE(std::find(en.memo.begin(), en.memo.end(), line), en.memo.end()) << line;
    if (c.startupSearch) {
      const size_t rows = en.memo.size() - std::max<size_t>(c.texts.size(), 1);  // the lines that are no rows
      EXPECT_EQ(en.memo.back(), StartupEndLine(rows, c.file.c_str()));
    }

    // The file: its English name, header, and each row.
    if (c.file.empty()) {
      EXPECT_TRUE(en.files.empty());
    } else {
      ASSERT_EQ(en.files.size(), 1u);
      ASSERT_EQ(ja.files.size(), 1u);
      ASSERT_EQ(en.files.begin()->first, c.file);
      const Lines& enLines = en.files.begin()->second;
      const Lines& jaLines = ja.files.begin()->second;
      ASSERT_EQ(enLines.size(), jaLines.size());
      ASSERT_GE(enLines.size(), 2u);
      const std::string keyHeader = c.startupSearch ? StartupKeyHeader() : "";
      EXPECT_EQ(enLines[0], keyHeader + c.header);
      std::string rows;
      for (size_t i = 1; i < enLines.size(); ++i) {
        EXPECT_TRUE(RowInEnglish(jaLines[i], enLines[i])) << jaLines[i] << " / " << enLines[i];
        rows += enLines[i] + "\n";
      }
      EXPECT_EQ(FirstJapaneseLine(c.header + "\n" + rows), "");
      if (!c.cell.empty()) {
        EXPECT_NE(rows.find("," + c.cell + ","), std::string::npos) << c.cell;
      }
    }
  }
}

// Each box these tools show, in English. The boxes of ranges and of ends go through the one box
// reader, which shows their English (Tr of the text shown); the slot box is made here from its
// English format. So what the user reads is the English of the box shown.
TEST_F(FramesInEnglish, EveryBoxIsEnglish) {
  struct BoxCase {
    Input in;
    std::string box;
  };
  const auto wild = [](std::vector<std::pair<std::string, std::string>> edits,
                       std::vector<std::pair<std::string, int>> picks = {}) {
    edits.insert(edits.begin(), {"WildPlace", "手入力"});  // the typed settings' boxes
    return Input{"WildListButton", "WildMemo", std::move(edits), std::move(picks)};
  };
  const auto gba = [](std::string button, std::vector<std::pair<std::string, std::string>> edits,
                      std::vector<std::pair<std::string, int>> picks = {}) {
    return Input{std::move(button), "GbaMemo", std::move(edits), std::move(picks)};
  };
  const auto egg = [](std::string button, std::vector<std::pair<std::string, std::string>> edits,
                      std::vector<std::pair<std::string, int>> picks = {}) {
    return Input{std::move(button), "EggMemo", std::move(edits), std::move(picks)};
  };
  const std::vector<BoxCase> cases = {
      {wild({{"WildCount", "0"}}), "Enter a number of rows from 1 to 1000000"},
      {wild({}, {{"WildGame", -1}}), "Choose a game"},
      {wild({}, {{"WildKind", -1}}), "Choose a kind of encounter"},
      {wild({}, {{"WildKind", 6}}), "Rock Smash can be chosen with HeartGold/SoulSilver only"},
      {wild({}, {{"WildLead", -1}}), "Choose a lead"},
      {wild({}, {{"WildLead", 1}, {"WildSyncNature", -1}}), "Choose the Synchronize nature"},
      {wild({}, {{"WildGenderRatio", -1}}), "Choose a gender ratio"},
      {wild({{"WildLevelMin", "50"}, {"WildLevelMax", "40"}}, {{"WildKind", 2}}),
       "Enter levels from 1 to 100, the least not above the most"},
      {wild({{"WildRate", "101"}}, {{"WildKind", 3}}), "Enter a rate from 0 to 100"},
      {wild({{"WildTID", "65536"}}), "Enter a TID and SID from 0 to 65535"},
      {wild({}, {{"WildNatureFilter", -1}}), "Choose the filter's nature"},
      {wild({}, {{"WildAbilityFilter", -1}}), "Choose the filter's ability"},
      {wild({}, {{"WildGenderFilter", -1}}), "Choose the filter's gender"},
      {wild({{"WildHPMin", "20"}, {"WildHPMax", "10"}}), "Enter IVs from 0 to 31, the least not above the most"},
      {wild({}, {{"WildHiddenType", -1}}), "Choose a Hidden Power type"},
      {wild({{"WildHiddenPower", "71"}}), "Enter a Hidden Power base power from 30 to 70"},
      {wild({{"WildSlots", "1 12"}}), "Enter slot numbers from 0 to 11, separated by spaces or commas"},
      {wild({{"WildSlots", "5"}}, {{"WildKind", 2}}), "Enter slot numbers from 0 to 4, separated by spaces or commas"},
      {Input{"WildSearchButton", "WildMemo", {{"WildSearchFrameMax", "1000001"}}}, "Enter frames from 0 to 1000000"},
      {gba("GbaListButton", {}, {{"GbaMethod", -1}}), "Choose a method"},
      {gba("GbaListButton", {{"GbaRockRate", "101"}}, {{"GbaGame", 0}, {"GbaKind", 3}}),
       "Enter a Rock Smash rate from 0 to 100"},
      {gba("GbaListButton", {{"GbaLevelMin", "0"}}), "Enter levels from 1 to 100, the least not above the most"},
      {gba("GbaSearchButton", {{"GbaSeedMin", "5"}, {"GbaSeedMax", "4"}}, {{"GbaGame", 0}}),
       "Enter seeds in hexadecimal from 0 to FFFF, the least not above the most"},
      {gba("GbaSearchButton", {{"GbaFrameMax", "1000000001"}}), "Enter frames from 0 to 1000000000"},
      {gba("GbaIdsButton", {{"GbaIdSeed", "10000"}}, {{"GbaGame", 0}}), "Enter a seed in hexadecimal from 0 to FFFF"},
      {gba("GbaIdsButton", {{"GbaIdWantSID", "65536"}}), "Enter a TID and SID from 0 to 65535"},
      {gba("RsSeedTimesButton", {{"GbaSeedOfClock", "10000"}}), "Enter a seed in hexadecimal from 0 to FFFF"},
      {gba("RsSeedTimesButton", {{"GbaSeedOfClock", ""}}), "Enter a seed in hexadecimal from 0 to FFFF"},
      {Input{"SeedTimesButton", "SeedMemo", {{"TimeSeed", " "}}}, "Enter a seed in hexadecimal from 0 to FFFFFFFF"},
      {Input{"SeedTimesButton", "SeedMemo", {{"TimeYear", ""}}}, "Enter a year from 2000 to 2099"},
      {Input{"IdSearchButton", "SeedMemo", {{"IdDelayMin", ""}}}, "Enter a number in Delay"},
      {egg("EggPidButton", {{"EggFrameMax", "10001"}}), "Enter advances from 0 to 10000"},
      {egg("EggPidButton", {{"EggSID", "65536"}}), "The TID and SID go from 0 to 65535"},
      {egg("EggPidButton", {}, {{"EggGenderRatio", -1}}), "Choose a gender ratio"},
      {egg("EggIvButton", {{"EggIvFrameMax", "100001"}}), "Enter frames from 0 to 100000"},
      {egg("EggIvButton", {{"EggBSpe", "32"}}), "Enter the parents' IVs from 0 to 31"},
      {egg("EggIvButton", {}, {{"EggIvGame", -1}}), "Choose a game"},
      {egg("EggSearchButton", {{"EggSearchFrameMax", "1001"}}), "Enter frames from 0 to 1000"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.box);
    const Outcome en = Run(Language::English, c.in);
    ASSERT_EQ(en.boxes.size(), 1u);
    EXPECT_EQ(std::string(rng::TrIn(Language::English, en.boxes[0])), c.box);
    EXPECT_TRUE(en.files.empty());
  }
}

// What --help says of these tools (the summary, the memo lines, the boxes, each field's use) has
// an English text without Japanese script for each of its texts that quotes the program's words.
TEST(FramesHelpInEnglish, EveryRecordTextHasItsEnglish) {
  for (const char* name : {"wild-list", "wild-search", "egg-pid", "egg-ivs", "egg-search", "egg-iv-search", "gba-list",
                           "gba-search", "rs-seed", "rs-seed-times", "gba-ids"}) {
    const Tool* tool = FindTool(name);
    ASSERT_NE(tool, nullptr) << name;
    std::vector<std::string_view> texts = {tool->summary, tool->output};
    for (const ShownBox& box : tool->boxes) texts.insert(texts.end(), {box.box, box.when});
    for (const Field& field : tool->fields) texts.insert(texts.end(), {field.note, field.noteBox});
    for (const std::string_view text : texts)
      EXPECT_EQ(FirstJapaneseLine(rng::TrIn(Language::English, text)), "") << name << ": " << text;
  }
}

}  // namespace
}  // namespace app
