#include "core/seed_recovery.h"

#include <gtest/gtest.h>

#include <random>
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

TEST(SeedRecovery, MatchesThePlainScanForEveryStepUsed) {
  std::mt19937 gen(2024);
  for (int n : {1, 2, 3, -1, -2, -3, -4, 5, -5, 6}) {
    const LcgStep step = Jump(n);
    const RecoveryTable& table = TableFor(step);
    for (int trial = 0; trial < 40; ++trial) {
      const uint32_t hi = gen() & 0xFFFF;
      // Half the trials look for a value that surely occurs, half for a random one.
      const uint32_t target = trial % 2 ? step((hi << 16) | (gen() & 0xFFFF)) >> 16 : gen() & 0xFFFF;
      const LowHalves full = table.Find(hi, step, target);
      EXPECT_EQ(std::vector<uint16_t>(full.begin(), full.end()), Scan(hi, step, target, false))
          << "step " << n << " hi " << hi << " target " << target;
      const LowHalves half = table.FindHalf(hi, step, target & 0x7FFF);
      EXPECT_EQ(std::vector<uint16_t>(half.begin(), half.end()), Scan(hi, step, target & 0x7FFF, true))
          << "half, step " << n << " hi " << hi << " target " << target;
    }
  }
}

TEST(SeedRecovery, HalfAbove15BitsFindsNothingAndTablesAreShared) {
  const LcgStep step = Jump(1);
  EXPECT_TRUE(TableFor(step).FindHalf(0x1234, step, 0x8000).empty());
  EXPECT_EQ(&TableFor(step), &TableFor(kNextMul));
  EXPECT_LE(TableFor(step).largestBucket() * 4, LowHalves::kCapacity);
}

}  // namespace
}  // namespace rng
