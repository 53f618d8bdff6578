// The countdown's accuracy in the window (offscreen platform), with and without a long run keeping
// the window's worker thread busy as a search would.
//
// Each iteration runs one countdown of 3 phases (300, 310 and 290 ms; 3 beeps 100 ms apart) on the
// steady clock in a real TForm1. Phase ends: for each one, how long after its due instant the
// display first showed the next phase (or the end), taken when the window has just set the
// texts; the counters are the median and the worst in microseconds. Beeps: meanwhile a timer of
// the GUI thread pulls the beep stream every 20 ms, as an audio device that feeds from the event
// loop does, with frame 0 heard 37.5 ms before the press of Start; each beep is found in the
// pulled samples as the first sound after silence and compared with its due sample (the counters
// are the worst distance in samples and the beeps found against those due).
//
// Arg 0: the window idle otherwise. Arg 1: a long run steps the RNG on the worker thread and
// reports progress, for the whole countdown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

#include "app/window/beeper.h"
#include "bench/median.h"
#include "app/window/countdown_view.h"
#include "app/window/main_window.h"
#include "bench/window_bench_main.h"
#include "core/rng.h"

namespace {

void BM_WindowCountdown(benchmark::State& state) {
  const bool busy = state.range(0) == 1;
  engine::SteadyClock clock;
  app::TForm1 w;
  w.show();
  QApplication::processEvents();
  std::vector<double> lateUs;
  double worstBeep = 0;
  int64_t found = 0, due = 0;
  for (auto _ : state) {
    if (busy) {
      w.RunLong([](app::Context& ctx) {
        uint32_t seed = 1;
        uint64_t done = 0;
        while (!ctx.form.StopRequested()) {
          for (int i = 0; i < 1 << 16; ++i) seed = rng::PrngNext(seed);
          ctx.form.ReportProgress(++done % 1000, 1000);
        }
        benchmark::DoNotOptimize(seed);
      });
    }
    app::CountdownView& view = *w.countdownView();
    size_t shown = 0;  // the phase last shown; phaseCount once finished
    std::vector<int64_t> ends;
    QEventLoop loop;
    auto drawn = QObject::connect(&view, &app::CountdownView::drawn, [&] {
      const int64_t now = clock.NowUs();
      const engine::CountdownState s = view.countdown().State();
      const size_t phase = s.finished ? s.phaseCount : s.phase;
      if (!ends.empty() && phase > shown) {
        for (size_t k = shown; k < phase; ++k) lateUs.push_back(static_cast<double>(now - ends[k]));
        shown = phase;
      }
      if (s.finished) loop.quit();
    });
    w.StartCountdown({.phasesMs = {300, 310, 290}, .beeps = 3, .intervalMs = 100, .sound = false});
    const auto schedule = view.countdown().Schedule();
    ends = schedule->phaseEndsUs();

    // The stream, pulled every 20 ms from the event loop.
    constexpr int kRate = 48000;
    const int64_t streamStart = schedule->startUs() - 37'500;
    app::BeepSource source(kRate, 2);
    source.SetStreamStart(streamStart);
    source.SetSchedule(schedule);
    std::vector<int16_t> mono;
    QTimer pull;
    pull.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pull, &QTimer::timeout, [&] {
      std::vector<int16_t> buffer(2 * 960);
      source.read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size() * 2));
      for (size_t i = 0; i < buffer.size(); i += 2) mono.push_back(buffer[i]);
    });
    pull.start(20);
    loop.exec();
    // The stream goes on until the last beep has been pulled whole.
    while (static_cast<int64_t>(mono.size()) < engine::SampleAt(schedule->endUs() + 100'000, streamStart, kRate))
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pull.stop();
    QObject::disconnect(drawn);
    if (busy) {
      w.RequestStop();
      while (w.Running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::vector<int64_t> onsets;
    size_t silent = kRate;
    for (size_t i = 0; i < mono.size(); ++i) {
      if (mono[i] != 0 && silent >= kRate / 100) onsets.push_back(static_cast<int64_t>(i));
      silent = mono[i] == 0 ? silent + 1 : 0;
    }
    for (size_t k = 0; k < schedule->beepsUs().size(); ++k) {
      ++due;
      if (k >= onsets.size()) continue;
      ++found;
      const int64_t want = engine::SampleAt(schedule->beepsUs()[k], streamStart, kRate);
      worstBeep = std::max(worstBeep, static_cast<double>(std::llabs(onsets[k] - want)));
    }
  }
  state.counters["phase_end_median_us"] = Median(lateUs);
  state.counters["phase_end_worst_us"] = lateUs.empty() ? 0 : *std::max_element(lateUs.begin(), lateUs.end());
  state.counters["phase_ends"] = static_cast<double>(lateUs.size());
  state.counters["beep_worst_samples"] = worstBeep;
  state.counters["beeps_found"] = static_cast<double>(found);
  state.counters["beeps_due"] = static_cast<double>(due);
}
BENCHMARK(BM_WindowCountdown)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
