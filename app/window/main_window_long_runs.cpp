// Long runs: a body on a worker thread with the inputs disabled, its progress and its Stop.
#include "app/window/main_window.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <thread>

#include "app/control_table.h"
#include "app/setting_use.h"
#include "app/window/main_window_parts.h"
#include "app/window/main_window_worker.h"

namespace app {

bool TForm1::RunLong(std::function<void(Context&)> body) {
  if (running_ || handlerDepth_ > 0) return false;
  if (worker_.joinable()) worker_.join();
  running_ = true;
  closeAfterRun_ = false;
  stop_ = false;
  progressDone_ = 0;
  progressTotal_ = 0;
  progressPosted_ = false;
  SetInputsEnabled(false);
  progress_->setValue(0);
  progress_->show();
  progress_->raise();
  stopButton_->setEnabled(true);
  stopButton_->show();
  stopButton_->raise();
  worker_ = std::thread([this, body = std::move(body)] {
    WorkerForm form(*this);
    Dispatcher dispatcher(Context{form, state_});
    try {
      dispatcher.Run(body);  // what escapes the body ends in the error box, shown on the GUI thread
      form.PostBatch();
    } catch (...) {
      // The window went away during the run (WindowClosed): nothing is left to show it in.
    }
    QMetaObject::invokeMethod(this, [this] { FinishRun(); }, Qt::QueuedConnection);
  });
  return true;
}

void TForm1::RequestStop() {
  stop_ = true;
  stopButton_->setEnabled(false);
}

void TForm1::ReportProgress(uint64_t done, uint64_t total) {
  progressDone_ = done;
  progressTotal_ = total;
  if (!progressPosted_.exchange(true)) QMetaObject::invokeMethod(this, [this] { ShowProgress(); }, Qt::QueuedConnection);
}

void TForm1::ShowProgress() {
  progressPosted_ = false;  // before reading, so a later report posts again
  const uint64_t total = progressTotal_;
  const uint64_t done = progressDone_;
  if (total == 0) return;
  const auto permille = static_cast<int>(static_cast<unsigned __int128>(std::min(done, total)) * 1000 / total);
  progress_->setValue(permille);
}

void TForm1::FinishRun() {
  if (worker_.joinable()) worker_.join();
  running_ = false;
  stop_ = false;
  progress_->hide();
  stopButton_->hide();
  SetInputsEnabled(true);
  emit runFinished();
  if (closeAfterRun_) close();
}

void TForm1::SetInputsEnabled(bool enabled) {
  for (const ControlSpec& row : ControlTable()) {
    QWidget* w = control(row.name);
    switch (row.kind) {
      case Kind::Edit:
      case Kind::Combo:
      case Kind::Check:
      case Kind::Button: w->setEnabled(enabled || UsableDuringLongRuns(row.name)); break;
      // A memo's large view is read-only at all times.
      case Kind::Memo: qobject_cast<QPlainTextEdit*>(w)->setReadOnly(!enabled); break;
      default: break;
    }
  }
  languageChoice_->setEnabled(enabled);  // the language changes between runs only
  if (enabled) ShowSettingsUsed();
}

void TForm1::ShowSettingsUsed() {
  if (running_) return;
  for (const UseRule& rule : UseRules()) control(rule.control)->setEnabled(rule.used(*this));
}

}  // namespace app
