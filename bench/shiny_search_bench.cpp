// Seed recovery for one shiny PID: two scans of all 65,536 candidates (normal and reversed
// order) against the recovery-table look-ups; the formatting of the open walk on one thread;
// and the walks with every filter open, to memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/search_run.h"
#include "searches/shiny_search.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace {

constexpr uint32_t kTsv = 34132 ^ 20589;

// The PIDs of the first high halves of the walk, in walk order.
std::vector<uint32_t> WalkPids() {
  std::vector<uint32_t> pids;
  for (uint32_t h = 1; h <= 512; ++h)
    for (uint32_t k = 0; k < 7; ++k) pids.push_back((h << 16) | (h ^ kTsv ^ k));
  return pids;
}

// The seeds of call 2 of both orders, as a literal scan finds them.
std::vector<uint32_t> LiteralScan(uint32_t pid) {
  std::vector<uint32_t> seeds;
  const uint32_t high = pid >> 16, low = pid & 0xFFFF;
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t s2 = (high << 16) | c;
    if ((rng::PrngPrev(s2) >> 16) == low) seeds.push_back(s2);
  }
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t s2 = (low << 16) | c;
    if ((rng::PrngPrev(s2) >> 16) == high) seeds.push_back(s2);
  }
  return seeds;
}

std::vector<uint32_t> TableScan(const rng::RecoveryTable& table, uint32_t pid) {
  std::vector<uint32_t> seeds;
  const uint32_t high = pid >> 16, low = pid & 0xFFFF;
  const rng::LcgStep prev = rng::Jump(-1);
  for (const uint16_t c : table.Find(high, prev, low)) seeds.push_back((high << 16) | c);
  for (const uint16_t c : table.Find(low, prev, high)) seeds.push_back((low << 16) | c);
  return seeds;
}

void BM_OnePidLiteralTwoPassScan(benchmark::State& state) {
  const std::vector<uint32_t> pids = WalkPids();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LiteralScan(pids[i]));
    i = (i + 1) % pids.size();
  }
}
BENCHMARK(BM_OnePidLiteralTwoPassScan);

void BM_OnePidTableLookUps(benchmark::State& state) {
  const std::vector<uint32_t> pids = WalkPids();
  const rng::RecoveryTable& table = rng::TableFor(rng::Jump(-1));
  for (const uint32_t pid : pids)  // the same seeds in the same order, or the figures mean nothing
    if (TableScan(table, pid) != LiteralScan(pid)) state.SkipWithError("table look-ups differ from the scan");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TableScan(table, pids[i]));
    i = (i + 1) % pids.size();
  }
}
BENCHMARK(BM_OnePidTableLookUps);

struct CountingOut : rng::OutputFile {
  uint64_t bytes = 0;
  bool Write(const char*, size_t size) override {
    bytes += size;
    return true;
  }
  bool Flush() override { return true; }
  bool Close() override { return true; }
};
using bench::NoLines;

rng::strShinyFilter OpenFilter() {
  rng::strShinyFilter f;
  f.natureText = f.abilityText = f.hiddenPowerType = "指定無し";
  for (size_t id = 1; id <= 8; ++id) f.patternOn[id] = true;
  return f;
}

// High halves 1..range(0) of the open search on its two threads, every line formatted and handed
// to an output that keeps nothing; bytes/s is the output rate, in wall-clock time.
void BM_ShinyWalkOpenToMemory(benchmark::State& state) {
  const rng::strShinyFilter f = OpenFilter();
  const uint32_t last = static_cast<uint32_t>(state.range(0));
  uint64_t bytes = 0;
  for (auto _ : state) {
    CountingOut out;
    NoLines memo;
    rng::Progress progress;
    engine::ShinyWalk(34132, 20589, f, out, memo, progress, 1, last);
    bytes += out.bytes;
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["PIDs"] = benchmark::Counter(static_cast<double>(last) * 7 * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShinyWalkOpenToMemory)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();

// The per-PID steps of the whole open walk on one thread, every line formatted into the context
// and dropped: the formatting cost without the threads and the output.
void BM_OpenPidsOneThread(benchmark::State& state) {
  const rng::strShinyFilter f = OpenFilter();
  engine::ShinySearchContext ctx(f);
  uint64_t bytes = 0;
  for (auto _ : state) {
    for (uint32_t h = 1; h <= 0xFFFF; ++h) {
      for (uint32_t k = 0; k < 7; ++k) {
        ctx.SetPid(h, h ^ kTsv ^ k);
        ctx.ShinyPidFilter();
      }
      if (ctx.size() > (size_t{1} << 20)) {
        bytes += ctx.size();
        ctx.Clear();
      }
    }
    bytes += ctx.size();
    ctx.Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_OpenPidsOneThread)->Unit(benchmark::kMillisecond);

void BM_RestrictedWalkOpenToMemory(benchmark::State& state) {
  const rng::strShinyFilter f = OpenFilter();
  uint64_t bytes = 0;
  for (auto _ : state) {
    CountingOut out;
    NoLines memo;
    rng::Progress progress;
    engine::RestrictedWalk(f, out, memo, progress);
    bytes += out.bytes;
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RestrictedWalkOpenToMemory)->Unit(benchmark::kMillisecond);

}  // namespace
