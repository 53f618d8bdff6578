// The start-up seed searches timed with their file and memo thrown away.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bench/null_folder.h"
#include "core/sink.h"

namespace bench {

struct NoLines : rng::LineSink {
  void Line(std::string_view) override {}
};

// Times `run(folder, memo, progress)`, which returns the rows found; the rows are the counter, and
// where the way was left to Auto, `autoTakes` (the way it took) is the label.
template <class Run>
void TimeSearch(benchmark::State& state, std::optional<int> autoTakes, Run&& run) {
  uint32_t rows = 0;
  for (auto _ : state) {
    NullFolder folder;
    NoLines memo;
    rng::Progress progress;
    rows = run(folder, memo, progress);
  }
  state.counters["rows"] = rows;
  if (autoTakes) state.SetLabel("auto takes " + std::to_string(*autoTakes) + " (1 forward, 2 from IVs, 3 from PIDs)");
}

}  // namespace bench
