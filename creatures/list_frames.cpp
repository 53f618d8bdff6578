/*
 * Makes a block of list creatures, choosing the frame rule once per call rather than once per
 * frame.
 */
#include "creatures/list_frames.h"

namespace engine {

// block_ must stay declared before window_ and made_, which are sized from its clamped value.
ListFrames::ListFrames(ListKind kind, uint32_t syncNature, uint32_t block, uint32_t margin)
    : kind_(kind),
      syncNature_(syncNature),
      block_(std::max<uint32_t>(block, 1)),
      window_(block_, std::max<uint32_t>(margin, 8)),
      made_(block_) {}

void ListFrames::Make(uint32_t base, uint32_t count, ListCreature* out) {
  // A larger count is cut to the block, and the rest of out stays unwritten.
  count = std::min(count, block_);
  switch (kind_) {
    case ListKind::Sync:
      window_.Creatures<ListKind::Sync>(base, count, syncNature_, made_.data());
      break;
    case ListKind::NoSync:
      window_.Creatures<ListKind::NoSync>(base, count, syncNature_, made_.data());
      break;
    case ListKind::Plain:
      window_.Creatures<ListKind::Plain>(base, count, syncNature_, made_.data());
      break;
  }
  for (uint32_t i = 0; i < count; ++i) out[i] = {made_[i].pid, made_[i].ivWord};
}

}  // namespace engine
