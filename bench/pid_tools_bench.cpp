// Pattern identification and the Chain Shiny test with the seed-recovery tables, against the
// plain walks over all 65,536 low halves that they replace.
#include <benchmark/benchmark.h>

#include <string>

#include "creatures/chain_shiny.h"
#include "core/rng.h"
#include "pkm/pattern.h"

namespace {

// The plain walks, kept here only for the comparison.
std::string PlainIdentify(uint32_t pid, uint32_t first, uint32_t second) {
  // Walk 0 takes the PID's upper half from call 2 and its lower half from call 1; walk 1 swaps
  // them. The first fit returns, so a normal-order match wins over a reversed one.
  for (int walk = 0; walk < 2; ++walk) {
    const uint32_t top = walk == 0 ? pid >> 16 : pid & 0xFFFF, other = walk == 0 ? pid & 0xFFFF : pid >> 16;
    for (uint32_t w = 0; w < 65536; ++w) {
      // s[k] is the state after call k and s[0] the one before call 1. Guessing the low half of
      // s[2] fixes all the others.
      uint32_t s[7];
      s[2] = (top << 16) | w;
      s[1] = rng::PrngPrev(s[2]);
      // Tested before the other states are worked out, so the placements are tried only for states
      // that reproduce the whole PID.
      if (s[1] >> 16 != other) continue;
      s[0] = rng::PrngPrev(s[1]);
      for (int k = 3; k <= 6; ++k) s[k] = rng::PrngNext(s[k - 1]);
      for (const pkm::Placement& p : pkm::kPlacements) {
        if (rng::Half(s[p.firstCall]) != first || rng::Half(s[p.secondCall]) != second) continue;
        if (walk == 0) return std::string(p.normalLabel);
        // The whole 32-bit starting state is compared, not its upper half: 0x0000EFFF is
        // Restricted and 0x0000F000 is UnRestricted.
        return std::string(p.reversedLabel) + (s[0] < 0xF000 ? " : Restricted" : " : UnRestricted");
      }
    }
  }
  return std::string(pkm::kNoMatch);
}

bool PlainChainShiny(uint32_t iv1, uint32_t iv2, uint32_t tsv, uint32_t pid) {
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t s = iv1 * 65536 + c;
    if (rng::Half(rng::PrngNext(s)) != iv2) continue;
    uint32_t seeds[17];
    seeds[16] = s;
    // The first IV word comes from call 16, so 15 steps back reach call 1, the first one the PID
    // uses.
    for (int k = 15; k >= 1; --k) seeds[k] = rng::PrngPrev(seeds[k + 1]);
    uint32_t low = rng::Output(seeds[1]) & 7, high = rng::Output(seeds[2]) & 7;
    for (int i = 3; i <= 15; ++i) {
      const uint32_t r = rng::Output(seeds[i]) & 1;
      low |= r << i;
      // Above bit 2, high ^ low equals tsv, so only the lowest three bits are free. With tsv
      // 0xD539, bit 3 is set: r = 1 puts 8 into low and nothing into high.
      high |= (r ^ ((tsv >> i) & 1)) << i;
    }
    if (((high << 16) | low) == pid) return true;
  }
  return false;
}

// An empty file's creature: no pattern fits, so both walks run to their end.
constexpr uint32_t kPid = 0xFFFFFFFF, kHalf = 0x7FFF;

void BM_IdentifyPattern_Tables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pkm::IdentifyPattern(kPid, kHalf, kHalf));
}
void BM_IdentifyPattern_PlainWalks(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlainIdentify(kPid, kHalf, kHalf));
}
void BM_ChainShinyTest_Tables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::IsChainShiny(kHalf, kHalf, 34132, 20589, kPid));
}
void BM_ChainShinyTest_PlainScan(benchmark::State& state) {
  // The two IDs go in already combined by XOR, while IsChainShiny takes them separately.
  for (auto _ : state) benchmark::DoNotOptimize(PlainChainShiny(kHalf, kHalf, 34132 ^ 20589, kPid));
}

BENCHMARK(BM_IdentifyPattern_Tables);
BENCHMARK(BM_IdentifyPattern_PlainWalks);
BENCHMARK(BM_ChainShinyTest_Tables);
BENCHMARK(BM_ChainShinyTest_PlainScan);

}  // namespace
