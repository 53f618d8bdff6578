#include "timing/date_seed.h"

#include <gtest/gtest.h>

#include "creatures/seed_frames.h"

namespace engine {
namespace {

TEST(DateSeed, PartsAreAddedWithWrapAroundAndNoDateIsChecked) {
  struct Case {
    DateTimeDelay d;
    uint32_t seed;
  };
  const Case cases[] = {
      {{}, 0x01000000u},                                   // every field at its default
      {{602, 2000, 1, 1, 0, 0, 0}, 0x0100025Au},           // the start-up delay 0x25A
      {{602, 2009, 12, 31, 23, 59, 59}, 0xEA170263u},      // 372 + 59 + 59 = 490: top byte 0xEA
      {{0, 2000, 13, 1, 25, 0, 0}, 0x0D190000u},           // month 13, hour 25 used as they are
      {{0, 2000, 16, 16, 0, 0, 0}, 0x00000000u},           // 256 leaves the top byte by the shift
      {{0x10000, 2000, 1, 1, 0, 0, 0}, 0x01010000u},       // year + delay - 2000 carries into the hour
      {{0, 1999, 1, 1, 0, 0, 0}, 0x00FFFFFFu},             // and borrows from it
      {{-1, 2000, -1, 1, -1, 0, 0}, 0xFEFEFFFFu},          // negative fields wrap
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateSeed(c.d), c.seed) << c.d.year << "-" << c.d.month << "-" << c.d.day << " " << c.d.hour;
  EXPECT_EQ(SeedFieldText(0x01000000u), "0x01000000");
  EXPECT_EQ(SeedFieldText(0xABCDEF0u), "0x0ABCDEF0");
}

TEST(DateSeed, FieldTextsHaveFourAndTwoDigits) {
  std::tm t{};
  t.tm_year = 2009 - 1900;
  t.tm_mon = 2;  // March
  t.tm_mday = 7;
  t.tm_hour = 4;
  t.tm_min = 5;
  t.tm_sec = 6;
  EXPECT_EQ(DateFieldTexts(t), (std::array<std::string, 6>{"2009", "03", "07", "04", "05", "06"}));
  t.tm_year = 2024 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 0;
  EXPECT_EQ(DateFieldTexts(t), (std::array<std::string, 6>{"2024", "12", "31", "23", "59", "00"}));
}

TEST(SeedFrames, FrameOfSeedZero) {
  // Calls after 0: 0x00006073, 0xE97E7B6A, 0x52713895 (the IV word's halves 0x697E and 0x5271).
  const SeedFrame f = FrameOf(0);
  EXPECT_EQ(f.pid, 0x00000000u);  // outputs of 0 (low) and of the first call, 0x0000 (high)
  EXPECT_EQ(f.ivWord, 0x2938E97Eu);
  EXPECT_EQ(SeedFrameLine(0, f), "0000000回目,00000000,PID 0x00000000,30,11,26,19,20,17,(2938E97E)");
  const SeedFrame g = FrameOf(0x6073u);
  EXPECT_EQ(g.pid, 0xE97E0000u);
  EXPECT_EQ(SeedFrameLine(65536, g).rfind("0065536回目,00006073,PID 0xE97E0000,", 0), 0u);
}

}  // namespace
}  // namespace engine
