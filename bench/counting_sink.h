// A memo that only counts what it is given, for the benchmarks of engines that write lines.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "core/sink.h"

namespace bench {

struct CountingSink : rng::LineSink {
  size_t lines = 0, bytes = 0;
  void Line(std::string_view l) override {
    benchmark::DoNotOptimize(l.data());
    ++lines;
    bytes += l.size();
  }
};

}  // namespace bench
