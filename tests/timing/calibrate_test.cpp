#include "timing/calibrate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "timing/date_seed.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

TEST(CallsBetween, AgreesWithJumpsAndSteps) {
  std::mt19937 gen(99);
  for (int i = 0; i < 200; ++i) {
    const uint32_t from = static_cast<uint32_t>(gen());
    const int n = static_cast<int>(gen() % 5000);
    EXPECT_EQ(rng::CallsBetween(from, rng::Jump(n)(from)), static_cast<uint32_t>(n)) << from;
  }
  EXPECT_EQ(rng::CallsBetween(0x12345678u, 0x12345678u), 0u);
  // One call back is 2^32 - 1 calls forward.
  EXPECT_EQ(rng::CallsBetween(0x12345678u, rng::PrngPrev(0x12345678u)), 0xFFFFFFFFu);
}

// The smallest n <= frameMax with n steps from `seed` giving `found`, by stepping.
int StepsTo(uint32_t seed, uint32_t found, int frameMax) {
  for (int n = 0; n <= frameMax; ++n, seed = rng::PrngNext(seed))
    if (seed == found) return n;
  return -1;
}

// Every line and mark against the date formula and plain stepping, with a found seed a few
// calls after the aimed seed, on either side of the frame limit.
TEST(Calibrate, MarksEveryTriedSeedThatStepsToTheFoundOne) {
  const DateTime aim{2009, 3, 7, 9, 30, 15};
  const uint32_t aimed = DateSeed({602, 2009, 3, 7, 9, 30, 15});
  for (const int frameMax : {0, 40, 41, 300}) {
    for (const uint32_t found : {rng::Jump(41)(aimed), rng::Jump(3)(aimed + 1), 0x12345678u}) {
      CalibrationSettings s{aim, 602, 2, 3, found, frameMax};
      Lines memo;
      Calibrate(s, memo);
      ASSERT_EQ(memo.lines.size(), 5u * 7u + 1u);
      size_t at = 0;
      int marked = 0;
      for (int ds = -2; ds <= 2; ++ds)
        for (int dd = -3; dd <= 3; ++dd) {
          const uint32_t seed = DateSeed({602 + dd, 2009, 3, 7, 9, 30, 15 + ds});
          char text[128];
          std::snprintf(text, sizeof text, "2009/03/07 09:30:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X", 15 + ds, 602 + dd,
                        ds, dd, seed);
          std::string expected = text;
          const int n = StepsTo(seed, found, frameMax);
          if (n >= 0) {
            expected += " ← " + std::to_string(n) + "回目で一致";
            ++marked;
          }
          EXPECT_EQ(memo.lines[at++], expected) << frameMax;
        }
      EXPECT_EQ(memo.lines.back(), marked ? "一致 " + std::to_string(marked) + "件" : "一致なし（範囲か回数を広げてください）");
    }
  }
}

TEST(Calibrate, SkipsDelaysAndYearsOutsideTheGameAndWithoutAFoundSeedHasNoLastLine) {
  struct Case {
    DateTime aim;
    int delay, secondRange, delayRange;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // the clock runs into 2100: those seconds are left out
      {{2099, 12, 31, 23, 59, 59}, 0, 1, 0,
       {"2099/12/31 23:59:58 遅延 0 (秒-1 遅延+0) 0xE9170063", "2099/12/31 23:59:59 遅延 0 (秒+0 遅延+0) 0xEA170063"}},
      // and back into 1999
      {{2000, 1, 1, 0, 0, 0}, 65535, 1, 1,
       {"2000/01/01 00:00:00 遅延 65534 (秒+0 遅延-1) 0x0100FFFE", "2000/01/01 00:00:00 遅延 65535 (秒+0 遅延+0) 0x0100FFFF",
        "2000/01/01 00:00:01 遅延 65534 (秒+1 遅延-1) 0x0200FFFE", "2000/01/01 00:00:01 遅延 65535 (秒+1 遅延+0) 0x0200FFFF"}},
      // delays below 0 are left out; a minute, an hour and a day turn over
      {{2009, 12, 31, 23, 59, 59}, 0, 1, 1,
       {"2009/12/31 23:59:58 遅延 0 (秒-1 遅延+0) 0xE9170009", "2009/12/31 23:59:58 遅延 1 (秒-1 遅延+1) 0xE917000A",
        "2009/12/31 23:59:59 遅延 0 (秒+0 遅延+0) 0xEA170009", "2009/12/31 23:59:59 遅延 1 (秒+0 遅延+1) 0xEA17000A",
        "2010/01/01 00:00:00 遅延 0 (秒+1 遅延+0) 0x0100000A", "2010/01/01 00:00:00 遅延 1 (秒+1 遅延+1) 0x0100000B"}},
  };
  for (const Case& c : cases) {
    Lines memo;
    Calibrate({c.aim, c.delay, c.secondRange, c.delayRange, std::nullopt, 100}, memo);
    EXPECT_EQ(memo.lines, c.lines) << c.aim.year;
  }
}

}  // namespace
}  // namespace engine
