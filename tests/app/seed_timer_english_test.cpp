// The "seed" and "timer" tabs' tools with English chosen: every memo line, every box and every
// file written (its name and its lines, read from code page 932) holds no Japanese script, and
// the lines a player reads most come out exactly as meant. Typed values are read as in Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "core/lang.h"
#include "searches/target_search.h"
#include "tests/support/file_checks.h"
#include "tests/support/form_settings.h"
#include "tests/support/iv_list_oracle.h"
#include "tests/support/japanese_script.h"
#include "tests/support/memory_folder.h"
#include "tests/support/temp_folder.h"
#include "timing/countdown.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;
using testing_support::Apply;
using testing_support::FirstJapaneseLine;
using testing_support::Settings;

// Every line ends in a newline, the last one too, so a whole memo or file can be scanned as one
// text; no lines give an empty text.
std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A calibration aimed at 2009/03/07 09:30:15 with the delay 602, one second and three delays either side.
const Settings kAim = {{"CalYear", "2009"}, {"CalMonth", "3"},       {"CalDay", "7"},
                       {"CalHour", "9"},    {"CalMinute", "30"},     {"CalSecond", "15"},
                       {"CalDelay", "602"}, {"CalSecondRange", "1"}, {"CalDelayRange", "3"}};

// Puts the changes after the base settings, so a field may occur twice and the later value has to
// win when they are applied in order: kAim's CalSecondRange 1 followed by 0 means 0. The base is
// taken by value, so kAim itself stays as it is.
Settings With(Settings first, const Settings& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The tools write their files into the current folder, so these tests run in a temporary one,
// reached as dir_.
class SeedTimerEnglish : public testing_support::InTempFolder {};

TEST_F(SeedTimerEnglish, MemoLinesAndFilesHoldNoJapanese) {
  // The numbers can be checked by hand. Seed 0x43090266 has the low half 614, less 9 for 2009 =
  // delay 605, and 30 + 16 + 3 x 7 = 67 = 0x43. In the ID search's row 320413A5 the low half is
  // 5029, less 26 for 2026 = delay 5003. A pitch of "*" fits each of the frames 0 to 2000, which
  // is 2001 matches: 1000 are listed and 1001 are left for the "more" line.
  const struct {
    const char* button;
    Settings settings;
    Lines shown;                  // lines the memo holds, in this order (others may come between)
    // Both default to empty so that a run without a file can leave them out.
    std::string file = {}, firstLine = {};  // a file written and its first line; empty: no file
  } runs[] = {
      {"SeedTimesButton",
       {{"TimeSeed", "0x43090266"}, {"TimeYear", "2009"}},
       {"seed 0x43090266", "Hour 9 , delay 605", "2009/01/01 09:07:59", "7377 in all"}},
      // The hour byte 0xFF is no hour.
      {"SeedTimesButton",
       {{"TimeSeed", "0x43FF0266"}, {"TimeYear", "2009"}},
       {"seed 0x43FF0266", "No date and time of this year gives this seed"}},
      {"CalibrateButton",
       With(kAim, {{"CalSecondRange", "0"}, {"CalDelayRange", "1"}, {"CalFoundSeed", "0xD8228E9A"}}),
       {"2009/03/07 09:30:15 delay 601 (sec+0 delay-1) 0x42090262",
        "2009/03/07 09:30:15 delay 602 (sec+0 delay+0) 0x42090263 ← match at call 1", "Matches: 1"}},
      {"CalibrateButton",
       With(kAim, {{"CalFoundSeed", "0xD8228E9A"}, {"CalFrameMax", "0"}}),
       {"No match (widen the ranges or the calls)"}},
      // The flips typed with the Japanese words for heads and tails are read as before.
      {"CoinCheckButton",
       With(kAim, {{"CalFlips", "裏表裏裏 HHTT"}}),
       {"2009/03/07 09:30:16 delay 605 (sec+1 delay+3) 0x43090266 THTTHHTTTTHTTHHTHHHT ← match",
        "The delay hit, 605, went into the timer's calibration"}},
      {"CoinCheckButton", With(kAim, {{"CalFlips", "H"}}), {"Matches: 11"}},
      {"CallCheckButton",
       With(kAim, {{"CalCalls", std::string(20, 'P')}}),
       {"No match (widen the ranges or check the answers you typed)"}},
      {"ChatotButton",
       {{"ChatotSeed", "0x43090266"}, {"ChatotFrameMax", "1000"}},
       {"Frame 0 ML 32", "Frame 1 L 13", "(the first 1000 frames only)"}},
      {"ChatotButton",
       {{"ChatotSeed", "0x43090266"}, {"ChatotPitches", "H L MH"}, {"ChatotFrameMax", "2000"}},
       {"Fits up to frame 200, next is frame 201", "Fits up to frame 262, next is frame 263"}},
      {"ChatotButton",
       {{"ChatotPitches", "*"}, {"ChatotFrameMax", "2000"}},
       {"Fits up to frame 999, next is frame 1000", "... and 1001 more", "Matches: 2001"}},
      {"ChatotButton", {{"ChatotPitches", "H H H H H H H H H H"}, {"ChatotFrameMax", "10"}}, {"No match"}},
      {"IdOfSeedButton", {{"IdSeed", "0x0A001AB7"}}, {"seed 0x0A001AB7 ID 12345 SID 48356"}},
      {"IdSearchButton",
       {{"IdYear", "2026"}, {"IdDelayMin", "5000"}, {"IdDelayMax", "5010"}, {"IdTID", "12345"}},
       {"320413A5,04,5003,12345,33742", "5F0513A8,05,5006,12345,51061",
        "ID search done. 2 found. The results are in id_search.csv."},
       "id_search.csv",
       "Initial seed,Hour,Delay,ID,SID"},
      // No creature of one delay and frame has every IV 31: the file has its header only.
      {"TargetSearchButton",
       {{"SearchYear", "2026"}, {"SearchDelayMin", "600"}, {"SearchDelayMax", "600"}, {"SearchFrameMax", "0"},
        {"ListIVHPFilter", "31"}, {"ListIVAtkFilter", "31"}, {"ListIVDefFilter", "31"},
        {"ListIVSAtkFilter", "31"}, {"ListIVSDefFilter", "31"}, {"ListIVAgiFilter", "31"}},
       {"Initial seed search done. 0 found. The results are in initial_seed_search.csv."},
       "initial_seed_search.csv",
       "Initial seed,Hour,Delay,Frame,HP,Atk,Def,SpA,SpD,Spe,Nature,Hidden Power,Power,Ability,Gender value"},
  };
  for (const auto& run : runs) {
    // The button and the value of the last setting name the run in a failure message.
    const std::string where = std::string(run.button) + " " + (run.settings.empty() ? "" : run.settings.back().second);
    // The fixture's folder is shared by all runs of this test, so a file of the run before would
    // spoil the file count below.
    EmptyFolder();
    // Declared before the form, so English is chosen while the form is built and until after it is
    // destroyed.
    rng::ScopedLanguage en(rng::Language::English);
    HeadlessForm form;
    Apply(form, run.settings);
    form.Click(run.button);
    EXPECT_EQ(form.Boxes(), Lines{}) << where;
    const Lines memo = form.MemoLines("SeedMemo");
    EXPECT_EQ(FirstJapaneseLine(Joined(memo)), "") << where;
    auto at = memo.begin();
    for (const std::string& line : run.shown) {
      // Each search starts where the last line was found, which checks the order. Once a line is
      // missing, `at` stays at the end, so the run's remaining lines are reported as missing too.
      at = std::find(at, memo.end(), line);
      EXPECT_NE(at, memo.end()) << where << ": no line \"" << line << "\" in its place";
    }
    const auto files = testing_support::FilesIn(dir_);
    if (run.file.empty()) {
      // A run that names no file must not leave one behind.
      EXPECT_TRUE(files.empty()) << where;
      continue;
    }
    // The checks below read the first entry, so a wrong count has to end the test here.
    ASSERT_EQ(files.size(), 1u) << where;
    EXPECT_EQ(files.begin()->first, run.file) << where;
    EXPECT_EQ(testing_support::LinesFault(files.begin()->second), "") << where;
    const Lines lines = testing_support::FileLines(dir_ / run.file);
    // Guards lines[0], which an empty file would not have.
    ASSERT_FALSE(lines.empty()) << where;
    EXPECT_EQ(lines[0], run.firstLine) << where;
    EXPECT_EQ(FirstJapaneseLine(Joined(lines)), "") << where;
  }
}

TEST_F(SeedTimerEnglish, TheTimerTabsMemoAndCountdownTexts) {
  // The phases always add up to the total: 34521 + 15679 = 50200. Lowering the calibration by 7
  // delays moves 7 / 59.8261 s, about 117 ms, from the first phase to the second: 34521 - 117 =
  // 34404 and 15679 + 117 = 15796.
  const struct {
    const char* button;
    Settings settings;
    Lines memo;
  } runs[] = {
      {"Timer4Button", {}, {"Phase 1 34521 ms", "Phase 2 15679 ms", "Total 50200 ms",
                            "Set the clock 0 min before the target time"}},
      {"Timer4CalibrateButton",
       {{"TimerDelayHit", "590"}},
       {"Calibration -7 → 493", "Phase 1 34404 ms", "Phase 2 15796 ms", "Total 50200 ms",
        "Set the clock 0 min before the target time"}},
  };
  for (const auto& run : runs) {
    rng::ScopedLanguage en(rng::Language::English);
    HeadlessForm form;
    Apply(form, run.settings);
    form.Click(run.button);
    EXPECT_EQ(form.Boxes(), Lines{}) << run.button;
    // The whole memo is compared, so an extra line or another order fails as well.
    EXPECT_EQ(form.MemoLines("TimerMemo"), run.memo) << run.button;
  }
  // The third generation's lines, as the fourth's but for the clock.
  {
    rng::ScopedLanguage en(rng::Language::English);
    HeadlessForm form;
    form.Click("Timer3Button");
    const Lines memo = form.MemoLines("TimerMemo");
    ASSERT_FALSE(memo.empty());
    // rfind with position 0 can match at the very start alone, which makes it a test for a prefix.
    // The milliseconds after it are left open here.
    EXPECT_EQ(memo[0].rfind("Phase 1 ", 0), 0u) << memo[0];
    EXPECT_EQ(memo.back().rfind("Total ", 0), 0u) << memo.back();
    EXPECT_EQ(FirstJapaneseLine(Joined(memo)), "");
    // The same form goes on: the frame hit is typed after the first calculation, and the
    // calibration then puts its own line ahead of the phases.
    form.Preset("TimerFrameHit", "1000");
    form.Click("Timer3CalibrateButton");
    EXPECT_EQ(form.MemoLines("TimerMemo").front().rfind("Calibration ", 0), 0u);
    EXPECT_EQ(FirstJapaneseLine(Joined(form.MemoLines("TimerMemo"))), "");
  }
  rng::ScopedLanguage en(rng::Language::English);
  // These two functions need no form, just a state. The phase counts from 0 and is shown from 1,
  // and the milliseconds become seconds with three decimals, so 400 reads 0.400.
  engine::CountdownState s;
  s.phase = 0;
  s.phaseCount = 2;
  s.upcomingMs = {15679, 400};
  EXPECT_EQ(engine::CountdownPhaseText(s), "Phase 1 / 2");
  EXPECT_EQ(engine::CountdownUpcomingText(s), "Then 15.679 → 0.400");
}

// The start-up search's own lines: the file's key header, the cap line and the end line (the rows
// after the key are the list's).
TEST(SeedTimerEnglishSearch, TheStartUpSearchsHeaderCapAndEndLines) {
  rng::ScopedLanguage en(rng::Language::English);
  // One delay and a filter that lets any row through reach the small cap quickly, which leaves a
  // memo short enough to count.
  engine::TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 600, .filter = oracle::AnyRow(), .cap = 3};
  // The search writes into memory here, so this test needs no temporary folder.
  engine::testing_support::MemoryFolder folder;
  struct : rng::LineSink {
    Lines lines;
    // The view is copied into a string, since the text it points to need not outlive the call.
    void Line(std::string_view l) override { lines.emplace_back(l); }
  } memo;
  rng::Progress progress;
  const engine::TargetResult r = engine::RunTargetSearch(s, folder, memo, progress);
  EXPECT_TRUE(r.capped);
  // Three rows, the cap line and the end line make five. The test stops on another count, because
  // begin() + 3 below relies on it.
  ASSERT_EQ(memo.lines.size(), 5u);
  EXPECT_EQ(Lines(memo.lines.begin() + 3, memo.lines.end()),
            (Lines{"Too many results: only the first 100000 are kept",
                   "Initial seed search done. 3 found. The results are in initial_seed_search.csv."}));
  // Checked before the lookup, because operator[] on a missing name would add an empty file
  // instead of failing.
  ASSERT_EQ(folder.files.count("initial_seed_search.csv"), 1u);
  const std::string file = rng::FromCp932(folder.files["initial_seed_search.csv"]);
  // Takes the text up to the first CRLF, which is the header without its line ending.
  EXPECT_EQ(file.substr(0, file.find("\r\n")),
            "Initial seed,Hour,Delay,Frame,HP,Atk,Def,SpA,SpD,Spe,Nature,Hidden Power,Power,Ability,Gender value");
}

// The ID search creates its file by the English name: a folder of that name stops it.
TEST_F(SeedTimerEnglish, TheIdSearchSaysSoWhenItsFileCannotBeCreated) {
  std::filesystem::create_directory("id_search.csv");
  rng::ScopedLanguage en(rng::Language::English);
  HeadlessForm form;
  // The same settings find two IDs in the test of the memo lines, so the folder in the way is the
  // one thing that can stop this run.
  Apply(form, {{"IdYear", "2026"}, {"IdDelayMin", "5000"}, {"IdDelayMax", "5010"}, {"IdTID", "12345"}});
  form.Click("IdSearchButton");
  EXPECT_EQ(form.MemoLines("SeedMemo"),
            Lines{"Cannot create the output file \"id_search.csv\" in the folder \"" +
                  std::filesystem::current_path().string() + "\": a folder of that name is in the way"});
  // The folder itself is not counted as a file, so 0 means that nothing was written.
  EXPECT_EQ(testing_support::FilesIn(dir_).size(), 0u);
}

// The console's item is compared with the items as shown: English in English, and Japanese still.
TEST_F(SeedTimerEnglish, TheConsoleIsReadInEitherLanguage) {
  // `english` is the language chosen for the run and `read` whether the text must be accepted.
  // "ds/dsi/3ds" shows that upper and lower case count as the same, and "DS" that a part of an
  // item's name is not enough.
  const struct {
    const char* console;
    bool english;
    bool read;
  } cases[] = {
      {"DS/DSi/3DS", true, true},   {"DS GBA slot", true, true}, {"GBA", true, true},
      {"Custom", true, true},       {"DS・DSi・3DS", true, true}, {"カスタム", true, true},
      // Either language's item in either language; a text that names no item is refused.
      {"Custom", false, true},      {"DS GBA slot", false, true},  {"DS", true, false},
      {"ds/dsi/3ds", false, true},  {"DS", false, false},
  };
  for (const auto& c : cases) {
    rng::ScopedLanguage language(c.english ? rng::Language::English : rng::Language::Japanese);
    HeadlessForm form;
    form.Preset("TimerConsole", c.console);
    // The custom console needs a rate, so a valid one is typed for every case; a box can then be
    // due to the console's name alone.
    form.Preset("TimerFps", "60");
    form.Click("Timer4Button");
    EXPECT_EQ(form.Boxes().empty(), c.read) << c.console << (c.english ? " in English" : " in Japanese");
  }
  // The custom rate is the one given: 60 fps against the DS's 59.8261 gives other phases.
  rng::ScopedLanguage en(rng::Language::English);
  // `ds` keeps the console the form starts with. As a measure of the difference, 600 frames last
  // 10000 ms at 60 fps and about 10029 ms at 59.8261.
  HeadlessForm ds, custom;
  custom.Preset("TimerConsole", "Custom");
  custom.Preset("TimerFps", "60");
  ds.Click("Timer4Button");
  custom.Click("Timer4Button");
  EXPECT_NE(ds.MemoLines("TimerMemo"), custom.MemoLines("TimerMemo"));
}

// Every box these tools show has its English text: the reader that ends a tool shows it through
// the catalogue, so each is checked as the catalogue gives it.
TEST_F(SeedTimerEnglish, EveryBoxHasItsEnglishText) {
  // Many values lie one step outside a limit, such as 65536 for a delay or 60 for a second, so
  // that a single check refuses them. Other rows leave out what a tool needs: an ID search without
  // any ID, or TimerStart before phases have been calculated.
  const struct {
    const char* button;
    Settings settings;
    bool phasesFirst = false;  // "計算" first: the countdown reads its beeps once phases exist
  } cases[] = {
      {"SeedTimesButton", {{"TimeYear", "1999"}}},
      {"CalibrateButton", With(kAim, {{"CalMonth", "2"}, {"CalDay", "30"}})},
      {"CalibrateButton", With(kAim, {{"CalDelay", "65536"}})},
      {"CalibrateButton", With(kAim, {{"CalSecondRange", "61"}})},
      {"CalibrateButton", With(kAim, {{"CalFrameMax", "-1"}})},
      {"CoinCheckButton", With(kAim, {{"CalFlips", "HTX"}})},
      {"CallCheckButton", With(kAim, {{"CalCalls", "EKX"}})},
      {"CallCheckButton", With(kAim, {{"CalCallAnswers", "x"}})},
      {"CallCheckButton", With(kAim, {{"CalCallAnswers", "2 kinds (E K)"}, {"CalCalls", "EKP"}})},
      {"CallCheckButton", With(kAim, {{"CalRaikouRoute", "40"}})},
      {"CallCheckButton", With(kAim, {{"CalEnteiRoute", "1"}})},
      {"CallCheckButton", With(kAim, {{"CalLatiRoute", "23"}})},
      {"CallCheckButton", With(kAim, {{"CalPlayerRoute", "49"}})},
      {"ChatotButton", {{"ChatotPitches", "L X"}}},
      {"ChatotButton", {{"ChatotFrameMax", "-1"}}},
      {"IdSearchButton", {{"IdDelayMin", "7000"}, {"IdDelayMax", "6000"}, {"IdTID", "1"}}},
      {"IdSearchButton", {{"IdTID", "65536"}}},
      {"IdSearchButton", {{"IdTID", ""}, {"IdSID", ""}, {"IdShinyPID", ""}}},
      {"TargetSearchButton", {{"SearchDelayMin", "-1"}}},
      {"TargetSearchButton", {{"SearchFrameMax", "1000001"}}},
      {"TargetSearchButton", {{"ListOffsetB", "-1"}}},
      {"Timer4Button", {{"TimerCalDelay", "-1"}}},
      {"Timer4Button", {{"TimerCalSecond", "60"}}},
      {"Timer4Button", {{"TimerTargetDelay", "-1"}}},
      {"Timer4Button", {{"TimerTargetSecond", "60"}}},
      {"Timer4Button", {{"TimerMinLength", "-1"}}},
      {"Timer4Button", {{"TimerConsole", "PS2"}}},
      {"Timer4Button", {{"TimerConsole", "Custom"}, {"TimerFps", "0"}}},
      {"Timer4CalibrateButton", {{"TimerDelayHit", ""}}},
      {"Timer4CalibrateButton", {{"TimerDelayHit", "-1"}}},
      {"Timer4CalibrateButton", {{"TimerDelayHit", "0"}}},
      {"Timer3Button", {{"TimerPreTimer", "-600001"}}},
      {"Timer3Button", {{"TimerTargetFrame", "-1"}}},
      {"Timer3Button", {{"TimerCalibration", "600001"}}},
      {"Timer3Button", {{"TimerPreTimer", "0"}}},
      {"Timer3CalibrateButton", {{"TimerFrameHit", ""}}},
      {"Timer3CalibrateButton", {{"TimerFrameHit", "-1"}}},
      {"Timer3CalibrateButton", {{"TimerCalibration", "-600000"}, {"TimerFrameHit", "1000000"}}},
      {"TimerStart", {}},
      {"TimerStart", {{"TimerBeeps", "21"}}, true},
      {"TimerStart", {{"TimerBeepInterval", "0"}}, true},
  };
  for (const auto& c : cases) {
    std::string where = c.button;
    // Many cases share a button, so every setting goes into the message.
    for (const auto& [name, text] : c.settings) where += " " + name + "=" + text;
    rng::ScopedLanguage en(rng::Language::English);
    HeadlessForm form;
    // Comes before the case's settings, so the phases are calculated from the start-up values and
    // the bad beep value is met by TimerStart.
    if (c.phasesFirst) form.Click("Timer4Button");
    Apply(form, c.settings);
    form.Click(c.button);
    // Exactly one box: a tool must stop at its first refusal. The test ends on another count
    // because the next line reads the first box.
    ASSERT_EQ(form.Boxes().size(), 1u) << where;
    const std::string shown(rng::Tr(form.Boxes()[0]));
    EXPECT_EQ(FirstJapaneseLine(shown), "") << where;
    // An empty text holds no Japanese either and would pass the check above, so it is ruled out
    // separately.
    EXPECT_FALSE(shown.empty()) << where;
  }
  // Stopped: the line a stop leaves.
  rng::ScopedLanguage en(rng::Language::English);
  HeadlessForm form;
  Apply(form, kAim);
  // Answers yes from the first time it is asked, so the calibration stops before it lists a seed
  // and the memo holds nothing but the line of the stop.
  form.stopRequested = [] { return true; };
  form.Click("CalibrateButton");
  EXPECT_EQ(form.MemoLines("SeedMemo"), Lines{"Stopped."});
}

}  // namespace
}  // namespace app
