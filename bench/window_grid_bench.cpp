// The largest calibration grid (±60 seconds × ±1000 delays around 2009/03/07 09:30:15, delay
// 1000: 242,121 memo lines) run in a shown TForm1 (offscreen platform), as the player runs it:
// the seed tab in front, its fields set, its button clicked.
//
// The time of an iteration is the run's wall time from the click to its end (the inputs enabled
// again, every line in the seed memo). Meanwhile a 1-ms timer of the GUI thread measures the
// largest gap between its ticks: stall_worst_ms is the longest the GUI thread was kept from its
// events (the countdown, Stop) during the runs. memo_lines counts the memo's lines after the last
// run, to see that all of them arrived.
//
// Arg 0: calibrate (CalibrateButton). Arg 1: coin check (CoinCheckButton, flips THTTHHTTTTHTTHHTHHHT).
// bench/calibrate.sh times the command line on the same grid for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "app/window/main_window.h"
#include "bench/window_bench_main.h"

namespace {

void BM_WindowGrid(benchmark::State& state) {
  const bool coins = state.range(0) == 1;
  app::TForm1 w;
  w.boxSeam = [](std::string_view, std::string_view) { return true; };
  // The seed tab in front: the memo is drawn as the lines arrive.
  qobject_cast<QTabWidget*>(w.control("page"))->setCurrentWidget(w.control("seed"));
  w.show();
  QApplication::processEvents();
  const std::pair<const char*, const char*> fields[] = {
      {"CalYear", "2009"},      {"CalMonth", "3"},          {"CalDay", "7"},
      {"CalHour", "9"},         {"CalMinute", "30"},        {"CalSecond", "15"},
      {"CalDelay", "1000"},     {"CalSecondRange", "60"},   {"CalDelayRange", "1000"},
      {"CalFoundSeed", "0xFF98E459"}, {"CalFrameMax", "100"}, {"CalFlips", "THTTHHTTTTHTTHHTHHHT"}};
  for (const auto& [name, text] : fields) w.SetText(name, text);
  auto* button = qobject_cast<QPushButton*>(w.control(coins ? "CoinCheckButton" : "CalibrateButton"));

  qint64 worstGapNs = 0;
  QElapsedTimer sinceTick;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    worstGapNs = std::max(worstGapNs, sinceTick.nsecsElapsed());
    sinceTick.restart();
  });
  for (auto _ : state) {
    QEventLoop loop;
    auto finished = QObject::connect(&w, &app::TForm1::runFinished, &loop, &QEventLoop::quit);
    QElapsedTimer run;
    run.start();
    sinceTick.start();
    ticks.start(1);
    button->click();  // the handler's start (the memo cleared) runs on the GUI thread: part of the run
    if (w.Running()) loop.exec();
    const double seconds = static_cast<double>(run.nsecsElapsed()) / 1e9;
    ticks.stop();
    QObject::disconnect(finished);
    state.SetIterationTime(seconds);
  }
  const std::string memo = w.Text("SeedMemo");
  state.counters["memo_lines"] = memo.empty() ? 0 : static_cast<double>(std::count(memo.begin(), memo.end(), '\n') + 1);
  state.counters["stall_worst_ms"] = static_cast<double>(worstGapNs) / 1e6;
}
BENCHMARK(BM_WindowGrid)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
