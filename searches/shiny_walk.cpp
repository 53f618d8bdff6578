// The shiny walk (ShinyWalk of searches/shiny_search.h): the search context's lines of stretches
// of high halves, formatted on two threads and written in walk order.
#include "searches/shiny_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>

#include "core/portable.h"
#include "core/turns.h"

namespace engine {

namespace {

// The shiny walk's stretches, in high halves: about 850 KB of lines with every filter open,
// written in one call while they are still in the cache of the thread that formatted them.
constexpr uint32_t kStretch = 128;

// The shiny walk on two threads. Stretch n of the walk (kStretch high halves) is formatted by
// thread n % 2 into a context of its own; that thread then waits for its turn, when every
// earlier stretch has been written, and writes the stretch itself while the other thread
// formats the next one. So the bytes reach the file from the cache of the core that formatted
// them, and the polls, progress lines and flushes between the high halves come in walk order.
// A build without threads (rng::kWriterThreads) takes all the turns on the calling thread.
class ShinyWalker {
 public:
  ShinyWalker(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo,
              rng::Progress& progress, uint32_t firstHigh, uint32_t lastHigh)
      : filter_(filter),
        out_(out),
        memo_(memo),
        progress_(progress),
        tsv_(static_cast<uint32_t>(tid ^ sid)),
        firstHigh_(firstHigh),
        lastHigh_(lastHigh),
        total_(lastHigh >= firstHigh ? lastHigh - firstHigh + 1 : 0),
        stretches_(static_cast<uint32_t>((total_ + kStretch - 1) / kStretch)) {}

  WalkEnd Run() {
    if (rng::kWriterThreads == 2 && stretches_ > 1) {
      std::thread helper(&ShinyWalker::Work, this, 1u, 2u);
      Work(0, 2);
      helper.join();
    } else {
      Work(0, 1);
    }
    turns_.Rethrow();
    if (turns_.Over()) return end_;
    if (!out_.Flush()) return WalkEnd::WriteFailed;
    progress_.Advance(total_, total_);
    return WalkEnd::Done;
  }

 private:
  using Ends = std::array<size_t, kStretch>;  // where the lines of each high half end

  // Formats and writes the stretches `thread`, `thread` + `step`, ... until the walk ends: every
  // other one on two threads, all of them on one.
  void Work(uint32_t thread, uint32_t step) {
    try {
      ShinySearchContext ctx(filter_);
      Ends ends;
      for (uint32_t n = thread; n < stretches_; n += step) {
        const uint32_t first = firstHigh_ + n * kStretch;
        const uint32_t last = std::min(lastHigh_, first + (kStretch - 1));
        ctx.Clear();
        for (uint32_t h = first; h <= last; ++h) {
          ctx.ShinyPidsOfHigh(h, tsv_);
          ends[h - first] = ctx.size();
        }
        if (!turns_.WaitFor(n)) return;
        const bool goOn = Commit(ctx, ends, first, last);
        turns_.Pass(n, goOn);
        if (!goOn) return;
      }
    } catch (...) {
      turns_.Abandon(std::current_exception());
    }
  }

  // Writes a stretch high half by high half: asks for a stop before each, shows the progress line
  // and flushes at the multiples of 1311, reports progress every 128. False when the walk ends
  // here, with end_ saying how.
  bool Commit(const ShinySearchContext& ctx, const Ends& ends, uint32_t first, uint32_t last) {
    const char* data = ctx.data();
    size_t written = 0;
    for (uint32_t h = first; h <= last; ++h) {
      const size_t before = h == first ? 0 : ends[h - first - 1];  // the lines of the high halves before h
      if (progress_.Stopped()) {
        end_ = Write(data + written, before - written) && out_.Flush() ? WalkEnd::Stopped : WalkEnd::WriteFailed;
        return false;
      }
      if (h % 1311 == 0) {
        memo_.Line(ShinyProgressLine(static_cast<int>(2 * (h / 1311))));
        if (!Write(data + written, before - written) || !out_.Flush()) {
          end_ = WalkEnd::WriteFailed;
          return false;
        }
        written = before;
      }
      if ((h & 0x7F) == 0) progress_.Advance(h - firstHigh_ + 1, total_);
    }
    if (!Write(data + written, ends[last - first] - written)) {
      end_ = WalkEnd::WriteFailed;
      return false;
    }
    return true;
  }

  bool Write(const char* data, size_t size) { return size == 0 || out_.Write(data, size); }

  const rng::strShinyFilter& filter_;
  rng::OutputFile& out_;
  rng::LineSink& memo_;
  rng::Progress& progress_;
  const uint32_t tsv_, firstHigh_, lastHigh_;
  const uint64_t total_;
  const uint32_t stretches_;

  // The stretch written next; over once the walk has ended before its last high half (a stop, a
  // failure, an exception).
  rng::Turns turns_;
  WalkEnd end_ = WalkEnd::Done;  // how, when it was a stop or a failure
};

}  // namespace

WalkEnd ShinyWalk(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo,
                  rng::Progress& progress, uint32_t firstHigh, uint32_t lastHigh) {
  ShinyWalker walker(tid, sid, filter, out, memo, progress, firstHigh, lastHigh);
  return walker.Run();
}

}  // namespace engine
