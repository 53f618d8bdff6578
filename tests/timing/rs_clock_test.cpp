/*
 * Tests the clock-to-seed formula and its inverse: fixed dates pin the day count and the listed
 * text, then a walk over every minute of four years compares the inverse's times with the forward
 * formula.
 */
#include "timing/rs_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/search_run.h"

namespace {

using engine::testing_support::Lines;

TEST(RsClock, ADeadBatteryAndTheFirstMinuteOf2000GiveTheSameSeed) {
  EXPECT_EQ(engine::RsClockSeed(2000, 1, 1, 0, 0), engine::kRsDeadBatterySeed);
  EXPECT_EQ(engine::RsDayCount(2000, 1, 1), 1);
  EXPECT_EQ(engine::RsDayCount(2000, 12, 31), 366);
  EXPECT_EQ(engine::RsDayCount(2001, 1, 1), 1);  // 366 days on, less 366
  // 2001 adds 365 days: 1 + 365 = 366, so 2002 still has just the one 366 taken off.
  EXPECT_EQ(engine::RsDayCount(2002, 1, 1), 366);
}

TEST(RsClock, SeedZeroIn2000IsMadeBySevenTimes) {
  Lines out;
  engine::ListRsClockTimes(0, 2000, out);
  const std::vector<std::string> want = {"2000/03/30 18:22", "2000/03/31 00:22", "2000/06/29 18:44",
                                         "2000/06/29 19:08", "2000/06/30 00:44", "2000/06/30 01:08",
                                         "2000/12/29 02:10", "7件"};
  EXPECT_EQ(out.lines, want);
}

TEST(RsClock, EveryTimeListedGivesTheSeedAndNoOtherTimeDoes) {
  for (const int year : {2000, 2001, 2024, 2099}) {
    for (const uint32_t seed : {0u, 0x5A0u, 0x1234u, 0xFFFFu}) {
      const std::vector<engine::DateTime> times = engine::RsClockTimes(seed, year);
      size_t next = 0;
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= engine::DaysInMonth(year, m); ++d)
          for (int h = 0; h < 24; ++h)
            for (int mi = 0; mi < 60; ++mi) {
              // The walk runs in calendar order, so the list must be in that order too, without
              // duplicates.
              if (engine::RsClockSeed(year, m, d, h, mi) != seed) continue;
              // Ends the test before times[next] could read past a list that is too short.
              ASSERT_LT(next, times.size()) << year << " seed " << seed;
              EXPECT_EQ(times[next], (engine::DateTime{year, m, d, h, mi, 0})) << year << " seed " << seed;
              ++next;
            }
      // Catches surplus times left over after the last match.
      EXPECT_EQ(next, times.size()) << year << " seed " << seed;
    }
  }
}

}  // namespace
