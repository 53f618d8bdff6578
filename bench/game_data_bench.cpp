// The game tables: their reading on first use (one run each: it happens once a process), the places of
// a game and kind, and the resolution of a table under conditions.
#include <benchmark/benchmark.h>

#include "creatures/game_data.h"

namespace {

using engine::GameVersion;
using engine::TableKind;

// Registered first, so they are the process's first use of the tables: the species (with the
// abilities and static encounters), then one version's places.
void BM_FirstUseSpecies(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindSpecies(1));
}
BENCHMARK(BM_FirstUseSpecies)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_FirstUsePlatinum(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindPlace(GameVersion::Platinum, 0));
}
BENCHMARK(BM_FirstUsePlatinum)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_Places(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Places(GameVersion::Platinum, TableKind::Grass));
}
BENCHMARK(BM_Places);

void BM_ResolvedTable(benchmark::State& state) {
  const int place = engine::Places(GameVersion::Platinum, TableKind::Grass).front()->id;
  const engine::Conditions conditions{.time = engine::TimeOfDay::Night, .swarm = true, .radar = true,
                                      .secondSlot = engine::SecondSlot::FireRed};
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::ResolvedTable(GameVersion::Platinum, place, TableKind::Grass, conditions));
}
BENCHMARK(BM_ResolvedTable);

}  // namespace
