// What the parts of the window (TForm1) share: main_window.cpp (the Form and its memos, the
// drops), main_window_widgets.cpp (building, retranslating and wiring the widgets),
// main_window_long_runs.cpp (the runner of long runs) and main_window_worker.h (the Form a long
// run's worker sees). Only those include it.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/window/main_window.h"

namespace app {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string U(const QString& s) { return s.toStdString(); }

struct DepthGuard {
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  int& depth;
};

// The controls that stay usable during a long run: the countdown's button.
inline bool UsableDuringLongRuns(std::string_view control) { return control == "TimerStart"; }

template <class T>
T* TForm1::Widget(std::string_view name) const {
  auto it = widgets_.find(name);
  T* w = it == widgets_.end() ? nullptr : qobject_cast<T*>(it->second);
  if (!w) throw std::logic_error("no control of that kind named " + std::string(name));
  return w;
}

}  // namespace app
