// Calls from a worker thread into the GUI thread: the call runs on the GUI thread while the worker
// waits for it, and what it returns or throws comes back to the worker.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace app {

// Thrown in the worker when the window goes away while the worker waits for it (or calls it
// afterwards): the handler unwinds and the worker ends.
class WindowClosed : public std::runtime_error {
 public:
  WindowClosed() : std::runtime_error("the window was closed") {}
};

class GuiCaller {
 public:
  explicit GuiCaller(QObject* receiver) : receiver_(receiver), shared_(std::make_shared<Shared>()) {}

  // Worker thread: runs f on the receiver's thread and waits until it has run. Rethrows what f
  // threw; throws WindowClosed once Abandon() has been called.
  template <class F>
  std::invoke_result_t<F&> Call(F&& f) {
    using R = std::invoke_result_t<F&>;
    struct Slot {
      bool done = false;
      std::exception_ptr error;
      std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
    };
    auto slot = std::make_shared<Slot>();
    const std::shared_ptr<Shared> shared = shared_;
    {
      const std::lock_guard<std::mutex> lock(shared->m);
      if (shared->abandoned) throw WindowClosed();
    }
    QMetaObject::invokeMethod(
        receiver_,
        [slot, shared, &f] {
          {
            // Abandon() runs on this same thread, so a call that is still queued when the
            // window goes away never touches the worker's (unwound) arguments.
            const std::lock_guard<std::mutex> lock(shared->m);
            if (shared->abandoned) return;
          }
          try {
            if constexpr (std::is_void_v<R>) f();
            else slot->value.emplace(f());
          } catch (...) {
            slot->error = std::current_exception();
          }
          {
            const std::lock_guard<std::mutex> lock(shared->m);
            slot->done = true;
          }
          shared->cv.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(shared->m);
    shared->cv.wait(lock, [&] { return slot->done || shared->abandoned; });
    if (!slot->done) throw WindowClosed();
    lock.unlock();
    if (slot->error) std::rethrow_exception(slot->error);
    if constexpr (!std::is_void_v<R>) return std::move(*slot->value);
  }

  // Worker thread: has f run on the receiver's thread without waiting for it. Calls made from one
  // thread run in the order they were made, with Call's among them. f must not throw; it is
  // dropped once Abandon() has been called.
  template <class F>
  void Post(F f) {
    QMetaObject::invokeMethod(
        receiver_,
        [shared = shared_, f = std::move(f)]() mutable {
          {
            const std::lock_guard<std::mutex> lock(shared->m);
            if (shared->abandoned) return;
          }
          f();
        },
        Qt::QueuedConnection);
  }

  // GUI thread: releases every worker that waits for a call; later calls throw WindowClosed.
  void Abandon() {
    {
      const std::lock_guard<std::mutex> lock(shared_->m);
      shared_->abandoned = true;
    }
    shared_->cv.notify_all();
  }

 private:
  struct Shared {
    std::mutex m;
    std::condition_variable cv;
    bool abandoned = false;
  };
  QObject* receiver_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace app
