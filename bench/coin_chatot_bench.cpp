// The game checks of a hit: the coin check and the call check over the largest calibration grid
// (121 seconds x 2,001 delays, 20 flips or answers each), with and without flips or answers
// entered, and the Chatot search of 100,000,000 frames with 5 pitches.
#include <benchmark/benchmark.h>

#include "bench/counting_sink.h"
#include "timing/calls.h"
#include "timing/chatot.h"
#include "timing/coin.h"

namespace {

constexpr engine::CalibrationGrid kLargestGrid{{2009, 3, 7, 9, 30, 15}, 30000, 60, 1000};

// Runs a check of the largest grid that writes its lines to `out`, and counts them.
template <class Check>
void TimeGridCheck(benchmark::State& state, const Check& check) {
  size_t lines = 0, bytes = 0;
  for (auto _ : state) {
    bench::CountingSink out;
    check(out);
    lines = out.lines;
    bytes = out.bytes;
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["seeds/s"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Range 0: no flips; 1: 20 flips entered; 2: 100 flips entered.
void BM_CoinCheckLargestGrid(benchmark::State& state) {
  const int entered = static_cast<int>(state.range(0) == 0 ? 0 : state.range(0) == 1 ? 20 : 100);
  const std::string flips = engine::CoinFlips(0x12345678u, entered);
  TimeGridCheck(state, [&](bench::CountingSink& out) { engine::CoinCheck(kLargestGrid, flips, out); });
}
BENCHMARK(BM_CoinCheckLargestGrid)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Range 0: no roamer, no answers; 1: the three roamers, each with a current route, the player's
// previous route and 20 answers entered.
void BM_CallCheckLargestGrid(benchmark::State& state) {
  engine::CallCheckSettings s;
  s.grid = kLargestGrid;
  const std::string answers = engine::CallAnswers(0x12345678u, engine::CallAnswerKinds::kThree, 20);
  if (state.range(0) == 1) {
    s.roamers = {{true, true, true}, {35, 44, 12}, 29};
    s.answers = answers;
  }
  rng::Progress progress;
  TimeGridCheck(state, [&](bench::CountingSink& out) { engine::CallCheck(s, out, progress); });
}
BENCHMARK(BM_CallCheckLargestGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChatotSearch(benchmark::State& state) {
  engine::ChatotSettings s;
  s.seed = 0x12345678u;
  s.frameMax = engine::kChatotFrameMax;
  s.pitches = *engine::ParseChatotPitches("H MH/M L * ML");
  uint64_t matches = 0;
  for (auto _ : state) {
    bench::CountingSink out;
    matches = engine::ChatotCheck(s, out);
    benchmark::DoNotOptimize(out.bytes);
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(s.frameMax + 1) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChatotSearch)->Unit(benchmark::kMillisecond);

}  // namespace
