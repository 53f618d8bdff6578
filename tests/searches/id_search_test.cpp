#include "searches/id_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "timing/seed_times.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

// Says stop at its n-th question, and keeps the progress reported.
struct StopAt : rng::Progress {
  explicit StopAt(int n) : left(n) {}
  mutable int left;
  uint64_t done = 0, total = 0;
  bool Stopped() const override { return left >= 0 && left-- == 0; }
  void Advance(uint64_t d, uint64_t t) override {
    EXPECT_GE(d, done);
    done = d;
    total = t;
  }
};

// The pair by the library's generator: one output discarded, the next split.
uint32_t PlainSecondOutput(uint32_t seed) {
  std::mt19937 gen(seed);
  gen.discard(1);
  return static_cast<uint32_t>(gen());
}

TEST(IdsOfSeed, SplitTheGeneratorsSecondOutput) {
  EXPECT_EQ(IdsOfSeed(0x0A001AB7u).id, 12345u);
  EXPECT_EQ(IdsOfSeed(0x0A001AB7u).sid, 48356u);
  EXPECT_EQ(IdsOfSeedLine(0x0A001AB7u), "seed 0x0A001AB7 ID 12345 裏ID 48356");
  for (const uint32_t seed : {0u, 1u, 5489u, 0x80000000u, 0xFFFFFFFFu}) {
    const uint32_t y = PlainSecondOutput(seed);
    EXPECT_EQ(IdsOfSeed(seed).id, y & 0xFFFFu) << seed;
    EXPECT_EQ(IdsOfSeed(seed).sid, y >> 16) << seed;
  }
  char line[64];
  std::snprintf(line, sizeof line, "seed 0xFFFFFFFF ID %05u 裏ID %05u", PlainSecondOutput(0xFFFFFFFFu) & 0xFFFFu,
                PlainSecondOutput(0xFFFFFFFFu) >> 16);
  EXPECT_EQ(IdsOfSeedLine(0xFFFFFFFFu), line);
}

// Every seed of a year and delay range, each with its second output, by a plain loop over the
// date formula (top byte, hour, delay), sorted by delay, then seed.
struct PlainSeed {
  uint32_t seed;
  int hour, delay;
  uint32_t y;
};
std::vector<PlainSeed> PlainSeeds(int year, int delayMin, int delayMax) {
  std::vector<PlainSeed> seeds;
  for (int d = delayMin; d <= delayMax; ++d)
    for (uint32_t top = 0; top < 256; ++top)
      for (int h = 0; h < 24; ++h) {
        const uint32_t seed = (top << 24) + (static_cast<uint32_t>(h) << 16) + static_cast<uint32_t>(year - 2000 + d);
        seeds.push_back({seed, h, d, PlainSecondOutput(seed)});
      }
  std::sort(seeds.begin(), seeds.end(),
            [](const PlainSeed& a, const PlainSeed& b) { return std::tie(a.delay, a.seed) < std::tie(b.delay, b.seed); });
  return seeds;
}

std::vector<std::string> PlainRows(const std::vector<PlainSeed>& seeds, const IdSearchSettings& s) {
  std::vector<std::string> rows;
  for (const PlainSeed& p : seeds) {
    const uint32_t id = p.y & 0xFFFFu, sid = p.y >> 16;
    if (s.tid && id != *s.tid) continue;
    if (s.sid && sid != *s.sid) continue;
    if (s.shinyPid && (id ^ sid ^ (*s.shinyPid >> 16) ^ (*s.shinyPid & 0xFFFFu)) >= 8) continue;
    char row[48];
    std::snprintf(row, sizeof row, "%08X,%02d,%d,%05u,%05u", p.seed, p.hour, p.delay, id, sid);
    rows.push_back(row);
  }
  return rows;
}

// The seeds the tests search: 130 delays of 2099 (three stretches of the search, the last one
// short), the last 99 of which carry into the hour byte (99 + 65437 = 65536).
constexpr int kYear = 2099, kDelayMin = 65406, kDelayMax = 65535;
const std::vector<PlainSeed>& TestSeeds() {
  static const std::vector<PlainSeed> seeds = PlainSeeds(kYear, kDelayMin, kDelayMax);
  return seeds;
}
IdSearchSettings TestSettings() {
  IdSearchSettings s;
  s.year = kYear;
  s.delayMin = kDelayMin;
  s.delayMax = kDelayMax;
  return s;
}

const IdSearchPath kPaths[] = {IdSearchPath::Auto, IdSearchPath::Scalar, IdSearchPath::Vector128, IdSearchPath::Avx2};

// Each filter alone and together against the plain loop, byte for byte, and the ways against
// each other; the filters taken from seeds of the range so that they keep some rows.
TEST(RunIdSearch, GivesThePlainLoopsRowsForEveryFilterAndWay) {
  const std::vector<PlainSeed>& seeds = TestSeeds();
  const PlainSeed& carried = seeds.back();  // delay 65535
  ASSERT_EQ(carried.seed >> 16 & 0xFF, static_cast<uint32_t>(carried.hour) + 1);
  const uint32_t id = carried.y & 0xFFFFu, sid = carried.y >> 16;
  const uint32_t shiny = (id ^ sid ^ 5u) << 16;  // shiny value 5 for this pair
  const uint32_t otherSid = seeds[1234].y >> 16;
  struct Case {
    std::optional<uint32_t> tid, sid, pid;
    bool keepsSome;
    bool everyWay;  // the filters are the same code on every way: two cases compare the ways
  };
  const Case cases[] = {
      {id, {}, {}, true, false},           {{}, sid, {}, true, false},      {{}, {}, shiny, true, true},
      {id, sid, {}, true, false},          {id, {}, shiny, true, false},    {id, sid, shiny, true, true},
      {{}, otherSid, shiny, false, false}, {id, otherSid ^ 1u, {}, false, false},
  };
  for (const Case& c : cases) {
    IdSearchSettings s = TestSettings();
    s.tid = c.tid;
    s.sid = c.sid;
    s.shinyPid = c.pid;
    const std::vector<std::string> expected = PlainRows(seeds, s);
    EXPECT_TRUE(!c.keepsSome || !expected.empty());
    for (const IdSearchPath path : kPaths) {
      if (!c.everyWay && path != IdSearchPath::Auto) continue;
      s.path = path;
      Lines out;
      StopAt never(-1);
      const IdSearchResult r = RunIdSearch(s, out, never);
      EXPECT_EQ(out.lines, expected) << static_cast<int>(path) << " " << c.tid.value_or(99999) << " "
                                     << c.sid.value_or(99999) << " " << c.pid.value_or(0);
      EXPECT_EQ(r.rows, expected.size());
      EXPECT_FALSE(r.capped || r.stopped);
      EXPECT_EQ(never.done, never.total);
      EXPECT_EQ(never.total, uint64_t{256} * 24 * 130);
    }
  }
  // The carried seed's row has the hour and delay that the seed tab gives back for it.
  const HourDelay hd = *HourDelayOf(carried.seed, kYear);
  EXPECT_EQ(hd.hour, carried.hour);
  EXPECT_EQ(hd.delay, 65535);
}

// Single delays: the first and the last of the range, and the first of the years.
TEST(RunIdSearch, CoversSingleDelays) {
  struct Case {
    int year, delay;
    std::vector<PlainSeed> seeds;
  };
  const std::vector<PlainSeed>& all = TestSeeds();
  const Case cases[] = {{2000, 0, PlainSeeds(2000, 0, 0)},
                        {kYear, kDelayMin, {all.begin(), all.begin() + 6144}},
                        {kYear, kDelayMax, {all.end() - 6144, all.end()}}};
  for (const Case& c : cases) {
    IdSearchSettings s;
    s.year = c.year;
    s.delayMin = s.delayMax = c.delay;
    // The pair of one seed, with a PID whose shiny value for it is 7, the largest that is shiny.
    const uint32_t id = c.seeds[77].y & 0xFFFFu, sid = c.seeds[77].y >> 16;
    s.sid = sid;
    s.shinyPid = ((id ^ sid) << 16) | 7u;
    Lines out;
    StopAt never(-1);
    RunIdSearch(s, out, never);
    EXPECT_EQ(out.lines, PlainRows(c.seeds, s)) << c.year;
    EXPECT_FALSE(out.lines.empty());
  }
}

// The cap keeps the first rows and says whether there were more.
TEST(RunIdSearch, StopsAtTheCap) {
  IdSearchSettings s = TestSettings();
  s.shinyPid = 0;
  const std::vector<std::string> all = PlainRows(TestSeeds(), s);
  ASSERT_GT(all.size(), 20u);
  for (const uint32_t cap : {1u, 7u, static_cast<uint32_t>(all.size()) - 1, static_cast<uint32_t>(all.size())}) {
    s.cap = cap;
    Lines out;
    StopAt never(-1);
    const IdSearchResult r = RunIdSearch(s, out, never);
    EXPECT_EQ(out.lines, std::vector<std::string>(all.begin(), all.begin() + cap)) << cap;
    EXPECT_EQ(r.rows, cap);
    EXPECT_EQ(r.capped, cap < all.size()) << cap;
  }
}

// A stop hands out the rows of the stretches before the first one not finished, whole and in
// order: the literal search's first rows, up to the end of a stretch. Each stretch polls once a
// top byte, so by the 600th poll the first stretch is done (the other thread cannot pass the
// second before it).
TEST(RunIdSearch, StopKeepsTheRowsOfTheStretchesDone) {
  IdSearchSettings s = TestSettings();
  s.shinyPid = 0xABCD0123u;
  const std::vector<std::string> all = PlainRows(TestSeeds(), s);
  const auto delayOf = [](const std::string& row) {
    const size_t at = row.find(',', 9) + 1;
    return std::stoi(row.substr(at, row.find(',', at) - at));
  };
  for (const int polls : {0, 1, 600, 700}) {
    SCOPED_TRACE(polls);
    Lines out;
    StopAt stop(polls);
    const IdSearchResult r = RunIdSearch(s, out, stop);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.rows, out.lines.size());
    ASSERT_LE(out.lines.size(), all.size());
    EXPECT_EQ(out.lines, std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(out.lines.size())));
    // The rows end with a stretch: the next row, if any, is of a later stretch than the last kept.
    if (!out.lines.empty() && out.lines.size() < all.size()) {
      EXPECT_NE((delayOf(out.lines.back()) - kDelayMin) / static_cast<int>(kIdSearchStretch),
                (delayOf(all[out.lines.size()]) - kDelayMin) / static_cast<int>(kIdSearchStretch));
    }
    if (polls < 2) {
      EXPECT_TRUE(out.lines.empty());
    }
    if (polls >= 600) {
      EXPECT_FALSE(out.lines.empty());
    }
  }
}

// A sink that fails ends the search on both threads and the failure reaches the caller.
TEST(RunIdSearch, PassesOnASinksFailure) {
  struct Failing : rng::LineSink {
    int left = 3;
    void Line(std::string_view) override {
      if (--left == 0) throw std::runtime_error("disk full");
    }
  };
  IdSearchSettings s;
  s.year = 2010;
  s.delayMin = 0;
  s.delayMax = 300;
  s.shinyPid = 0;  // about 38 rows in each of the five stretches
  Failing out;
  StopAt never(-1);
  EXPECT_THROW(RunIdSearch(s, out, never), std::runtime_error);
}

}  // namespace
}  // namespace engine
