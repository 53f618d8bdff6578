// The ID search: the default search (a year, delays 5000..6000, one ID) on each way, and every
// delay of a year once; the counter "seeds/s" is the start-up seeds run per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/counting_sink.h"
#include "bench/id_search_query.h"
#include "searches/id_search.h"

namespace {

void Search(benchmark::State& state, engine::IdSearchSettings s) {
  const double seeds = 256.0 * 24 * (s.delayMax - s.delayMin + 1);
  size_t rows = 0;
  for (auto _ : state) {
    bench::CountingSink out;
    rng::Progress progress;
    engine::RunIdSearch(s, out, progress);
    rows = out.lines;
    benchmark::DoNotOptimize(out.bytes);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["seeds/s"] = benchmark::Counter(seeds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const char* const ways[] = {"Auto", "Scalar", "Vector128", "Avx2"};
  state.SetLabel(std::string(ways[static_cast<int>(s.path)]) + " (Auto: " + std::string(engine::IdSearchVectorUnit()) + ")");
}

using bench::OneId;

// Range: the way (0 Auto, 1 Scalar, 2 Vector128, 3 Avx2).
void BM_IdSearchDefault(benchmark::State& state) {
  engine::IdSearchSettings s = OneId(5000, 6000);
  s.path = static_cast<engine::IdSearchPath>(state.range(0));
  Search(state, s);
}
BENCHMARK(BM_IdSearchDefault)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdSearchEveryDelay(benchmark::State& state) { Search(state, OneId(0, 65535)); }
BENCHMARK(BM_IdSearchEveryDelay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
