// Encounter-check planning (calls simulated per second) and the frame dump's lines.
#include <benchmark/benchmark.h>

#include <string_view>

#include "core/sink.h"
#include "timing/encounter.h"
#include "creatures/seed_frames.h"

namespace {

struct CountingSink : rng::LineSink {
  size_t bytes = 0;
  // Adding up the lengths gives each line a cheap use without storing it.
  void Line(std::string_view l) override { bytes += l.size(); }
};

void BM_PlanEncounterChecks(benchmark::State& state) {
  engine::EncounterSettings s;
  s.mystery = static_cast<uint32_t>(state.range(0));
  s.party = 0;
  // 1 << 24 is 16,777,216 calls. The same constant scales the item count below, so changing it
  // keeps the rate in calls per second.
  const uint32_t target = 1u << 24;
  for (auto _ : state) {
    CountingSink out;
    const engine::EncounterPlan p = engine::PlanEncounterChecks(0x12345678u, target, s, out);
    benchmark::DoNotOptimize(p.checks);
  }
  state.SetItemsProcessed(state.iterations() * target);  // RNG calls
}
BENCHMARK(BM_PlanEncounterChecks)->Arg(0x28)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WriteSeedFrames(benchmark::State& state) {
  for (auto _ : state) {
    // A new sink for each pass starts the byte count at zero.
    CountingSink out;
    engine::WriteSeedFrames(0xDEADBEEFu, out);
    benchmark::DoNotOptimize(out.bytes);
  }
  // An item here is one frame, so the rate is not comparable with the calls counted above.
  state.SetItemsProcessed(state.iterations() * engine::kSeedFrameCount);
}
BENCHMARK(BM_WriteSeedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
