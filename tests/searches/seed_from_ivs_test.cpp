/*
 * Compares FindSeedFromIvs with Scan, a brute-force version that tries each possible state after
 * the second IV call and steps the generator backwards to the PID. Random IV words check the
 * candidates and their order, and sequences generated forwards check that the starting PID is
 * found again. The last test fixes the text of the header and candidate lines.
 */
#include "searches/seed_from_ivs.h"

#include <gtest/gtest.h>

#include <random>

#include "core/rng.h"

namespace engine {
namespace {

// The plain scan over the 131,072 seeds after the second IV call, in the search's own order.
std::vector<SeedCandidate> Scan(uint32_t ivWord, int32_t nature) {
  // Each IV call supplies 15 bits: the first the low 15 of the word, the second the next 15.
  const uint32_t h1 = ivWord & 0x7FFF, h2 = (ivWord >> 15) & 0x7FFF;
  std::vector<SeedCandidate> out;
  for (uint32_t j = 0; j < 65536; ++j)
    for (uint32_t t2 = 0; t2 < 2; ++t2)
      for (uint32_t t1 = 0; t1 < 2; ++t1) {
        // The top bit t2 and the low half j don't show in the IVs, which leaves 2 * 65,536 states
        // to try.
        const uint32_t s2 = (t2 << 31) | (h2 << 16) | j;
        const uint32_t s1 = rng::PrngPrev(s2);
        if ((s1 >> 16) != ((t1 << 15) | h1)) continue;
        // Two steps back from the second IV call lies the PID's high half, three steps back its
        // low half.
        const uint32_t pid = (rng::PrngPrev(s1) & 0xFFFF0000u) | (rng::PrngPrev(rng::PrngPrev(s1)) >> 16);
        // A remainder is 0 to 24, so nature -1 matches nothing.
        if (static_cast<int64_t>(pid % 25) != nature) continue;
        // The reported seed is the state one step after the second IV call, not the one before the
        // PID.
        out.push_back({rng::PrngNext(rng::PrngNext(s1)), pid});
      }
  return out;
}

// Position counts: the same candidates in another order are a difference.
bool Same(const std::vector<SeedCandidate>& a, const std::vector<SeedCandidate>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].seed != b[i].seed || a[i].pid != b[i].pid) return false;
  return true;
}

TEST(SeedFromIvs, SameCandidatesInTheSameOrderAsThePlainScan) {
  std::mt19937 gen(7);
  int withSeveral = 0;
  for (int i = 0; i < 40; ++i) {
    const uint32_t word = gen() & 0x3FFFFFFFu;
    // The first word with every nature (and none): together they hold every candidate of the IV test.
    std::vector<int32_t> natures = {static_cast<int32_t>(gen() % 25)};
    if (i == 0)
      for (int32_t n = -1; n < 25; ++n) natures.push_back(n);
    for (int32_t nature : natures) {
      const std::vector<SeedCandidate> want = Scan(word, nature);
      EXPECT_TRUE(Same(FindSeedFromIvs(word, nature), want)) << std::hex << word << " nature " << nature;
      withSeveral += want.size() >= 2;
    }
  }
  // Order is only put to the test by words with two or more candidates.
  EXPECT_GT(withSeveral, 0);
}

// Flipping the top bit of a state flips only the top bit of each later state. The IVs ignore that
// bit, so the twin has the same IV word, while both PID halves change by 0x8000.
TEST(SeedFromIvs, FindsTheSeedOfTheFourCallSequence) {
  std::mt19937 gen(11);
  for (int i = 0; i < 20; ++i) {
    const uint32_t origin = gen();
    const uint32_t s1 = rng::PrngNext(origin), s2 = rng::PrngNext(s1), s3 = rng::PrngNext(s2), s4 = rng::PrngNext(s3);
    const uint32_t pid = rng::MakePid(s1, s2);
    const uint32_t word = rng::MakeIvWord(s3 >> 16, s4 >> 16);
    const std::vector<SeedCandidate> found = FindSeedFromIvs(word, static_cast<int32_t>(pid % 25));
    bool seen = false;
    for (const SeedCandidate& c : found) seen |= c.seed == rng::PrngNext(s4) && c.pid == pid;
    EXPECT_TRUE(seen) << std::hex << origin;
    // Its twin passes the IV test too, under its own nature.
    const std::vector<SeedCandidate> twins = FindSeedFromIvs(word, static_cast<int32_t>((pid ^ 0x80008000u) % 25));
    bool twinSeen = false;
    for (const SeedCandidate& c : twins)
      twinSeen |= c.seed == (rng::PrngNext(s4) ^ 0x80000000u) && c.pid == (pid ^ 0x80008000u);
    EXPECT_TRUE(twinSeen) << std::hex << origin;
  }
}

// The second PID, 1, shows the derived values: 1 % 25 picks the nature, the odd lowest bit gives
// ability 2 and the low byte gives gender value 1.
TEST(SeedFromIvs, Lines) {
  EXPECT_EQ(SeedSearchHeader(0x3FFFFFFF, 13), "IVs 3fffffff , 0D");
  EXPECT_EQ(SeedSearchHeader(0x3FF, -1), "IVs 000003ff , FFFFFFFF");
  EXPECT_EQ(SeedCandidateLine(2, {0x0000ABCD, 0x7942EF72}),
            "候補2 = 0x0000ABCD , PID = 0x7942EF72 おくびょう, 特性値 = 1 性別値 = 114");
  EXPECT_EQ(SeedCandidateLine(1, {0xFFFFFFFF, 0x00000001}),
            "候補1 = 0xFFFFFFFF , PID = 0x00000001 さみしがり, 特性値 = 2 性別値 = 1");
  EXPECT_EQ(Hex32(0xAB), "0x000000AB");
}

}  // namespace
}  // namespace engine
