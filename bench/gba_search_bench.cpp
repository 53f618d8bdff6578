// The GBA search of a start-up seed and frame, engine only: Emerald's seed 0 over frames
// 0..1,000,000,000 and Ruby/Sapphire's every seed over frames 0..1,000,000, every IV 30..31,
// from the IVs (the way Auto takes); the forward walk of the same Ruby/Sapphire query over the
// first 64 seeds shows what walking back saves.
#include <benchmark/benchmark.h>

#include "searches/gba_search.h"

namespace {

using engine::GbaFrame;
using engine::GbaGame;
using engine::GbaKind;
using engine::GbaSearchSettings;
using engine::GbaSearchWay;

GbaSearchSettings Query(GbaGame game, uint32_t seedMax, uint32_t frameMax) {
  GbaSearchSettings s;
  s.gen = {.game = game, .kind = GbaKind::Grass, .levelMin = 5, .levelMax = 8};
  s.seedMax = seedMax;
  s.frameMax = frameMax;
  s.ivMin = {30, 30, 30, 30, 30, 30};
  s.passes = [](const GbaFrame& f) {
    for (int k = 0; k < 6; ++k)
      if (((f.ivWord >> (5 * k)) & 31) < 30) return false;
    return true;
  };
  return s;
}

void Run(benchmark::State& state, const GbaSearchSettings& s) {
  rng::Progress none;
  size_t rows = 0;
  for (auto _ : state) rows = engine::FindGbaTargets(s, none).rows.size();
  state.counters["rows"] = static_cast<double>(rows);
}

void EmeraldBillionFrames(benchmark::State& state) { Run(state, Query(GbaGame::Emerald, 0, 1000000000)); }
void RubyEverySeedMillionFrames(benchmark::State& state) { Run(state, Query(GbaGame::RubySapphire, 65535, 1000000)); }
void RubyForward64Seeds(benchmark::State& state) {
  GbaSearchSettings s = Query(GbaGame::RubySapphire, 63, 1000000);
  s.way = GbaSearchWay::Forward;
  Run(state, s);
}

}  // namespace

BENCHMARK(EmeraldBillionFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(RubyEverySeedMillionFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(RubyForward64Seeds)->Unit(benchmark::kMillisecond)->Iterations(1);
