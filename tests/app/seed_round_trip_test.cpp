// A seed the tools of the "seed", "wild", "egg" and "gba" tabs print reads back as the same seed:
// every seed of each tool's lines (with 0x, as a row's first cell, or after "seed ") typed as it
// stands into each seed field that takes it gives what the same seed typed with 0x gives; and the
// full-width forms of what is typed there read as their ASCII forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;
using Args = std::vector<std::string>;

bool IsHex(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

// The seeds of a tool's stdout as they are printed, in order: after "seed ", a word starting with
// 0x, or a row's first cell of 4 or 8 hexadecimal digits.
std::vector<std::string> PrintedSeeds(const std::string& out) {
  std::vector<std::string> seeds;
  size_t start = 0;
  for (size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1) {
    const std::string line = out.substr(start, nl - start);
    if (line.rfind("seed ", 0) == 0) {
      const std::string word = line.substr(5, line.find(' ', 5) == std::string::npos ? std::string::npos
                                                                                      : line.find(' ', 5) - 5);
      seeds.push_back(word);
      continue;
    }
    if (const size_t at = line.find(" 0x"); at != std::string::npos) {
      seeds.push_back(line.substr(at + 1, 10));
      continue;
    }
    const std::string cell = line.substr(0, line.find(','));
    if (cell.size() < line.size() && (cell.size() == 4 || cell.size() == 8) && IsHex(cell)) seeds.push_back(cell);
  }
  return seeds;
}

uint32_t ValueOf(const std::string& printed) {
  const std::string digits = printed.rfind("0x", 0) == 0 ? printed.substr(2) : printed;
  return static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

std::string ZeroX(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// A tool that takes a seed: its arguments with every field of `fields` set to the seed.
struct Taker {
  Args args;
  std::vector<std::string> fields;
};

CliResult Take(const Taker& t, const std::string& seed) {
  std::vector<std::string> storage = t.args;
  for (const std::string& field : t.fields) {
    storage.push_back("--set");
    storage.push_back(field + "=" + seed);
  }
  std::vector<std::string_view> args(storage.begin(), storage.end());
  return Cli(args);
}

const Args kAim = {"--set", "CalYear=2009",  "--set", "CalMonth=3",       "--set", "CalDay=7",
                   "--set", "CalHour=9",     "--set", "CalMinute=30",     "--set", "CalSecond=15",
                   "--set", "CalDelay=602",  "--set", "CalSecondRange=1", "--set", "CalDelayRange=3"};
Args With(Args a, const Args& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

const Taker kTimes{{"seed-times", "--set", "TimeYear=2026"}, {"TimeSeed"}};
const Taker kChatot{{"chatot", "--set", "ChatotFrameMax=20"}, {"ChatotSeed"}};
const Taker kId{{"id-of-seed"}, {"IdSeed"}};
const Taker kFound{With({"calibrate"}, With(kAim, {"--set", "CalFrameMax=0"})), {"CalFoundSeed"}};
const Taker kWild{{"wild-list", "--set", "WildCount=5"}, {"WildSeed"}};
const Taker kEgg{{"egg-pid", "--set", "EggFrameMax=3"}, {"EggSeed"}};
const Taker kEggIv{{"egg-ivs", "--set", "EggIvFrameMax=3"}, {"EggIvSeed"}};
const Taker kGba{{"gba-list", "--set", "GbaCount=3"}, {"GbaSeed"}};
const Taker kClock{{"rs-seed-times", "--set", "GbaYear=2005"}, {"GbaSeedOfClock"}};
const Taker kGbaIds{{"gba-ids", "--set", "GbaGame=ルビー・サファイア", "--set", "GbaIdFrameMax=3"}, {"GbaIdSeed"}};
const Taker kGbaRange{{"gba-search", "--set", "GbaGame=ルビー・サファイア", "--set", "GbaFrameMax=2"},
                      {"GbaSeedMin", "GbaSeedMax"}};

class SeedRoundTrip : public testing_support::InTempFolder {};

TEST_F(SeedRoundTrip, EveryPrintedSeedReadsBackAsTheSameSeed) {
  const std::vector<Taker> seedTab = {kTimes, kChatot, kId};
  const std::vector<Taker> gbaTab = {kGba, kClock, kGbaIds, kGbaRange};
  const struct {
    Args args;
    std::vector<Taker> takers;
  } printers[] = {
      {{"seed-times", "--set", "TimeSeed=0x00040343", "--set", "TimeYear=2026"}, seedTab},
      {With({"calibrate"}, kAim), {kTimes, kFound}},
      {With({"coin-check"}, kAim), {kTimes}},
      {With({"call-check"}, kAim), {kTimes}},
      {{"id-of-seed", "--set", "IdSeed=0x0A001AB7"}, {kId}},
      {{"target-search", "--set", "SearchYear=2026", "--set", "SearchDelayMin=600", "--set", "SearchDelayMax=601",
        "--set", "SearchFrameMax=3"},
       seedTab},
      {{"id-search", "--set", "IdYear=2026", "--set", "IdDelayMin=600", "--set", "IdDelayMax=700", "--set", "IdTID=1"},
       {kId, kTimes}},
      {{"wild-search", "--set", "WildSearchYear=2026", "--set", "WildSearchDelayMin=600", "--set",
        "WildSearchDelayMax=601", "--set", "WildSearchFrameMax=1"},
       {kWild, kTimes}},
      {{"egg-search", "--set", "EggSearchYear=2026", "--set", "EggSearchDelayMin=600", "--set",
        "EggSearchDelayMax=601", "--set", "EggSearchFrameMax=1"},
       {kEgg, kTimes}},
      {{"egg-iv-search", "--set", "EggSearchYear=2026", "--set", "EggSearchDelayMin=600", "--set",
        "EggSearchDelayMax=601", "--set", "EggSearchFrameMax=1"},
       {kEggIv}},
      {{"gba-search", "--set", "GbaGame=ルビー・サファイア", "--set", "GbaSeedMin=0x5160", "--set", "GbaSeedMax=0x516F",
        "--set", "GbaFrameMax=0"},
       gbaTab},
      {{"rs-seed", "--set", "GbaYear=2005", "--set", "GbaMonth=4", "--set", "GbaDay=10", "--set", "GbaHour=13",
        "--set", "GbaMinute=37"},
       gbaTab},
  };
  for (const auto& p : printers) {
    std::vector<std::string_view> args(p.args.begin(), p.args.end());
    const CliResult printed = Cli(args);
    ASSERT_EQ(printed.code, 0) << p.args[0] << ": " << printed.err;
    std::vector<std::string> seeds = PrintedSeeds(printed.out);
    ASSERT_FALSE(seeds.empty()) << p.args[0] << " printed no seed:\n" << printed.out;
    if (seeds.size() > 3) seeds.resize(3);
    for (const std::string& seed : seeds) {
      for (const Taker& t : p.takers) {
        const std::string where = p.args[0] + " printed " + seed + ", typed into " + t.fields[0];
        const CliResult typed = Take(t, seed), meant = Take(t, ZeroX(ValueOf(seed)));
        EXPECT_EQ(typed.code, 0) << where << ": " << typed.err;
        EXPECT_EQ(typed.out, meant.out) << where;
        // The taker's lines depend on the seed, so that equal lines say the seeds are equal.
        EXPECT_NE(Take(t, ZeroX(ValueOf(seed) + 1)).out, meant.out) << where;
      }
    }
  }
}

// "時計からseed" puts the seed it printed into the two fields that take Ruby/Sapphire's seed.
TEST_F(SeedRoundTrip, TheClocksSeedFillsTheFieldsThatTakeIt) {
  const CliResult r = Cli({"rs-seed", "--set", "GbaYear=2005", "--set", "GbaMonth=4", "--set", "GbaDay=10", "--set",
                           "GbaHour=13", "--set", "GbaMinute=37"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "seed 5169\nGbaSeedOfClock=5169\nGbaIdSeed=5169\n");
}

// Outside the tabs "list", "pid" and "gomi" full-width digits, signs and letters read as their
// ASCII forms, in seeds and in integers alike; the established tabs keep their reading.
TEST_F(SeedRoundTrip, FullWidthFormsReadAsTheirAsciiForms) {
  const struct {
    std::vector<std::string_view> wide, ascii;
  } cases[] = {
      {{"seed-times", "--set", "TimeSeed=０ｘ４３０９０２６６", "--set", "TimeYear=２００９"},
       {"seed-times", "--set", "TimeSeed=0x43090266", "--set", "TimeYear=2009"}},
      {{"rs-seed-times", "--set", "GbaSeedOfClock=＄５１６９", "--set", "GbaYear=＋２００５"},
       {"rs-seed-times", "--set", "GbaSeedOfClock=5169", "--set", "GbaYear=2005"}},
      {{"chatot", "--set", "ChatotSeed=　ａｂｃ　", "--set", "ChatotFrameMax=１０"},
       {"chatot", "--set", "ChatotSeed=ABC", "--set", "ChatotFrameMax=10"}},
  };
  for (const auto& c : cases) {
    const CliResult wide = Cli(c.wide), ascii = Cli(c.ascii);
    EXPECT_EQ(wide.code, 0) << wide.err;
    EXPECT_EQ(wide.out, ascii.out) << c.wide[0];
    EXPECT_FALSE(ascii.out.empty());
  }
  const CliResult established = Cli({"iv-list", "--set", "ListCount=３"});
  EXPECT_EQ(established.code, 1);
  EXPECT_EQ(established.err, "'３' は整数ではありません.\n");
}

}  // namespace
}  // namespace app
