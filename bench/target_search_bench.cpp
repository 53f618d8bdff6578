// The target search with its file thrown away: the three queries (T1 synchronize ようき
// with every IV at least 30; T2 shiny for 34132/20589 without synchronize; T3 every filter open),
// each by the way Auto takes and by every way that finishes in reasonable time, and the literal
// search (every seed, every frame, the list's generation and filter) beside the fast one on the
// small range where both run.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/search_run.h"
#include "searches/target_search.h"

namespace {

using engine::ListKind;
using engine::TargetMethod;
using engine::TargetSettings;

using bench::NullFolder;

rng::strShinyFilter Open() {
  rng::strShinyFilter f;
  f.natureText = "指定無し";
  f.abilityText = "指定無し";
  f.gender = 255;
  f.hiddenPowerType = "指定無し";
  return f;
}

TargetSettings T1() {
  TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 10599, .frameMax = 1000, .advance = 1, .filter = Open()};
  s.kind = ListKind::Sync;
  s.syncNature = 13;  // ようき
  s.filter.natureText = "ようき";
  s.filter.ivMin = {30, 30, 30, 30, 30, 30};
  return s;
}
TargetSettings T2() {
  TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 1599, .frameMax = 1000, .advance = 1, .filter = Open()};
  s.kind = ListKind::NoSync;
  s.filter.shinyOnly = true;
  s.filter.idPair = 34132 ^ 20589;
  return s;
}
TargetSettings T3() {
  TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 10599, .frameMax = 1000, .advance = 1, .filter = Open()};
  s.kind = ListKind::Sync;
  s.syncNature = 13;
  return s;
}

void Run(benchmark::State& state, TargetSettings s, TargetMethod way) {
  s.method = way;
  const auto taken = way == TargetMethod::Auto ? std::optional(static_cast<int>(engine::ChooseTargetMethod(s))) : std::nullopt;
  bench::TimeSearch(state, taken, [&](NullFolder& folder, rng::LineSink& memo, rng::Progress& progress) {
    return engine::RunTargetSearch(s, folder, memo, progress).rows;
  });
}

BENCHMARK_CAPTURE(Run, T1_auto, T1(), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T1_from_ivs, T1(), TargetMethod::FromIvs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T2_auto, T2(), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T2_from_pids, T2(), TargetMethod::FromPids)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T2_forward, T2(), TargetMethod::Forward)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T3_auto, T3(), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, T3_forward, T3(), TargetMethod::Forward)->Unit(benchmark::kMillisecond);

// The small range of the exactness tests: delays 600..602, frames 0..100 (18,432 seeds, 1.86
// million creatures). Literal: every seed, every frame made and tested, as the tests' literal
// search does; beside it the fast search of the same query.
TargetSettings Small(TargetSettings s) {
  s.delayMin = 600;
  s.delayMax = 602;
  s.frameMax = 100;
  return s;
}

void Literal(benchmark::State& state, TargetSettings s) {
  const uint32_t frames = static_cast<uint32_t>(s.frameMax) + 1;
  engine::ListFrames maker(s.kind, s.syncNature, frames);
  std::vector<engine::ListCreature> made(frames);
  const engine::ListRowFilter filter(s.filter);
  size_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (uint32_t t = 0; t < 256; ++t)
      for (uint32_t h = 0; h < 24; ++h)
        for (int32_t d = s.delayMin; d <= s.delayMax; ++d) {
          const uint32_t seed = (t << 24) + (h << 16) + static_cast<uint32_t>(s.year - 2000 + d);
          const uint32_t start = s.advance > 0 ? rng::Jump(s.advance)(seed) : seed;
          maker.Make(s.kind == ListKind::Plain ? start : rng::Jump(s.offset)(start),
                     frames, made.data());
          for (uint32_t f = 0; f < frames; ++f) rows += filter.Passes(made[f].pid, made[f].ivWord);
        }
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK_CAPTURE(Literal, small_T1, Small(T1()))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, small_T1_auto, Small(T1()), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, small_T2, Small(T2()))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, small_T2_auto, Small(T2()), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, small_T2_from_pids, Small(T2()), TargetMethod::FromPids)->Unit(benchmark::kMillisecond);

// T1 with every IV at least 25: rows on the small range too.
TargetSettings T1Wider() {
  TargetSettings s = T1();
  s.filter.ivMin = {25, 25, 25, 25, 25, 25};
  return s;
}
BENCHMARK_CAPTURE(Literal, small_ivs25, Small(T1Wider()))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, small_ivs25_auto, Small(T1Wider()), TargetMethod::Auto)->Unit(benchmark::kMillisecond);

// A wide filter: no synchronize, every IV at least 20, delays 600..1000, frames 0..100 (rows
// everywhere; the walk back goes through 1.6 million IV words) and the narrow T1 by each way.
TargetSettings WideIvs() {
  TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 1000, .frameMax = 100, .advance = 1, .filter = Open()};
  s.kind = ListKind::NoSync;
  s.filter.ivMin = {20, 20, 20, 20, 20, 20};
  return s;
}
BENCHMARK_CAPTURE(Run, wide_auto, WideIvs(), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_forward, WideIvs(), TargetMethod::Forward)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_from_ivs, WideIvs(), TargetMethod::FromIvs)->Unit(benchmark::kMillisecond);

// A shiny search over every delay: the walk back from the PIDs against the forward walk.
TargetSettings ShinyAllDelays() {
  TargetSettings s = T2();
  s.delayMin = 0;
  s.delayMax = 65535;
  return s;
}
BENCHMARK_CAPTURE(Run, shiny_all_delays_auto, ShinyAllDelays(), TargetMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, shiny_all_delays_from_pids, ShinyAllDelays(), TargetMethod::FromPids)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, shiny_all_delays_forward, ShinyAllDelays(), TargetMethod::Forward)
    ->Unit(benchmark::kMillisecond);

}  // namespace
