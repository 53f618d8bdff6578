// The Form a long run's worker sees (TForm1::WorkerForm); TForm1::RunLong makes one for each run.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPlainTextEdit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/form.h"
#include "app/window/main_window.h"
#include "app/window/main_window_parts.h"

namespace app {

// The Form a long run's worker sees: every call is carried out by the window on the GUI thread,
// as part of the running event; stop and progress go through atomics. The first kLinesOneByOne
// memo lines of a run, and a line that comes kMemoBatch or more after the run's last one, are
// shown alone, each before the worker goes on: the start of a run and a run that writes now and
// then (the searches' progress) have each line shown as it comes, and Stop pressed at such a line
// stops there. The other lines (the largest calibration grid writes 242,121 in a tenth of a second) are
// gathered and handed to the GUI thread a batch at a time without waiting for it, every
// kMemoBatch of the worker's time or kMemoBatchLines lines, whichever comes first (the runs ask
// for Stop every few milliseconds). So the worker goes on at its own speed, and the GUI thread
// takes its other events (the countdown, Stop) between the batches, each of which costs it about a
// millisecond: a memo grown large is a LargeMemoView. Every other call hands the batch over first
// and waits for the GUI thread, which takes the calls in the order they were made, so nothing is
// seen out of order and the run's end comes after its last line. When kMostLinesPosted lines are
// handed over and not yet shown, the worker waits for the GUI thread to catch up. The searches
// call from several threads: the batch has a lock of its own, and an ask for Stop never waits for
// it.
class TForm1::WorkerForm : public Form {
 public:
  explicit WorkerForm(TForm1& w) : w_(w) {}

  std::string Text(std::string_view c) const override {
    return OnGui([&] { return w_.Text(c); });
  }
  void SetText(std::string_view c, std::string_view t) override {
    OnGui([&] { w_.SetText(c, t); });
  }
  bool Checked(std::string_view c) const override {
    return OnGui([&] { return w_.Checked(c); });
  }
  void SetChecked(std::string_view c, bool v) override {
    OnGui([&] { w_.SetChecked(c, v); });
  }
  int ItemIndex(std::string_view c) const override {
    return OnGui([&] { return w_.ItemIndex(c); });
  }
  void SetItemIndex(std::string_view c, int i) override {
    OnGui([&] { w_.SetItemIndex(c, i); });
  }
  void MemoAppend(std::string_view m, std::string_view line) override {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    // A name that is no memo goes the waiting way, which brings its error back to the run. (The
    // controls are all made before any run: reading them from here is safe.)
    if (!qobject_cast<QPlainTextEdit*>(w_.control(m))) {
      OnGui([&] { w_.MemoAppend(m, line); });
      return;
    }
    if (batchLines_ > 0 && batchMemo_ != m) PostBatch();
    const auto now = std::chrono::steady_clock::now();
    const bool alone = linesSeen_++ < kLinesOneByOne || now - lastLineAt_ >= kMemoBatch;
    lastLineAt_ = now;
    if (alone) {
      OnGui([&] { w_.MemoAppend(m, line); });
      lastLineAt_ = std::chrono::steady_clock::now();  // the gap is the worker's own time
      return;
    }
    if (batchLines_ == 0) batchMemo_ = m;
    if (batchLines_++ > 0) batch_ += '\n';
    batch_ += QByteArrayView(line.data(), static_cast<qsizetype>(line.size()));
    if (batchLines_ >= kMemoBatchLines || now - postedAt_ >= kMemoBatch) PostBatch();
  }
  void MemoClear(std::string_view m) override {
    OnGui([&] { w_.MemoClear(m); });
  }
  void CopyMemoToClipboard(std::string_view m) override {
    OnGui([&] { w_.CopyMemoToClipboard(m); });
  }
  void Information(std::string_view message) override {
    OnGui([&] { w_.Information(message); });
  }
  bool Confirm(std::string_view message) override {
    return OnGui([&] { return w_.Confirm(message); });
  }
  void ErrorBox(std::string_view message) override {
    OnGui([&] { w_.ErrorBox(message); });
  }
  void OpenFile(std::string_view path) override {
    OnGui([&] { w_.OpenFile(path); });
  }
  bool StopRequested() const override {
    PostBatchWhenDueUnlessBusy();
    return w_.stop_.load();
  }
  void ReportProgress(uint64_t done, uint64_t total) override {
    PostBatchWhenDueUnlessBusy();
    w_.ReportProgress(done, total);
  }

  // Hands the lines gathered so far to the GUI thread (the run's end calls it).
  void PostBatch() const {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    if (batchLines_ == 0) return;
    w_.memoLinesPosted_ += batchLines_;
    // The batch's bytes go over as they are; the call goes to the window and dies with it.
    const qsizetype size = batch_.size();
    w_.gui_.Post([w = &w_, memo = batchMemo_, text = std::move(batch_), lines = batchLines_] {
      w->AppendMemoLines(memo, text);
      w->memoLinesPosted_ -= lines;
    });
    batch_ = QByteArray();
    batch_.reserve(size);  // the next batch is about as large
    batchLines_ = 0;
    postedAt_ = std::chrono::steady_clock::now();
    if (w_.memoLinesPosted_ > kMostLinesPosted) OnGui([] {});  // the GUI thread catches up
  }

 private:
  static constexpr size_t kLinesOneByOne = 100;
  static constexpr std::chrono::milliseconds kMemoBatch{25};
  static constexpr size_t kMemoBatchLines = 16384;
  static constexpr size_t kMostLinesPosted = 4 * kMemoBatchLines;

  void PostBatchWhenDue() const {
    if (batchLines_ >= kMemoBatchLines ||
        (batchLines_ > 0 && std::chrono::steady_clock::now() - postedAt_ >= kMemoBatch))
      PostBatch();
  }
  void PostBatchWhenDueUnlessBusy() const {
    const std::unique_lock<std::recursive_mutex> lock(batchLock_, std::try_to_lock);
    if (lock.owns_lock()) PostBatchWhenDue();
  }

  // Runs f on the GUI thread as part of the running event, after the gathered memo lines, and
  // waits for it.
  template <class F>
  std::invoke_result_t<F&> OnGui(F f) const {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    PostBatch();
    struct Shown {  // the next batch is due kMemoBatch after this call, whatever it threw
      const WorkerForm& form;
      ~Shown() { form.postedAt_ = std::chrono::steady_clock::now(); }
    };
    const Shown shown{*this};
    return w_.gui_.Call([this, &f] {
      const DepthGuard inside(w_.handlerDepth_);
      return f();
    });
  }

  TForm1& w_;
  mutable std::string batchMemo_;  // the memo of the lines waiting
  mutable QByteArray batch_;       // the lines waiting, joined by '\n'
  mutable size_t batchLines_ = 0;
  mutable std::recursive_mutex batchLock_;
  mutable std::chrono::steady_clock::time_point postedAt_ = std::chrono::steady_clock::now();
  size_t linesSeen_ = 0;
  std::chrono::steady_clock::time_point lastLineAt_{};  // the run's last memo line (its first: long ago)
};

}  // namespace app
