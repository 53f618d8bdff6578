// The creatures of an IV list's frames: frame f starts f calls after the list's base, and its
// creature reads the outputs of the calls after that (with synchronize, without it, or by the
// plain rule of the roaming and uncorrected lists). Consecutive frames share all but one of
// their calls, so the outputs are computed once each, in a window of a block of frames, and every
// frame reads them from there.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "core/rng.h"

namespace engine {

// How a list makes the creature of a frame: no synchronize, synchronize (both after the offset),
// or the plain rule of the roaming and uncorrected lists. In the order of the list type's items.
enum class ListKind { NoSync, Sync, Plain };
// The list type's items, by ListKind.
inline constexpr std::array<std::string_view, 3> kListKindNames = {"シンクロ無し", "シンクロ有り", "徘徊"};
// The kind an item text of the current language names; none for any other text.
inline std::optional<ListKind> ListKindOf(std::string_view text) {
  for (size_t i = 0; i < kListKindNames.size(); ++i)
    if (rng::Tr(kListKindNames[i]) == text) return static_cast<ListKind>(i);
  return std::nullopt;
}

struct FrameCreature {
  uint32_t pid, natureIndex, ivWord;
};

// The states of one block of frames and of the calls after it, and the creature of every frame
// of the block read from them: frame p of the block reads the outputs of the calls after its
// base, each computed once.
class FrameWindow {
 public:
  FrameWindow(uint32_t block, uint32_t margin)
      : size_(block + margin), toLast_(rng::Jump(size_ - 1)), out_(size_), ownTarget_(size_), syncTarget_(size_) {}

  // The creatures of `frames` frames (at most the block) from `base` on.
  template <ListKind G>
  void Creatures(uint32_t base, uint32_t frames, uint32_t syncNature, FrameCreature* out) {
    Fill<G>(base, syncNature);
    for (uint32_t p = 0; p < frames; ++p) out[p] = Frame<G>(p, syncNature);
  }

 protected:
  // The window: out_[i] is the output of the state i calls after the block's base. The nature
  // searches are answered for every start at once by one backward pass over it:
  //   ownTarget_[q]:  the first PID position q' >= q, q' - q even, whose nature is
  //                   out_[q-1] / 0xA3E (the search of a frame that drew its own nature from the
  //                   call before q);
  //   syncTarget_[q]: the same for the synchronize nature.
  // kBeyond: no such position inside the window; the search goes on past it.
  static constexpr uint32_t kBeyond = UINT32_MAX;

  // Computes the window from its last state down to its base, and on the way, for every position
  // once the output before it is known, the answers of the searches that start there.
  template <ListKind G>
  void Fill(uint32_t base, uint32_t syncNature) {
    uint32_t s = lastState_ = toLast_(base);
    out_[size_ - 1] = static_cast<uint16_t>(s >> 16);
    uint32_t i = size_ - 1;
    // The top three positions hold no whole creature: outputs only.
    for (; i > size_ - 4; --i) {
      s = rng::PrngPrev(s);
      out_[i - 1] = static_cast<uint16_t>(s >> 16);
    }
    if constexpr (G == ListKind::Plain) {
      for (; i >= 1; --i) {
        s = rng::PrngPrev(s);
        out_[i - 1] = static_cast<uint16_t>(s >> 16);
      }
      return;
    }
    // seen[parity][nature]: the lowest PID position of that parity and nature found so far.
    uint32_t seen[2][25];
    std::fill(&seen[0][0], &seen[0][0] + 50, kBeyond);
    for (; i >= 1; --i) {
      s = rng::PrngPrev(s);
      const uint32_t before = s >> 16;
      out_[i - 1] = static_cast<uint16_t>(before);
      seen[i & 1u][rng::NatureIndex((uint32_t{out_[i + 1]} << 16) | out_[i])] = i;
      ownTarget_[i] = seen[i & 1u][before / rng::kNatureDivisor];
      if constexpr (G == ListKind::Sync) syncTarget_[i] = seen[i & 1u][syncNature];
    }
  }

  FrameCreature At(uint32_t q) const {
    const uint32_t pid = (uint32_t{out_[q + 1]} << 16) | out_[q];
    return {pid, rng::NatureIndex(pid), rng::MakeIvWord(out_[q + 2], out_[q + 3])};
  }

  // The nature search from PID position q on, two calls per try, until the PID has `target`;
  // for a search that found nothing inside the window, so it steps on past its last state.
  FrameCreature Search(uint32_t q, uint32_t target) const {
    uint64_t pos = size_ - 1;
    uint32_t s = lastState_;
    const auto outAt = [&](uint64_t i) -> uint32_t {
      if (i < size_) return out_[i];
      for (; pos < i; ++pos) s = rng::PrngNext(s);
      return s >> 16;
    };
    for (uint64_t p = q;; p += 2) {
      const uint32_t low = outAt(p), high = outAt(p + 1);
      const uint32_t pid = (high << 16) | low;
      if (rng::NatureIndex(pid) == target) {
        const uint32_t first = outAt(p + 2);
        return {pid, target, rng::MakeIvWord(first, outAt(p + 3))};
      }
    }
  }

  // The creature of the frame at window position p.
  template <ListKind G>
  FrameCreature Frame(uint32_t p, uint32_t syncNature) const {
    if constexpr (G == ListKind::Plain) {
      return At(p + 1);
    } else if constexpr (G == ListKind::NoSync) {
      // The nature from call 1, the PID from calls 2 and 3 on.
      const uint32_t q = ownTarget_[p + 2];
      return q != kBeyond ? At(q) : Search(p + 2, out_[p + 1] / rng::kNatureDivisor);
    } else {
      // Call 1 below 0x8000: the synchronize nature, PID from call 2 on; otherwise the nature
      // from call 2, PID from call 3 on. Chosen without a branch: which way a frame goes is a
      // coin toss that no predictor learns.
      const uint32_t synced = 0u - static_cast<uint32_t>(out_[p + 1] < 0x8000u);
      const uint32_t q = (syncTarget_[p + 2] & synced) | (ownTarget_[p + 3] & ~synced);
      if (q != kBeyond) return At(q);
      return synced ? Search(p + 2, syncNature) : Search(p + 3, out_[p + 2] / rng::kNatureDivisor);
    }
  }

  const uint32_t size_;        // states held: the block and its margin
  const rng::LcgStep toLast_;  // from the base to the last state held
  std::vector<uint16_t> out_;
  std::vector<uint32_t> ownTarget_, syncTarget_;
  uint32_t lastState_ = 0;  // the state at position size_ - 1
};

struct ListCreature {
  uint32_t pid;
  uint32_t ivWord;
};

// The creatures of consecutive frames, made exactly as the list writer makes them: frame f
// after a base is the creature of the row numbered f of a list whose frame 0 is that base.
class ListFrames {
 public:
  // `block`: the most frames of one call; `margin`: the calls kept beyond them for the nature
  // searches (at least 8; a search that runs past them steps on).
  ListFrames(ListKind kind, uint32_t syncNature, uint32_t block, uint32_t margin = 256);

  // The creatures of frames 0..count-1 after `base` (count at most the block).
  void Make(uint32_t base, uint32_t count, ListCreature* out);

 private:
  const ListKind kind_;
  const uint32_t syncNature_;
  const uint32_t block_;
  FrameWindow window_;
  std::vector<FrameCreature> made_;
};

}  // namespace engine
