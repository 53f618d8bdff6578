// Rows per second of the IV list writer with the files thrown away: the cost of generating and
// formatting alone, apart from the disk. Wall-clock time: the rows are formatted on two threads.
#include <benchmark/benchmark.h>

#include "bench/null_folder.h"
#include "creatures/iv_list.h"

namespace {

using NullFolder = bench::NullFolder;

engine::ListSettings Settings(int32_t count) {
  engine::ListSettings s;
  s.count = count;
  s.filter.natureText = "ようき";
  s.filter.abilityText = "指定無し";
  s.filter.gender = 255;
  s.filter.hiddenPowerType = "指定無し";
  return s;
}

template <int Kind>
void BM_List(benchmark::State& state) {
  const int32_t rows = 1000000;
  const engine::ListSettings settings = Settings(rows);
  rng::Progress progress;
  NullFolder folder;
  // One writer for every pass, as one click uses one for all its lists: its buffers are set up
  // once.
  engine::IvListWriter writer(settings, folder, progress, rows);
  for (auto _ : state) {
    if constexpr (Kind == 0) writer.WriteSyncLists(0x12345678u, 13);
    if constexpr (Kind == 1) writer.WriteNoSyncList(0x12345678u);
    if constexpr (Kind == 2) writer.WritePlainList(0x12345678u, engine::PlainMode::Uncorrected);
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetBytesProcessed(static_cast<int64_t>(folder.bytes));
}
BENCHMARK(BM_List<0>)->Name("SyncList")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_List<1>)->Name("NoSyncList")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_List<2>)->Name("UncorrectedList")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
