// The one runner of the searches that work through a range in blocks side by side: the range is
// cut into blocks in the order of the rows, the blocks are worked on rng::kWriterThreads threads
// (block n by thread n % threads), and each finished block is handed out in block order, by the
// thread that worked it, once every block before it has been handed out. So the rows reach the
// file and the memo in their final order while the search runs, a stop keeps every row of the
// blocks before the first one not finished, and no more than a block's rows per thread are held.
//
// A block's work asks `BlockStop::Stopped()` often (every few thousand units of work, and before
// its first): a stop asked meanwhile leaves the block unfinished, and the run ends at its turn.
// The calls to the progress (Stopped and Advance) are made one at a time, whichever thread makes
// them.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "core/portable.h"
#include "core/sink.h"
#include "core/turns.h"

namespace engine {

enum class BlocksEnd {
  Done,     // every block was handed out
  Ended,    // a hand-out ended the run (the cap was passed, a write failed)
  Stopped,  // the user asked to stop: the blocks before the first unfinished one were handed out
};

// What a block's work asks while it runs, and what a hand-out reports.
class BlockStop {
 public:
  explicit BlockStop(rng::Progress& progress) : progress_(progress) {}
  // True once the user asked to stop or the run has ended; asks the progress each time.
  bool Stopped() {
    if (stopped_.load(std::memory_order_relaxed) || over_.load(std::memory_order_relaxed)) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    if (progress_.Stopped()) stopped_.store(true, std::memory_order_relaxed);
    return stopped_.load(std::memory_order_relaxed);
  }
  // Whether a stop was seen or the run has ended, without asking the progress.
  bool Seen() const { return stopped_.load(std::memory_order_relaxed) || over_.load(std::memory_order_relaxed); }
  // Whether a stop was asked (not only that the run ended).
  bool StopAsked() const { return stopped_.load(std::memory_order_relaxed); }
  void Advance(uint64_t done, uint64_t total) {
    std::lock_guard<std::mutex> lock(mutex_);
    progress_.Advance(done, total);
  }
  void End() { over_.store(true, std::memory_order_relaxed); }

 private:
  rng::Progress& progress_;
  std::mutex mutex_;
  std::atomic<bool> stopped_{false}, over_{false};
};

// Runs blocks 0..blocks-1, a block begun only while no stop has been seen. work(n, buffer, stop)
// fills `buffer` (one per thread, given back as the thread left it) with block n's rows and
// returns false when it left the block unfinished (a stop); handOut(n, buffer, stop) hands them
// out and returns false to end the run there.
template <class Buffer, class Work, class HandOut>
BlocksEnd RunOrderedBlocks(uint64_t blocks, rng::Progress& progress, Work&& work, HandOut&& handOut) {
  BlockStop stop(progress);
  rng::Turns turns;
  std::atomic<int> end{static_cast<int>(BlocksEnd::Done)};
  const auto worker = [&](uint64_t first, uint64_t step) {
    try {
      Buffer buffer;
      for (uint64_t n = first; n < blocks; n += step) {
        const bool finished = !stop.Seen() && work(n, buffer, stop);
        if (!turns.WaitFor(n)) return;
        bool goOn = false;
        if (!finished) {
          end.store(static_cast<int>(stop.StopAsked() ? BlocksEnd::Stopped : BlocksEnd::Ended));
        } else if (!(goOn = handOut(n, buffer, stop))) {
          end.store(static_cast<int>(BlocksEnd::Ended));
        }
        if (!goOn) stop.End();
        turns.Pass(n, goOn);
        if (!goOn) return;
      }
    } catch (...) {
      stop.End();
      turns.Abandon(std::current_exception());
    }
  };
  if (rng::kWriterThreads == 2 && blocks > 1) {
    std::thread helper(worker, 1, 2);
    worker(0, 2);
    helper.join();
  } else {
    worker(0, 1);
  }
  turns.Rethrow();
  return static_cast<BlocksEnd>(end.load());
}

}  // namespace engine
