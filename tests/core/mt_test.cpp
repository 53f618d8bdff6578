#include "core/mt.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace rng {
namespace {

// Every count of first outputs, for seeds at the ends of the range and the standard default,
// against the library's generator.
TEST(MtFirst, GivesTheLibraryGeneratorsFirstOutputsForEveryCount) {
  for (const uint32_t seed : {0u, 1u, 5489u, 0x0A001AB7u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    std::mt19937 gen(seed);
    std::vector<uint32_t> expected(kMtFirstMax);
    for (uint32_t& v : expected) v = static_cast<uint32_t>(gen());
    for (int n = 0; n <= kMtFirstMax; ++n) {
      std::vector<uint32_t> got(static_cast<size_t>(n) + 1, 0xA5A5A5A5u);
      MtFirst(seed, n, got.data());
      ASSERT_TRUE(std::equal(got.begin(), got.begin() + n, expected.begin())) << seed << " n " << n;
      EXPECT_EQ(got[static_cast<size_t>(n)], 0xA5A5A5A5u) << "wrote past n";
    }
    EXPECT_EQ(MtSecond(seed), expected[1]) << seed;
  }
}

// The published first outputs of the default seed.
TEST(MtFirst, AgreesWithThePublishedOutputsOfTheDefaultSeed) {
  uint32_t got[5];
  MtFirst(5489u, 5, got);
  EXPECT_EQ(std::vector<uint32_t>(got, got + 5),
            (std::vector<uint32_t>{3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u}));
}

}  // namespace
}  // namespace rng

namespace rng {
namespace {

// The whole generator past its first twist, against the library's, with discards in between.
TEST(MtStream, GivesTheLibraryGeneratorsOutputsAcrossTwists) {
  for (const uint32_t seed : {0u, 5489u, 0xFFFFFFFFu}) {
    std::mt19937 gen(seed);
    MtStream mt(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(mt.Next(), gen()) << seed << " output " << i;
    gen.discard(700);
    mt.Discard(700);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(mt.Next(), gen()) << seed << " after the discard " << i;
  }
}

}  // namespace
}  // namespace rng
