// The countdown's accuracy on this machine, while a second thread keeps a core busy as a long
// search would.
//
// BM_CountdownPhaseEnds runs real countdowns (3 phases of about 300 ms, 3 beeps 100 ms apart) on
// the steady clock, drawn by a loop that sleeps until its next display frame and then reads the
// state, as a window's frame timer does. For each phase end it records how late the first drawn
// state showing the next phase (or the end) came after the due instant; the counters are the
// median and the worst of those delays in microseconds. Arg 0 wakes every 16 ms only; arg 1 also
// wakes at the next phase end (CountdownState::nextChangeUs), which is what a front end should do.
//
// BM_BeepOnsets renders the beeps of the same schedule the way an audio device pulls them (in
// blocks of 441 frames at 44.1 kHz, stream started 37.5 ms before the countdown), finds each beep
// in the rendered samples as the first sound after silence, and compares it with the exact
// instant the beep is due: the counters are the worst distance in samples (at most half a sample,
// the rounding to the nearest sample) and the number of beeps found against those due.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "bench/median.h"
#include "core/rng.h"
#include "timing/countdown.h"

namespace {

// Steps the RNG until told to stop: the other core's long search.
class BusyCore {
 public:
  BusyCore()
      : thread_([this] {
          uint32_t seed = 1;
          while (!stop_.load(std::memory_order_relaxed))
            for (int i = 0; i < 4096; ++i) seed = rng::PrngNext(seed);
          benchmark::DoNotOptimize(seed);
        }) {}
  ~BusyCore() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

const std::vector<int64_t> kPhases = {300, 310, 290};
constexpr int64_t kFrameUs = 16'000;

void SleepUntilUs(int64_t us) {
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::microseconds(us)));
}

void BM_CountdownPhaseEnds(benchmark::State& state) {
  const bool wakeAtPhaseEnds = state.range(0) == 1;
  engine::SteadyClock clock;
  engine::Countdown countdown(clock);
  countdown.SetPhases(kPhases);
  std::vector<double> lateUs;
  BusyCore busy;
  for (auto _ : state) {
    countdown.Start(3, 100);
    const auto schedule = countdown.Schedule();
    const std::vector<int64_t>& ends = schedule->phaseEndsUs();
    size_t shown = 0;  // the phase the last drawn state showed
    int64_t frame = schedule->startUs();
    for (;;) {
      frame += kFrameUs;
      const std::optional<int64_t> change = countdown.State().nextChangeUs;
      SleepUntilUs(wakeAtPhaseEnds && change ? std::min(frame, *change) : frame);
      const engine::CountdownState s = countdown.State();
      const int64_t now = clock.NowUs();
      const size_t reached = s.finished ? ends.size() : s.phase;
      for (; shown < reached; ++shown) lateUs.push_back(static_cast<double>(now - ends[shown]));
      if (s.finished) break;
      if (now - frame > kFrameUs) frame = now;  // after a missed frame, the next one 16 ms on
    }
    countdown.Stop();
  }
  state.counters["median_late_us"] = Median(lateUs);
  state.counters["worst_late_us"] = *std::max_element(lateUs.begin(), lateUs.end());
  state.counters["phase_ends"] = static_cast<double>(lateUs.size());
}
BENCHMARK(BM_CountdownPhaseEnds)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BeepOnsets(benchmark::State& state) {
  const int rate = 44100;
  const int64_t start = 1'000'000'000;
  const int64_t streamStart = start - 37'500;
  const engine::CountdownSchedule schedule = engine::CountdownSchedule::Make(start, kPhases, 3, 100).value;
  const engine::BeepTrack track(schedule, streamStart, rate);
  const size_t length = static_cast<size_t>((schedule.endUs() - streamStart) * rate / 1'000'000 + rate / 10);
  std::vector<int16_t> stream(length);
  BusyCore busy;
  for (auto _ : state) {
    for (size_t at = 0; at < length; at += 441) {
      const size_t n = std::min<size_t>(441, length - at);
      track.Fill(static_cast<int64_t>(at), std::span<int16_t>(stream).subspan(at, n));
    }
    benchmark::DoNotOptimize(stream.data());
  }
  // The onsets heard: the first non-zero sample after at least 10 ms of silence.
  std::vector<size_t> heard;
  size_t quiet = rate;
  for (size_t i = 0; i < stream.size(); ++i) {
    if (stream[i] == 0) {
      ++quiet;
      continue;
    }
    if (quiet >= static_cast<size_t>(rate / 100)) heard.push_back(i);
    quiet = 0;
  }
  double worst = 0;
  const std::vector<int64_t>& due = schedule.beepsUs();
  for (size_t i = 0; i < std::min(heard.size(), due.size()); ++i) {
    const double exact = static_cast<double>(due[i] - streamStart) * rate / 1e6;
    worst = std::max(worst, std::fabs(static_cast<double>(heard[i]) - exact));
  }
  state.counters["worst_off_samples"] = worst;
  state.counters["beeps_heard"] = static_cast<double>(heard.size());
  state.counters["beeps_due"] = static_cast<double>(due.size());
}
BENCHMARK(BM_BeepOnsets)->Unit(benchmark::kMicrosecond);

}  // namespace
