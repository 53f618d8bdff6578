// The IVs-to-PID calculation and the seed look-up it is built on, against the plain scan.
#include <benchmark/benchmark.h>

#include <string>

#include "creatures/ivs_to_pid.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace {

struct CountingSink : rng::LineSink {
  size_t lines = 0;
  void Line(std::string_view) override { ++lines; }
};

engine::strFilter StartUpFilter() {
  engine::strFilter f;
  f.natureText = "指定無し";
  f.abilityText = "指定無し";
  // Ids run from 1 to 8, so slot 0 keeps its default. Patterns 1 to 3 are switched on and 4 to 8
  // off, yet all eight get their label.
  for (size_t id = 1; id <= 8; ++id) {
    f.patternOn[id] = id <= 3;
    f.labels[id] = std::string(engine::kPidLineLabels[id]);
  }
  return f;
}

void BM_ReverseIvsToPid(benchmark::State& state) {
  const engine::strFilter filter = StartUpFilter();
  for (auto _ : state) {
    CountingSink sink;
    engine::ReverseIvsToPid(0x7FFF, 0x7FFF, filter, sink);
    benchmark::DoNotOptimize(sink.lines);
  }
}
BENCHMARK(BM_ReverseIvsToPid);

// One recovery: the low halves whose next call carries a wanted 15-bit half.
void BM_RecoveryTable(benchmark::State& state) {
  const rng::LcgStep step = rng::Jump(1);
  // Fetched before the loop, so the timing covers FindHalf alone and not the work of getting the
  // table.
  const rng::RecoveryTable& table = rng::TableFor(step);
  uint32_t hi = 0x1234, want = 0x2345;
  for (auto _ : state) {
    const rng::LowHalves found = table.FindHalf(hi, step, want);
    benchmark::DoNotOptimize(found.count);
    // The mask wraps 0x7FFF + 1 to 0 and keeps both values in 15 bits, so the query changes on
    // each pass.
    hi = (hi + 1) & 0x7FFF;
    want = (want + 7) & 0x7FFF;
  }
}
BENCHMARK(BM_RecoveryTable);

void BM_PlainScan(benchmark::State& state) {
  uint32_t hi = 0x1234, want = 0x2345;
  for (auto _ : state) {
    int count = 0;
    // Each low half completes a state under hi, and one step must give want. The start values and
    // increments match BM_RecoveryTable, so both answer the same queries in the same order.
    for (uint32_t x = 0; x < 65536; ++x) count += rng::Half(rng::PrngNext((hi << 16) | x)) == want;
    benchmark::DoNotOptimize(count);
    hi = (hi + 1) & 0x7FFF;
    want = (want + 7) & 0x7FFF;
  }
}
BENCHMARK(BM_PlainScan);

}  // namespace
