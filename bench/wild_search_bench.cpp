// The wild search with its file thrown away: three queries (W1 Platinum 草むら without
// a lead, ようき with every IV 30..31; W2 HeartGold/SoulSilver 固定シンボル with シンクロ いじっぱり,
// いじっぱり with H A B D S 31; W3 HeartGold/SoulSilver すごいつりざお, rate 50, shiny only for
// 34132/20589), each by the way Auto takes and by the other ways that finish in reasonable time,
// and the literal search (every seed, every frame made and tested) beside the fast one on a small
// range; W1 and W2 over one delay (the search's fixed cost), and two wide filters (every IV
// 20..31, Platinum 草むら and HeartGold/SoulSilver 固定シンボル), more rows than the cap, by each
// way. bench/wild_search.sh times the same queries on the command line to a file.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/search_run.h"
#include "searches/wild_search.h"

namespace {

using engine::WildGame;
using engine::WildKind;
using engine::WildLead;
using engine::WildSearchMethod;
using engine::WildSearchSettings;

WildSearchSettings W1() {
  WildSearchSettings s{.seeds = {2026, 600, 10599}, .frameMax = 1000, .wild = {}, .filter = {}};
  s.wild = {.game = WildGame::Platinum, .kind = WildKind::Grass, .lead = WildLead::None};
  s.filter.natures = engine::FrameFilter::NatureSet(13);  // ようき
  s.filter.ivMin = {30, 30, 30, 30, 30, 30};
  return s;
}
WildSearchSettings W2() {
  WildSearchSettings s{.seeds = {2026, 600, 10599}, .frameMax = 1000, .wild = {}, .filter = {}};
  s.wild = {.game = WildGame::HeartGoldSoulSilver, .kind = WildKind::Static, .lead = WildLead::Synchronize,
            .syncNature = 3};  // いじっぱり
  s.filter.natures = engine::FrameFilter::NatureSet(3);
  s.filter.ivMin = {31, 31, 31, 0, 31, 31};
  return s;
}
WildSearchSettings W3() {
  WildSearchSettings s{.seeds = {2026, 600, 1599}, .frameMax = 1000, .wild = {}, .filter = {}};
  s.wild = {.game = WildGame::HeartGoldSoulSilver, .kind = WildKind::SuperRod, .lead = WildLead::None, .rate = 50,
            .tid = 34132, .sid = 20589};
  s.filter.shinyOnly = true;
  s.filter.tid = 34132;
  s.filter.sid = 20589;
  return s;
}
// A wide filter: Platinum 草むら, every IV 20..31, no nature, delays 600..1000, frames 0..100; more
// rows than the cap, which the forward walk reaches after a seventh of the seeds.
WildSearchSettings WideIvs() {
  WildSearchSettings s{.seeds = {2026, 600, 1000}, .frameMax = 100, .wild = {}, .filter = {}};
  s.wild = {.game = WildGame::Platinum, .kind = WildKind::Grass, .lead = WildLead::None};
  s.filter.ivMin = {20, 20, 20, 20, 20, 20};
  return s;
}
// The same IVs for HeartGold/SoulSilver's 固定シンボル without a lead: a frame of fewer calls.
WildSearchSettings WideStatic() {
  WildSearchSettings s = WideIvs();
  s.wild = {.game = WildGame::HeartGoldSoulSilver, .kind = WildKind::Static, .lead = WildLead::None};
  return s;
}
// W1 over one delay: what a search costs before it finds anything.
WildSearchSettings OneDelay(WildSearchSettings s) {
  s.seeds.delayMax = s.seeds.delayMin;
  return s;
}
// The small range where the literal search runs too: delays 600..602, frames 0..100.
WildSearchSettings Small(WildSearchSettings s) {
  s.seeds.delayMin = 600;
  s.seeds.delayMax = 602;
  s.frameMax = 100;
  return s;
}

void Run(benchmark::State& state, WildSearchSettings s, WildSearchMethod way) {
  s.method = way;
  const auto taken =
      way == WildSearchMethod::Auto ? std::optional(static_cast<int>(engine::ChooseWildSearchMethod(s))) : std::nullopt;
  bench::TimeSearch(state, taken, [&](bench::NullFolder& folder, rng::LineSink& memo, rng::Progress& progress) {
    return engine::RunWildSearch(s, folder, memo, progress).end.rows;
  });
}

// The literal search: every seed in order, every frame made and tested.
void Literal(benchmark::State& state, WildSearchSettings s) {
  uint64_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (uint32_t t = 0; t < 256; ++t)
      for (uint32_t h = 0; h < 24; ++h)
        for (int32_t d = s.seeds.delayMin; d <= s.seeds.delayMax; ++d) {
          uint32_t frame = engine::StartSeed(t, h, s.seeds.year, d);
          for (int32_t f = 0; f <= s.frameMax; ++f, frame = rng::PrngNext(frame)) {
            const engine::WildFrame w = engine::GenerateWildFrame(frame, s.wild);
            rows += s.filter.Passes(w.encounter, w.slot, w.pid, w.ivWord);
          }
        }
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK_CAPTURE(Run, W1_auto, W1(), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W2_auto, W2(), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W3_auto, W3(), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W1_one_delay_auto, OneDelay(W1()), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W2_one_delay_auto, OneDelay(W2()), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_auto, WideIvs(), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_forward, WideIvs(), WildSearchMethod::Forward)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_from_ivs, WideIvs(), WildSearchMethod::FromIvs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Run, wide_static_auto, WideStatic(), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_static_forward, WideStatic(), WildSearchMethod::Forward)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, wide_static_from_ivs, WideStatic(), WildSearchMethod::FromIvs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Run, W1_from_ivs, W1(), WildSearchMethod::FromIvs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W3_small_forward, Small(W3()), WildSearchMethod::Forward)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W1_small_auto, Small(W1()), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, W1_small_literal, Small(W1()))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, W3_small_auto, Small(W3()), WildSearchMethod::Auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, W3_small_literal, Small(W3()))->Unit(benchmark::kMillisecond);

}  // namespace
