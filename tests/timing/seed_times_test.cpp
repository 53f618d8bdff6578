#include "timing/seed_times.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "timing/calendar.h"
#include "timing/date_seed.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

// Every date and time of the year, hour fixed, by the plain walk over all of them, fed to the
// forward formula with the given delay: the times whose seed is `seed`.
std::vector<std::string> TimesByForwardFormula(uint32_t seed, int year, int hour, int delay) {
  std::vector<std::string> out;
  char text[32];
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      if (!IsRealDateTime({year, m, d, hour, 0, 0})) continue;
      for (int mi = 0; mi < 60; ++mi)
        for (int s = 0; s < 60; ++s) {
          if (DateSeed({delay, year, m, d, hour, mi, s}) != seed) continue;
          std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year, m, d, hour, mi, s);
          out.emplace_back(text);
        }
    }
  return out;
}

TEST(SeedTimes, HourAndDelayOfASeed) {
  struct Case {
    uint32_t seed;
    int year;
    bool exists;
    int hour, delay;
  };
  const Case cases[] = {
      {0x42090263u, 2009, true, 9, 602},
      {0x42090000u, 2000, true, 9, 0},
      {0x42090008u, 2009, true, 8, 65535},  // L < Y - 2000: the delay carried into the hour byte
      {0x42090005u, 2009, true, 8, 65532},  // the carry case: 5 + 65536 - 9
      {0x42000005u, 2009, false, 0, 0},     // carry needs an hour byte of at least 1
      {0x42170000u, 2000, true, 23, 0},
      {0x42180000u, 2000, false, 0, 0},     // hour byte 24
      {0x42180003u, 2009, true, 23, 65530},  // hour byte 24 reached by the carry
      {0x42FF0063u, 2099, false, 0, 0},     // hour byte 255
      {0x4200FFFFu, 2099, true, 0, 65436},
  };
  for (const Case& c : cases) {
    const auto hd = HourDelayOf(c.seed, c.year);
    ASSERT_EQ(hd.has_value(), c.exists) << std::hex << c.seed << std::dec << " " << c.year;
    if (!hd) continue;
    EXPECT_EQ(hd->hour, c.hour) << std::hex << c.seed;
    EXPECT_EQ(hd->delay, c.delay) << std::hex << c.seed;
    EXPECT_EQ(DateSeed({hd->delay, c.year, 1, 1, hd->hour, 0, 0}) & 0x00FFFFFFu, c.seed & 0x00FFFFFFu);
  }
}

// The listed times are exactly those that the forward formula turns into the seed, for random
// seeds that some date of the year makes (so carry and plain cases both occur) and for leap and
// common years.
TEST(SeedTimes, ListIsTheInverseOfTheForwardFormulaAndComplete) {
  std::mt19937 gen(20261216);
  for (int round = 0; round < 6; ++round) {
    const int year = 2000 + static_cast<int>(gen() % 100);
    const int hour = static_cast<int>(gen() % 24);
    const int delay = round % 2 ? static_cast<int>(gen() % 65536) : 65535 - static_cast<int>(gen() % 100);
    const uint32_t seed = DateSeed({delay, year, 1 + static_cast<int>(gen() % 12), 1 + static_cast<int>(gen() % 28),
                                    hour, static_cast<int>(gen() % 60), static_cast<int>(gen() % 60)});
    SCOPED_TRACE(std::to_string(year) + " " + std::to_string(hour) + " " + std::to_string(delay));
    Lines memo;
    ListSeedTimes(seed, year, memo);
    char head[64];
    std::snprintf(head, sizeof head, "seed 0x%08X", seed);
    ASSERT_GE(memo.lines.size(), 3u);
    EXPECT_EQ(memo.lines[0], head);
    EXPECT_EQ(memo.lines[1], "時 " + std::to_string(hour) + " , 遅延 " + std::to_string(delay));
    const std::vector<std::string> times(memo.lines.begin() + 2, memo.lines.end() - 1);
    EXPECT_EQ(times, TimesByForwardFormula(seed, year, hour, delay));
    EXPECT_EQ(memo.lines.back(), std::to_string(times.size()) + "件");
  }
}

TEST(SeedTimes, LeapDayOnlyInLeapYearsAndTheNoDateLine) {
  // 2 x 29 + 0 + 0 = 58: 29 February at 05:00:00 in a leap year; in 2009 the top byte 58 still
  // has other dates, but not that one.
  for (const auto& [year, hasLeapDay] : {std::pair{2004, true}, {2000, true}, {2009, false}, {2100 - 1, false}}) {
    Lines memo;
    ListSeedTimes(DateSeed({100, year, 2, 29, 5, 0, 0}), year, memo);
    bool found = false;
    for (const std::string& l : memo.lines) found |= l == std::to_string(year) + "/02/29 05:00:00";
    EXPECT_EQ(found, hasLeapDay) << year;
  }
  Lines none;
  ListSeedTimes(0x42180000u, 2000, none);
  EXPECT_EQ(none.lines, (std::vector<std::string>{"seed 0x42180000", "この年にこのseedになる日時はありません"}));
}

TEST(Calendar, AddSecondsMovesAsAClockDoes) {
  struct Case {
    DateTime from;
    int64_t seconds;
    DateTime to;
  };
  const Case cases[] = {
      {{2009, 3, 7, 9, 30, 15}, 0, {2009, 3, 7, 9, 30, 15}},
      {{2009, 3, 7, 23, 59, 59}, 1, {2009, 3, 8, 0, 0, 0}},          // midnight
      {{2009, 3, 8, 0, 0, 0}, -1, {2009, 3, 7, 23, 59, 59}},
      {{2009, 4, 30, 23, 59, 30}, 60, {2009, 5, 1, 0, 0, 30}},       // a 30-day month
      {{2009, 2, 28, 23, 59, 59}, 1, {2009, 3, 1, 0, 0, 0}},         // common February
      {{2008, 2, 28, 23, 59, 59}, 1, {2008, 2, 29, 0, 0, 0}},        // leap day
      {{2000, 3, 1, 0, 0, 0}, -1, {2000, 2, 29, 23, 59, 59}},        // 2000 is a leap year
      {{2099, 12, 31, 23, 59, 59}, 1, {2100, 1, 1, 0, 0, 0}},        // year end
      {{2000, 1, 1, 0, 0, 0}, -60, {1999, 12, 31, 23, 59, 0}},
      {{2009, 1, 1, 0, 0, 0}, 86400 * 365, {2010, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const DateTime t = AddSeconds(c.from, c.seconds);
    EXPECT_EQ(t, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.seconds << " -> "
                       << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":"
                       << t.second;
  }
  // Against the C library's calendar (UTC: no time zone or daylight saving).
  std::mt19937 gen(7);
  for (int i = 0; i < 2000; ++i) {
    const DateTime from{2000 + static_cast<int>(gen() % 100), 1 + static_cast<int>(gen() % 12),
                        1 + static_cast<int>(gen() % 28), static_cast<int>(gen() % 24), static_cast<int>(gen() % 60),
                        static_cast<int>(gen() % 60)};
    const int64_t seconds = static_cast<int64_t>(gen() % 20000001) - 10000000;
    std::tm tm{};
    tm.tm_year = from.year - 1900;
    tm.tm_mon = from.month - 1;
    tm.tm_mday = from.day;
    tm.tm_hour = from.hour;
    tm.tm_min = from.minute;
    tm.tm_sec = from.second;
    const std::time_t moved = timegm(&tm) + seconds;
    std::tm out{};
    gmtime_r(&moved, &out);
    const DateTime expected{out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
    ASSERT_EQ(AddSeconds(from, seconds), expected) << i;
  }
}

TEST(Calendar, RealDatesAndTimes) {
  const std::pair<DateTime, bool> cases[] = {
      {{2009, 2, 28, 0, 0, 0}, true},   {{2009, 2, 29, 0, 0, 0}, false}, {{2008, 2, 29, 0, 0, 0}, true},
      {{2100, 2, 29, 0, 0, 0}, false},  {{2009, 4, 31, 0, 0, 0}, false}, {{2009, 12, 31, 23, 59, 59}, true},
      {{2009, 13, 1, 0, 0, 0}, false},  {{2009, 0, 1, 0, 0, 0}, false},  {{2009, 1, 0, 0, 0, 0}, false},
      {{2009, 1, 1, 24, 0, 0}, false},  {{2009, 1, 1, 0, 60, 0}, false}, {{2009, 1, 1, 0, 0, 60}, false},
      {{2009, 1, 1, -1, 0, 0}, false},
  };
  for (const auto& [t, real] : cases)
    EXPECT_EQ(IsRealDateTime(t), real) << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute
                                       << ":" << t.second;
}

}  // namespace
}  // namespace engine
