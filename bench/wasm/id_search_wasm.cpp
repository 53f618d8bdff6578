// The ID search compiled to WebAssembly as the page compiles it (SIMD128, one thread) and run
// under Node: the default search (a year, delays 5000..6000, one ID) and every delay of a year,
// with the seeds per second. Built and run by bench/id_search_wasm.sh.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "bench/id_search_query.h"
#include "searches/id_search.h"

namespace {

struct NoLines : rng::LineSink {
  size_t lines = 0;
  void Line(std::string_view) override { ++lines; }
};

void Run(const char* name, int32_t delayMin, int32_t delayMax) {
  const engine::IdSearchSettings s = bench::OneId(delayMin, delayMax);
  NoLines out;
  rng::Progress progress;
  const auto start = std::chrono::steady_clock::now();
  engine::RunIdSearch(s, out, progress);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double seeds = 256.0 * 24 * (delayMax - delayMin + 1);
  std::printf("%s: %.3f s, %zu rows, %.1f million seeds/s (%s)\n", name, seconds, out.lines, seeds / seconds / 1e6,
              std::string(engine::IdSearchVectorUnit()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Run("default (delays 5000..6000)", 5000, 6000);
  if (argc > 1 && std::string_view(argv[1]) == "all") Run("every delay (0..65535)", 0, 65535);
}
