// The egg tab's start-up seed searches, to a file thrown away as it is written:
//   egg-search: a whole year's delays 600..10599 (61 million seeds), held advances 0..20,
//     国際孵化, shiny only, nature ようき, on each way of running the Twister;
//   egg-iv-search: delays 600..1000, frames 0..100, 31 in every stat with parents 31, both games;
//   the widest range, every delay 0..65535 and frames 0..1000, with filters that most eggs pass:
//   the result is capped at 100,000 rows, and the counter "peak MB" is the process's peak
//   resident memory after the run (run alone, --benchmark_filter=WidestRange, to read the run's).
// The counter "seeds/s" is the start-up seeds run per second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

#include "bench/search_run.h"
#include "searches/egg_search.h"

namespace {

using bench::NoLines;

template <class Settings, class Run>
void StartupSearchEndCount(benchmark::State& state, const Settings& s, Run run) {
  uint32_t rows = 0;
  for (auto _ : state) {
    bench::NullFolder folder;
    NoLines memo;
    rng::Progress progress;
    rows = run(s, folder, memo, progress).rows;
    benchmark::DoNotOptimize(folder.bytes);
  }
  state.counters["rows"] = rows;
  state.counters["seeds/s"] = benchmark::Counter(static_cast<double>(s.seeds.Count()) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

// Range: the way (0 Auto, 2 Vector128; the whole generator a seed at a time, 1, takes minutes here).
void BM_EggSearchYear(benchmark::State& state) {
  engine::EggSearchSettings s;
  s.seeds = {2026, 600, 10599};
  s.frameMax = 20;
  s.held = {true, 12345, 54321, 127};
  s.filter = {.natures = 1u << 13, .shinyOnly = true};
  s.path = static_cast<engine::EggSearchPath>(state.range(0));
  StartupSearchEndCount(state, s, engine::RunEggSearch);
}
BENCHMARK(BM_EggSearchYear)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Range: the game (0 Diamond/Pearl/Platinum, 1 HeartGold/SoulSilver).
void BM_EggIvSearch(benchmark::State& state) {
  engine::EggIvSearchSettings s;
  s.seeds = {2026, 600, 1000};
  s.frameMax = 100;
  s.game = static_cast<engine::EggGame>(state.range(0));
  s.a = s.b = {31, 31, 31, 31, 31, 31};
  s.filter.min = {31, 31, 31, 31, 31, 31};
  StartupSearchEndCount(state, s, engine::RunEggIvSearch);
}
BENCHMARK(BM_EggIvSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's peak resident memory so far, in megabytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Range: 0 egg-search (the held egg's every nature), 1 egg-iv-search (every IV).
void BM_EggSearchWidestRange(benchmark::State& state) {
  if (state.range(0) == 0) {
    engine::EggSearchSettings s;
    s.seeds = {2026, 0, 65535};
    s.frameMax = engine::kEggSearchFrameMax;
    StartupSearchEndCount(state, s, engine::RunEggSearch);
  } else {
    engine::EggIvSearchSettings s;
    s.seeds = {2026, 0, 65535};
    s.frameMax = engine::kEggSearchFrameMax;
    StartupSearchEndCount(state, s, engine::RunEggIvSearch);
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(BM_EggSearchWidestRange)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
