// The GBA search of a start-up seed and frame, engine only: Emerald's seed 0 over frames
// 0..1,000,000,000 and Ruby/Sapphire's every seed over frames 0..1,000,000, every IV 30..31,
// from the IVs (the way Auto takes); the forward walk of the same Ruby/Sapphire query over the
// first 64 seeds shows what walking back saves. FireRed/LeafGreen いわくだき, method 4, every seed,
// frames 0..100,000 with every IV 20..31 (wide), 22..31 and 25..31 (narrower), by each way: more
// rows than the cap, which the forward walk reaches after some 360, 1,100 and 9,000 seeds.
#include <benchmark/benchmark.h>

#include "searches/gba_search.h"

namespace {

using engine::GbaFrame;
using engine::GbaGame;
using engine::GbaKind;
using engine::GbaMethod;
using engine::GbaSearchSettings;
using engine::GbaSearchWay;

GbaSearchSettings Query(GbaGame game, uint32_t seedMax, uint32_t frameMax, uint8_t ivMin = 30,
                        GbaKind kind = GbaKind::Grass, GbaMethod method = GbaMethod::One) {
  GbaSearchSettings s;
  s.gen = {.game = game, .kind = kind, .method = method, .levelMin = 5, .levelMax = 8};
  s.seedMax = seedMax;
  s.frameMax = frameMax;
  s.ivMin = {ivMin, ivMin, ivMin, ivMin, ivMin, ivMin};
  s.passes = [ivMin](const GbaFrame& f) {
    for (int k = 0; k < 6; ++k)
      if (((f.ivWord >> (5 * k)) & 31) < ivMin) return false;
    return true;
  };
  return s;
}

GbaSearchSettings RockSmash(uint8_t ivMin, GbaSearchWay way) {
  GbaSearchSettings s = Query(GbaGame::FireRedLeafGreen, 65535, 100000, ivMin, GbaKind::RockSmash, GbaMethod::Four);
  s.way = way;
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

void RockSmashWay(benchmark::State& state) {
  Run(state, RockSmash(static_cast<uint8_t>(state.range(0)), static_cast<GbaSearchWay>(state.range(1))));
}

}  // namespace

// Ranges: the least IV, the way (0 Auto, 1 Forward, 2 from the IVs); at 25..31 the forward walk
// goes through some 900 million frames (about a minute) and is left out.
BENCHMARK(RockSmashWay)
    ->ArgNames({"iv_min", "way"})
    ->ArgsProduct({{20, 22}, {0, 1, 2}})
    ->Args({25, 0})
    ->Args({25, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(EmeraldBillionFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(RubyEverySeedMillionFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(RubyForward64Seeds)->Unit(benchmark::kMillisecond)->Iterations(1);
