// The shiny walk (ShinyWalk of searches/shiny_search.h): the search context's lines of stretches
// of high halves, formatted side by side and written in walk order.
#include "searches/shiny_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "searches/ordered_blocks.h"

namespace engine {

namespace {

// The shiny walk's stretches, in high halves: about 850 KB of lines with every filter open,
// written in one call while they are still in the cache of the thread that formatted them.
constexpr uint32_t kStretch = 128;

// The shiny walk in ordered blocks (searches/ordered_blocks.h). Stretch n of the walk (kStretch
// high halves) is formatted by one thread into a context of its own; that thread then, at its
// turn, when every earlier stretch has been written, writes the stretch itself while the other
// thread formats the next one. So the bytes reach the file from the cache of the core that
// formatted them, and the polls, progress lines and flushes between the high halves come in walk
// order.
class ShinyWalker {
 public:
  ShinyWalker(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo,
              uint32_t firstHigh, uint32_t lastHigh)
      : filter_(filter),
        out_(out),
        memo_(memo),
        tsv_(static_cast<uint32_t>(tid ^ sid)),
        firstHigh_(firstHigh),
        lastHigh_(lastHigh),
        total_(lastHigh >= firstHigh ? lastHigh - firstHigh + 1 : 0),
        stretches_(static_cast<uint32_t>((total_ + kStretch - 1) / kStretch)) {}

  WalkEnd Run(rng::Progress& progress) {
    const BlocksEnd end = RunOrderedBlocks<Stretch>(
        stretches_, progress, [&](uint64_t n, Stretch& s, BlockStop&) { return Format(static_cast<uint32_t>(n), s); },
        [&](uint64_t n, Stretch& s, BlockStop& stop) { return Commit(static_cast<uint32_t>(n), s, stop); });
    if (end == BlocksEnd::Stopped) return out_.Flush() ? WalkEnd::Stopped : WalkEnd::WriteFailed;
    if (end == BlocksEnd::Ended) return end_;
    if (!out_.Flush()) return WalkEnd::WriteFailed;
    progress.Advance(total_, total_);
    return WalkEnd::Done;
  }

 private:
  using Ends = std::array<size_t, kStretch>;  // where the lines of each high half end
  struct Stretch {
    std::unique_ptr<ShinySearchContext> ctx;
    Ends ends;
  };

  uint32_t First(uint32_t n) const { return firstHigh_ + n * kStretch; }
  uint32_t Last(uint32_t n) const { return std::min(lastHigh_, First(n) + (kStretch - 1)); }

  // Formats the lines of stretch n.
  bool Format(uint32_t n, Stretch& s) const {
    if (!s.ctx) s.ctx = std::make_unique<ShinySearchContext>(filter_);
    s.ctx->Clear();
    const uint32_t first = First(n), last = Last(n);
    for (uint32_t h = first; h <= last; ++h) {
      s.ctx->ShinyPidsOfHigh(h, tsv_);
      s.ends[h - first] = s.ctx->size();
    }
    return true;
  }

  // Writes a stretch high half by high half: asks for a stop before each, shows the progress line
  // and flushes at the multiples of 1311, reports progress every 128. False when the walk ends
  // here, with end_ saying how.
  bool Commit(uint32_t n, const Stretch& s, BlockStop& stop) {
    const char* data = s.ctx->data();
    const Ends& ends = s.ends;
    const uint32_t first = First(n), last = Last(n);
    size_t written = 0;
    for (uint32_t h = first; h <= last; ++h) {
      const size_t before = h == first ? 0 : ends[h - first - 1];  // the lines of the high halves before h
      if (stop.Stopped()) {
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
      if ((h & 0x7F) == 0) stop.Advance(h - firstHigh_ + 1, total_);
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
  const uint32_t tsv_, firstHigh_, lastHigh_;
  const uint64_t total_;
  const uint32_t stretches_;
  WalkEnd end_ = WalkEnd::Done;  // how the walk ended, when a hand-out ended it (a stop, a failure)
};

}  // namespace

WalkEnd ShinyWalk(uint16_t tid, uint16_t sid, const rng::strShinyFilter& filter, rng::OutputFile& out, rng::LineSink& memo,
                  rng::Progress& progress, uint32_t firstHigh, uint32_t lastHigh) {
  ShinyWalker walker(tid, sid, filter, out, memo, firstHigh, lastHigh);
  return walker.Run(progress);
}

}  // namespace engine
