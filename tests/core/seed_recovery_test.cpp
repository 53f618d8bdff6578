#include "core/seed_recovery.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace rng {
namespace {

// The plain scan over all 65,536 low halves: the oracle the tables must match.
std::vector<uint16_t> Scan(uint32_t hi, LcgStep step, uint32_t target, bool half) {
  std::vector<uint16_t> out;
  for (uint32_t x = 0; x < 65536; ++x) {
    const uint32_t o = step((hi << 16) | x) >> 16;
    if (half ? (o & 0x7FFF) == target : o == target) out.push_back(static_cast<uint16_t>(x));
  }
  return out;
}

TEST(SeedRecovery, TablesAndTheWayWithoutMatchThePlainScanForEveryStepUsed) {
  const auto list = [](const LowHalves& found) { return std::vector<uint16_t>(found.begin(), found.end()); };
  std::mt19937 gen(2024);
  for (int n : {1, 2, 3, -1, -2, -3, -4, 5, -5, 6}) {
    const LcgStep step = Jump(n);
    const RecoveryTable& table = TableFor(step);
    for (int trial = 0; trial < 60; ++trial) {
      const uint32_t hi = gen() & 0xFFFF;
      // A third of the trials look for a value that surely occurs; a third for the output of x = 0,
      // whose window of products wraps around 2^32 (x = 0 and the x just below 65,536 are found);
      // a third for a random one.
      const uint32_t target = trial % 3 == 0   ? step((hi << 16) | (gen() & 0xFFFF)) >> 16
                              : trial % 3 == 1 ? step(hi << 16) >> 16
                                               : gen() & 0xFFFF;
      const std::vector<uint16_t> full = Scan(hi, step, target, false), half = Scan(hi, step, target & 0x7FFF, true);
      const std::string where = "step " + std::to_string(n) + " hi " + std::to_string(hi) + " target " + std::to_string(target);
      EXPECT_EQ(list(table.Find(hi, step, target)), full) << where;
      EXPECT_EQ(list(FindWithoutTable(hi, step, target)), full) << where;
      EXPECT_EQ(list(table.FindHalf(hi, step, target & 0x7FFF)), half) << "half, " << where;
      EXPECT_EQ(list(FindHalfWithoutTable(hi, step, target & 0x7FFF)), half) << "half, " << where;
    }
  }
  EXPECT_TRUE(FindHalfWithoutTable(0x1234, Jump(1), 0x8000).empty());
}

TEST(SeedRecovery, HalfAbove15BitsFindsNothingAndTablesAreShared) {
  const LcgStep step = Jump(1);
  EXPECT_TRUE(TableFor(step).FindHalf(0x1234, step, 0x8000).empty());
  EXPECT_EQ(&TableFor(step), &TableFor(kNextMul));
  EXPECT_LE(TableFor(step).largestBucket() * 4, LowHalves::kCapacity);
}

}  // namespace
}  // namespace rng
