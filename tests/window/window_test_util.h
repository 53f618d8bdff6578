// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "app/window/main_window.h"

namespace app {

// Processes events until pred holds or the time is up; returns pred.
inline bool WaitFor(const std::function<bool()>& pred, int ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!pred()) {
    if (timer.elapsed() > ms) return false;
    QTest::qWait(2);
  }
  return true;
}

// Records the boxes instead of showing them: "kind:message", and on which thread they came.
struct Boxes {
  std::vector<std::string> texts;
  bool allOnGuiThread = true;
  bool confirmAnswer = true;
  void Attach(TForm1& w) {
    w.boxSeam = [this](std::string_view kind, std::string_view message) {
      texts.push_back(std::string(kind) + ":" + std::string(message));
      allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread();
      return confirmAnswer;
    };
  }
};

}  // namespace app
