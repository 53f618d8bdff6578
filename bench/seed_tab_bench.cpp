// The "seed" tab's tools: calibration at its start-up ranges and at the largest ranges with the
// largest call count, and the dates of a seed over a whole year.
#include <benchmark/benchmark.h>

#include <string_view>

#include "core/rng.h"
#include "core/sink.h"
#include "timing/calibrate.h"
#include "timing/seed_times.h"

namespace {

struct CountingSink : rng::LineSink {
  size_t lines = 0, bytes = 0;
  void Line(std::string_view l) override {
    ++lines;
    bytes += l.size();
  }
};

// Range 0: the start-up ranges (1 second, 10 delays, 10,000 calls); 1: the largest (60 seconds,
// 1,000 delays, 2,147,483,647 calls) around a delay whose 2,001 neighbours are all in range.
void BM_Calibrate(benchmark::State& state) {
  const bool worst = state.range(0) == 1;
  engine::CalibrationSettings s;
  s.aim = {2009, 3, 7, 9, 30, 15};
  s.delay = worst ? 30000 : 600;
  s.secondRange = worst ? 60 : 1;
  s.delayRange = worst ? 1000 : 10;
  s.found = 0x12345678u;
  s.frameMax = worst ? 2147483647 : 10000;
  size_t lines = 0;
  for (auto _ : state) {
    CountingSink out;
    engine::Calibrate(s, out);
    lines = out.lines;
    benchmark::DoNotOptimize(out.bytes);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines));
}
BENCHMARK(BM_Calibrate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CallsBetween(benchmark::State& state) {
  uint32_t from = 0x12345678u, sum = 0;
  for (auto _ : state) {
    sum += rng::CallsBetween(from, 0xDEADBEEFu);
    from += 0x9E3779B9u;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CallsBetween);

void BM_ListSeedTimes(benchmark::State& state) {
  for (auto _ : state) {
    CountingSink out;
    engine::ListSeedTimes(0x42090263u, 2009, out);
    benchmark::DoNotOptimize(out.bytes);
  }
}
BENCHMARK(BM_ListSeedTimes)->Unit(benchmark::kMillisecond);

}  // namespace
