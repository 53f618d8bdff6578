// The window: every control of the control table as a Qt widget, every event wired to its
// handler, the Form the handlers work through, and the runner that keeps long runs off the GUI
// thread.
//
// main_window.cpp holds the Form the handlers work through, with the memos and the drops;
// main_window_widgets.cpp builds, retranslates and wires the widgets; main_window_long_runs.cpp
// runs a long run's body on its worker thread, through the Form of main_window_worker.h.
#pragma once

#include <QByteArrayList>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/events.h"
#include "app/form.h"
#include "app/window/gui_call.h"
#include "core/lang.h"
#include "timing/countdown.h"

class QCloseEvent;
class QComboBox;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace app {

class CountdownView;
class KeptFields;
class LargeMemoView;

class TForm1 : public QWidget, public Form {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  // Stops a long run that is still going and waits for its worker.
  ~TForm1() override;

  AppState& state() { return state_; }
  // The widget of a control of the table, or nullptr.
  QWidget* control(std::string_view name) const;

  // --- Form (GUI thread) ---
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override;
  void SetItems(std::string_view control, std::span<const std::string> items) override;
  void MemoAppend(std::string_view memo, std::string_view line) override;
  void MemoClear(std::string_view memo) override;
  void CopyMemoToClipboard(std::string_view memo) override;
  void Information(std::string_view message) override;
  bool Confirm(std::string_view message) override;
  void ErrorBox(std::string_view message) override;
  void OpenFile(std::string_view path) override;
  bool StopRequested() const override { return stop_.load(); }
  void ReportProgress(uint64_t done, uint64_t total) override;
  // The timer tab's countdown (CountdownView). It goes on during long runs, and its button stays
  // usable then: a run can be started and stopped while a search works on the worker thread.
  void StartCountdown(const CountdownRequest& run) override;
  void SetCountdownPhases(std::span<const int64_t> phasesMs) override;
  void StopCountdown() override;
  bool CountdownRunning() const override;
  CountdownView* countdownView() const { return countdown_; }
  // The timer tab's fields kept in the settings store.
  KeptFields* keptFields() const { return kept_; }

  // --- Memos ---
  // A memo is a QPlainTextEdit (control(memo)) while its text is small. An append that takes it
  // past kSmallMemoLimit characters moves its lines to a LargeMemoView in the same place, which
  // shows them from then on; clearing the memo brings the (empty) QPlainTextEdit back. The Form's
  // memo calls work on whichever shows the memo, and its text is the same either way.
  static constexpr qsizetype kSmallMemoLimit = 1 << 16;
  // The view that shows the memo's lines while it is large; nullptr while it is small.
  LargeMemoView* largeMemo(std::string_view memo) const;

  // --- Long runs ---
  // Runs body as one event on a worker thread. The body sees a Form whose every call is carried
  // out on the GUI thread; while it runs the other inputs are disabled, memo lines show as they
  // are written, a progress bar shows ReportProgress and a Stop button makes StopRequested()
  // true. What escapes the body ends in the error box. Returns false (and runs nothing) while
  // another run is going or when called from inside a handler.
  bool RunLong(std::function<void(Context&)> body);
  bool Running() const { return running_; }
  void RequestStop();
  QProgressBar* progressBar() const { return progress_; }
  QPushButton* stopButton() const { return stopButton_; }

  // --- Language ---
  // Shows every caption, group title, label, button, check box and combo item in `language` at
  // once and keeps the choice in the settings store. What is typed stays; a combo keeps its
  // selected item, and a text that was an item in the old language becomes that item in the new
  // one; memos keep their lines. Refused (false) during a long run.
  bool ChooseLanguage(rng::Language language);
  // The choice on the window's frame: the tab row's corner, "日本語" / "English".
  QComboBox* languageChoice() const { return languageChoice_; }

  // --- Seams for tests ---
  // Replaces the modal boxes (tests record them instead of blocking). kind is "information",
  // "confirm" or "error"; the return value answers a confirmation. Always called on the GUI thread.
  std::function<bool(std::string_view kind, std::string_view message)> boxSeam;
  // Stands in for the handlers of the event table (also for rows whose tool is not built in).
  std::function<void(Context&, const EventSpec&)> handlerSeam;
  // The countdown's clock (the steady clock unless a test puts in its own, which must outlive the
  // window); a running countdown is stopped.
  void UseCountdownClock(const engine::MonotonicClock& clock);
  // Stands in for the handler of dropped files.
  std::function<void(Context&, const std::vector<std::string>&)> dropSeam;

 signals:
  // A long run has ended and the inputs are enabled again.
  void runFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Files dropped anywhere on the window, on any control of any tab, arrive here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class WorkerForm;
  friend class WorkerForm;

  void Build();
  void BuildRunControls();
  void BuildLanguageChoice();
  void Retranslate(rng::Language from);
  void ShowLanguageChosen();
  void Wire();
  template <class T>
  T* Widget(std::string_view name) const;

  // A widget signal of a row of the event table.
  void OnEvent(const EventSpec& row);
  void Invoke(Context& ctx, const EventSpec& row);
  // Runs body as the outermost event on the GUI thread.
  void RunOnGui(const std::function<void(Context&)>& body);
  // An exception of an event that code inside a handler caused; thrown again once the Qt call
  // that fired the event has returned, so it never travels through Qt's own frames.
  void RethrowPending();
  void HandleDrop(const std::vector<std::string>& paths);
  void SetInputsEnabled(bool enabled);
  // Disables each field that the other settings leave unused (app/setting_use.h), enables it again
  // once they use it; between runs only (a run keeps every input disabled).
  void ShowSettingsUsed();
  void ShowProgress();
  void FinishRun();

  std::map<std::string, QWidget*, std::less<>> widgets_;
  AppState state_;
  Dispatcher dispatcher_;
  bool built_ = false;

  int handlerDepth_ = 0;          // GUI thread: > 0 while a handler runs (on it or for the worker)
  // Memo lines written by a handler running on the GUI thread are kept here and appended together
  // when it returns, or before anything reads or clears a memo or a box shows: one append of many
  // lines lays the memo out once instead of once per line. A long run's lines come in batches
  // (WorkerForm).
  bool keepMemoLines_ = false;
  mutable std::string keptMemo_;
  mutable QByteArrayList keptLines_;  // UTF-8
  void ShowKeptMemoLines() const;
  // Shows the information or the error box that make builds (or hands it to boxSeam as kind),
  // after the kept memo lines.
  void ShowNotice(std::string_view kind, std::string_view message,
                  std::unique_ptr<QMessageBox> (*make)(const QString&, QWidget*));
  // Appends lines (UTF-8, joined by '\n') to the memo, kept as MemoAppend keeps them.
  void AppendMemoLines(std::string_view memo, const QByteArray& joined);
  // Appends lines (UTF-8, joined by '\n') to the memo at once, moving it to its large view when
  // they make it large.
  void ShowMemoLines(std::string_view memo, const QByteArray& joined) const;
  mutable std::map<std::string, LargeMemoView*, std::less<>> largeMemos_;
  std::exception_ptr pending_;    // GUI thread

  GuiCaller gui_;
  std::thread worker_;
  bool running_ = false;          // GUI thread
  bool closeAfterRun_ = false;    // GUI thread
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> progressDone_{0}, progressTotal_{0};
  std::atomic<bool> progressPosted_{false};
  // A long run's memo lines handed to the GUI thread and not yet shown (the worker waits for the
  // GUI thread when they are too many).
  std::atomic<size_t> memoLinesPosted_{0};
  QProgressBar* progress_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QComboBox* languageChoice_ = nullptr;

  engine::SteadyClock steadyClock_;
  CountdownView* countdown_ = nullptr;
  KeptFields* kept_ = nullptr;
};

}  // namespace app
