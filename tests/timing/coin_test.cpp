#include "timing/coin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "timing/calibrate.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

// The flips of a seed by the library's generator.
std::string PlainFlips(uint32_t seed, int n) {
  std::mt19937 gen(seed);
  std::string flips;
  for (int k = 0; k < n; ++k) flips += (gen() & 1u) ? 'H' : 'T';
  return flips;
}

TEST(CoinFlips, FollowTheGeneratorsOutputs) {
  EXPECT_EQ(CoinFlips(0, 20), "THHTHHHHHHHTTHTTTTTH");
  for (const uint32_t seed : {0u, 0x42090263u, 0xFFFFFFFFu})
    for (const int n : {0, 1, 20, 21, 99, 100}) EXPECT_EQ(CoinFlips(seed, n), PlainFlips(seed, n)) << seed << " " << n;
}

TEST(ParseCoinFlips, ReadsLettersAndKanjiSkippingBlanksAndCommas) {
  struct Case {
    std::string text;
    std::optional<std::string> flips;
  };
  const std::string hundred(100, 'H');
  const Case cases[] = {
      {"", ""},
      {" ,　、，", ""},
      {"THHT", "THHT"},
      {"thHt", "THHT"},
      {"表裏表表", "HTHH"},
      {"Ｈ，ｔ、Ｔ　ｈ", "HTTH"},
      {"t h, h\tt\r\n表", "THHTH"},
      {hundred, hundred},
      {hundred + "T", std::nullopt},
      {"H T X", std::nullopt},
      {"HT1", std::nullopt},
      {"表裏?", std::nullopt},
      {"H;T", std::nullopt},
      {"HEAD", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCoinFlips(c.text), c.flips) << c.text;
}

// The grid's lines are the calibration's own (run without a found seed) with the 20 flips after
// a blank; at the ends of the game years and of the delays, where the grid leaves pairs out.
TEST(CoinCheck, WritesTheCalibrationsLinesWithTheFlipsOfEachSeed) {
  const CalibrationGrid grids[] = {
      {{2009, 3, 7, 9, 30, 15}, 602, 2, 3},
      {{2099, 12, 31, 23, 59, 59}, 65534, 2, 2},
      {{2000, 1, 1, 0, 0, 1}, 1, 3, 2},
  };
  for (const CalibrationGrid& g : grids) {
    Lines calibration, coin;
    Calibrate({g.aim, g.delay, g.secondRange, g.delayRange, std::nullopt, 0}, calibration);
    const CoinCheckResult r = CoinCheck(g, "", coin);
    ASSERT_EQ(coin.lines.size(), calibration.lines.size()) << g.aim.year;
    EXPECT_EQ(r.lines, static_cast<int>(coin.lines.size()));
    EXPECT_EQ(r.matches, 0);
    for (size_t i = 0; i < coin.lines.size(); ++i) {
      const std::string& text = calibration.lines[i];
      const uint32_t seed = static_cast<uint32_t>(std::stoul(text.substr(text.size() - 10), nullptr, 16));
      EXPECT_EQ(coin.lines[i], text + " " + PlainFlips(seed, 20));
    }
  }
}

// The seed of a grid line and its delay, read back from the calibration's text.
struct GridSeed {
  uint32_t seed;
  int delay;
};
std::vector<GridSeed> SeedsOf(const CalibrationGrid& g) {
  std::vector<GridSeed> seeds;
  WalkCalibrationGrid(g, [&](const CalibrationPoint& p) { seeds.push_back({p.seed, p.delay}); });
  return seeds;
}

// Marks against the plain generator: every line whose flips begin with the entered ones, as many
// as entered (more than the 20 shown included), and the last line for none, one and several.
TEST(CoinCheck, MarksTheSeedsWhoseFlipsBeginWithTheEnteredOnes) {
  const CalibrationGrid g{{2009, 3, 7, 9, 30, 15}, 602, 3, 10};
  const std::vector<GridSeed> seeds = SeedsOf(g);
  const GridSeed hit = seeds[40];
  struct Case {
    std::string flips;
    bool reportHit;
  };
  const std::string own30 = PlainFlips(hit.seed, 30);
  const std::string other21 = PlainFlips(hit.seed, 20) + (own30[20] == 'H' ? "T" : "H");
  const Case cases[] = {
      {"H", true},                            // about half the lines
      {PlainFlips(hit.seed, 4), true},        // several
      {PlainFlips(hit.seed, 20), true},       // the one line
      {PlainFlips(hit.seed, 20), false},      // the one line, counted
      {own30, true},                          // beyond the 20 shown: still the one line
      {other21, true},                        // its 20 shown agree, the 21st does not
      {PlainFlips(hit.seed, 100), true},      // the most that may be entered
  };
  for (const Case& c : cases) {
    Lines out;
    const CoinCheckResult r = CoinCheck(g, c.flips, out, c.reportHit);
    ASSERT_EQ(out.lines.size(), seeds.size() + 1) << c.flips;
    int marked = 0;
    std::optional<int> delay;
    for (size_t i = 0; i < seeds.size(); ++i) {
      const std::string own = PlainFlips(seeds[i].seed, static_cast<int>(c.flips.size()));
      const bool match = own == c.flips;
      const std::string& line = out.lines[i];
      std::string tail = PlainFlips(seeds[i].seed, 20);
      tail.insert(tail.begin(), ' ');
      if (match) tail += " ← 一致";
      EXPECT_TRUE(line.ends_with(tail)) << line << " / " << c.flips;
      if (match) {
        ++marked;
        delay = seeds[i].delay;
      }
    }
    EXPECT_EQ(r.matches, marked);
    if (marked == 1) {
      EXPECT_EQ(r.hitDelay, delay);
      char hitLine[96];
      std::snprintf(hitLine, sizeof hitLine, "当たった遅延 %d をタイマーの補正に入れました", *delay);
      EXPECT_EQ(out.lines.back(), c.reportHit ? hitLine : "一致 1件");
    } else {
      EXPECT_EQ(r.hitDelay, std::nullopt) << c.flips;
      EXPECT_EQ(out.lines.back(), marked ? "一致 " + std::to_string(marked) + "件"
                                         : std::string("一致なし（範囲を広げるか、コインを確かめてください）"));
    }
  }
  // The one-line cases above matched exactly one line; the cut at 20 found none.
  Lines out;
  EXPECT_EQ(CoinCheck(g, PlainFlips(hit.seed, 20), out).hitDelay, hit.delay);
  EXPECT_EQ(CoinCheck(g, other21, out).matches, 0);
  EXPECT_GT(CoinCheck(g, "H", out).matches, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Stops at its `stopAt`-th ask (never when 0) and records every report.
struct StopAfter : rng::Progress {
  explicit StopAfter(int at) : stopAt(at) {}
  bool Stopped() const override { return ++asks == stopAt; }
  void Advance(uint64_t done, uint64_t total) override { reports.push_back({done, total}); }
  int stopAt;
  mutable int asks = 0;
  std::vector<std::pair<uint64_t, uint64_t>> reports;
};

// The grid's walk reports the pairs walked of all (at the ends of the game years and of the
// delays too, where it leaves pairs out), and a stop ends the calibration and the coin check
// after whole lines that begin the full run's, without their last line or a hit.
TEST(GridWalk, ReportsProgressAndStopsAfterWholeLines) {
  const CalibrationGrid grids[] = {
      {{2009, 3, 7, 9, 30, 15}, 1000, 60, 1000},  // the largest: 121 x 2001 pairs
      {{2099, 12, 31, 23, 59, 50}, 65000, 20, 1000},
      {{2000, 1, 1, 0, 0, 5}, 300, 10, 1000},
  };
  const uint64_t pairs[] = {121 * 2001, 30 * 1536, 16 * 1301};
  for (size_t i = 0; i < std::size(grids); ++i) {
    const CalibrationGrid& g = grids[i];
    SCOPED_TRACE(g.aim.year);
    EXPECT_EQ(CalibrationGridPairs(g), pairs[i]);
    const CalibrationSettings s{g.aim, g.delay, g.secondRange, g.delayRange, 0x12345678u, 100};
    Lines whole;
    StopAfter never(0);
    EXPECT_FALSE(Calibrate(s, whole, &never));
    ASSERT_EQ(whole.lines.size(), pairs[i] + 1);
    ASSERT_FALSE(never.reports.empty());
    EXPECT_EQ(never.reports.back(), std::make_pair(pairs[i], pairs[i]));
    for (size_t k = 1; k < never.reports.size(); ++k) EXPECT_LT(never.reports[k - 1].first, never.reports[k].first);

    Lines part;
    StopAfter third(3);
    EXPECT_TRUE(Calibrate(s, part, &third));
    ASSERT_GT(part.lines.size(), 0u);
    ASSERT_LT(part.lines.size(), pairs[i]);
    EXPECT_TRUE(std::equal(part.lines.begin(), part.lines.end(), whole.lines.begin()));

    const std::string flips = PlainFlips(SeedsOf(g).front().seed, 20);
    Lines coinWhole, coinPart;
    StopAfter coinStop(3);  // after the first line, which matches
    ASSERT_GE(CoinCheck(g, flips, coinWhole).matches, 1);
    const CoinCheckResult r = CoinCheck(g, flips, coinPart, true, &coinStop);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.hitDelay, std::nullopt);
    EXPECT_EQ(coinPart.lines.size(), part.lines.size());
    EXPECT_TRUE(std::equal(coinPart.lines.begin(), coinPart.lines.end(), coinWhole.lines.begin()));
  }
}

}  // namespace
}  // namespace engine
