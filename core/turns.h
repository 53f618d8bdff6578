// Turns for threads that do stretches of work side by side but must hand out their results in
// stretch order: stretch n's thread waits for turn n, hands out, and passes the turn on, or ends
// the run for everyone. A thread that fails gives up the run with its exception, which the
// caller rethrows after joining.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>

namespace rng {

class Turns {
 public:
  // Waits until stretch n may hand out; false when the run has ended.
  bool WaitFor(uint64_t n) {
    for (uint64_t t = turn_.load(std::memory_order_acquire); t != n; t = turn_.load(std::memory_order_acquire)) {
      if (t == kOver) return false;
      turn_.wait(t, std::memory_order_acquire);
    }
    return true;
  }
  // Stretch n has handed out: the next one's turn, or the end. An end that another thread has
  // set meanwhile (it failed) stays: overwriting it would leave this thread waiting for a turn
  // that nobody takes.
  void Pass(uint64_t n, bool goOn) {
    uint64_t expected = n;
    turn_.compare_exchange_strong(expected, goOn ? n + 1 : kOver, std::memory_order_release,
                                  std::memory_order_relaxed);
    turn_.notify_all();
  }
  void Abandon(std::exception_ptr error) {
    {
      std::lock_guard<std::mutex> lock(errorMutex_);
      if (!error_) error_ = std::move(error);
    }
    turn_.store(kOver, std::memory_order_release);
    turn_.notify_all();
  }
  // After the threads have joined: whether the run ended before its last stretch.
  bool Over() const { return turn_.load(std::memory_order_acquire) == kOver; }
  // After the threads have joined: rethrows a failure.
  void Rethrow() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  static constexpr uint64_t kOver = ~uint64_t{0};
  std::atomic<uint64_t> turn_{0};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

}  // namespace rng
