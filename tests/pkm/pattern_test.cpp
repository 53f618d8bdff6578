#include "pkm/pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/rng.h"
#include "tests/support/plain_walks.h"

namespace pkm {
namespace {

std::string Identify(const rng::Creature& c) { return IdentifyPattern(c.pid, c.ivWord & 0x7FFF, (c.ivWord >> 15) & 0x7FFF); }

rng::Creature Make(uint32_t origin, rng::PidOrder order, int firstCall, int secondCall) {
  return rng::Generate(origin, {0, order, firstCall, secondCall});
}

using testing_support::PlainIdentify;  // the oracle

TEST(IdentifyPattern, TheCasesOfThePidTab) {
  EXPECT_EQ(Identify(Make(0, rng::PidOrder::Normal, 3, 4)), " Normal GBA/DP");
  EXPECT_EQ(Identify(Make(0, rng::PidOrder::Normal, 4, 5)), " Non-Event D/P or GBA");
  EXPECT_EQ(Identify(Make(0, rng::PidOrder::Normal, 3, 6)), " Unknown");
  EXPECT_EQ(Identify(Make(100, rng::PidOrder::Reversed, 3, 4)), " Uncommon GBA Event : Restricted");
  EXPECT_EQ(Identify(Make(0xEFFF, rng::PidOrder::Reversed, 3, 5)), " Rare GBA Event : Restricted");
  EXPECT_EQ(Identify(Make(0xF000, rng::PidOrder::Reversed, 3, 5)), " Rare GBA Event : UnRestricted");
  // The twin of a Restricted creature is UnRestricted.
  EXPECT_EQ(Identify(Make(0x8000EFFF, rng::PidOrder::Reversed, 3, 5)), " Rare GBA Event : UnRestricted");
  EXPECT_EQ(IdentifyPattern(2034429810, 0x7FFF, 0x7FFF), " Normal GBA/DP");
  EXPECT_EQ(IdentifyPattern(0, 0, 0), "一致無し");
}

TEST(IdentifyPattern, EveryPlacementInBothOrders) {
  // label by (first call, second call); "" where the pair is no placement.
  struct Case {
    int first, second;
    const char* normal;
    const char* reversed;
  };
  const Case cases[] = {
      {3, 4, " Normal GBA/DP", " Uncommon GBA Event"},   {3, 5, " Normal GBA", " Rare GBA Event"},
      {3, 6, " Unknown", " Unknown"},                    {4, 3, " Unknown", " Unknown"},
      {4, 5, " Non-Event D/P or GBA", " Rare GBA Event"}, {4, 6, " Rare GBA", " Rare GBA Event"},
      {5, 3, " Unknown", " Unknown"},                    {5, 4, " Unknown", " Unknown"},
      {5, 6, " Ultra Rare GBA", " Ultra Rare GBA Event"}, {6, 3, " Unknown", " Unknown"},
      {6, 4, " Unknown", " Unknown"},                    {6, 5, " Unknown", " Unknown"},
  };
  for (const uint32_t origin : {0x12345678u, 0x00000ABCu, 0xCAFEF00Du}) {
    const char* status = origin < 0xF000 ? " : Restricted" : " : UnRestricted";
    for (const Case& c : cases) {
      EXPECT_EQ(Identify(Make(origin, rng::PidOrder::Normal, c.first, c.second)), c.normal)
          << origin << " normal " << c.first << "," << c.second;
      EXPECT_EQ(Identify(Make(origin, rng::PidOrder::Reversed, c.first, c.second)), std::string(c.reversed) + status)
          << origin << " reversed " << c.first << "," << c.second;
    }
  }
}

TEST(IdentifyPattern, NormalWalkWinsEvenWithAnUnknownPlacement) {
  // PID 1D3B33D1 with halves 1CB7 and 7DB2: a normal-order run has them at calls 6 and 4 (no
  // pattern), a reversed-order run at calls 3 and 5 (a Rare GBA Event creature).
  ASSERT_EQ(PlainIdentify(0x1D3B33D1, 0x1CB7, 0x7DB2), " Unknown");
  const rng::Creature reversed = Make(0xF28E9DD2, rng::PidOrder::Reversed, 3, 5);
  ASSERT_EQ(reversed.pid, 0x1D3B33D1u);
  ASSERT_EQ(reversed.ivWord, (0x7DB2u << 15) | 0x1CB7u);
  EXPECT_EQ(Identify(reversed), " Unknown");
  // Within a run the placements go in their order: this normal-order run has the half 71B5 at
  // both calls 4 and 6, so (4, 6) fits before (6, 4).
  EXPECT_EQ(IdentifyPattern(0x46B2B4BB, 0x71B5, 0x71B5), " Rare GBA");
  EXPECT_EQ(PlainIdentify(0x46B2B4BB, 0x71B5, 0x71B5), " Rare GBA");
}

TEST(IdentifyPattern, TableLookUpsMatchThePlainWalks) {
  std::mt19937 gen(3);
  for (int trial = 0; trial < 60; ++trial) {
    uint32_t pid, first, second;
    if (trial % 3 == 0) {  // anything: mostly no match
      pid = gen();
      first = gen() & 0x7FFF;
      second = gen() & 0x7FFF;
    } else {  // a creature from a random seed and two random calls among 3 to 6
      const int a = 3 + static_cast<int>(gen() % 4);
      int b = 3 + static_cast<int>(gen() % 4);
      if (b == a) b = a == 6 ? 3 : a + 1;
      const rng::Creature c = Make(gen(), trial % 2 ? rng::PidOrder::Normal : rng::PidOrder::Reversed, a, b);
      pid = c.pid;
      first = c.ivWord & 0x7FFF;
      second = c.ivWord >> 15;
    }
    EXPECT_EQ(IdentifyPattern(pid, first, second), PlainIdentify(pid, first, second)) << pid;
  }
}

}  // namespace
}  // namespace pkm
