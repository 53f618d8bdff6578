// Pattern identification and the Chain Shiny test with the seed-recovery tables, against the
// plain walks over all 65,536 low halves that they replace.
#include <benchmark/benchmark.h>

#include <string>

#include "creatures/chain_shiny.h"
#include "core/rng.h"
#include "pkm/pattern.h"
#include "tests/support/plain_walks.h"

namespace {

using testing_support::PlainIdentify;

bool PlainChainShiny(uint32_t iv1, uint32_t iv2, uint32_t tsv, uint32_t pid) {
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t s = iv1 * 65536 + c;
    if (rng::Half(rng::PrngNext(s)) == iv2 && testing_support::PlainChainShinyPid(s, tsv) == pid) return true;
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
