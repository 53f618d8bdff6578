// The main of the benchmarks that measure in the window (bench/window_*_bench.cpp): a QApplication
// on the offscreen platform unless one is chosen, with a settings store of the benchmark's own.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's kept fields go to a store of the benchmark's own.
  QTemporaryDir settings;
  qputenv("RNGCALC_SETTINGS", (settings.path() + "/rngcalc.ini").toUtf8());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
