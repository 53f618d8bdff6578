/*
 * Replays one GBA frame call by call from the generator state it starts at. Wild kinds draw the
 * encounter check where there is one, then slot, level, lead effect and nature, and repeat PID
 * pairs until one fits; static kinds take the first pair. The IV calls follow at distances set by
 * the method. Each draw shifts all later ones, so no call may be added, dropped or moved.
 */
#include "creatures/gba_frame.h"

#include "core/rng.h"

namespace engine {

namespace {

// The calls of one frame, in order: each call steps the state and gives its upper 16 bits.
class Calls {
 public:
  explicit Calls(uint32_t seed) : state_(seed) {}
  uint32_t Next() {
    state_ = rng::PrngNext(state_);
    return rng::Output(state_);
  }

 private:
  uint32_t state_;
};

}  // namespace

GbaFrame GenerateGbaFrame(uint32_t frameSeed, const GbaSettings& s) {
  Calls call(frameSeed);
  GbaFrame f;
  uint32_t nature = 0;
  bool cuteCharm = false;
  if (GbaIsWild(s.kind)) {
    // A rate of 90 passes for 1440 of the 2880 remainders, one half. A failed check doesn't stop
    // the frame; the later calls are still made.
    if (GbaDrawsRockRate(s.game, s.kind)) f.encounter = call.Next() % 2880 < static_cast<uint32_t>(s.rockRate) * 16;
    const uint32_t r = call.Next() % 100;
    const std::span<const uint8_t> bounds = GbaTraits(s.kind).slotBounds;
    // The last bound is 100 and r is at most 99, so the search stops inside the table: in grass, r
    // = 45 passes 20 and 40 and gives slot 2.
    f.slot = 0;
    while (r >= bounds[static_cast<size_t>(f.slot)]) ++f.slot;
    // Takes a call even when both levels are equal; levelMax below levelMin could make the divisor
    // zero.
    f.level = s.levelMin + static_cast<int32_t>(call.Next() % static_cast<uint32_t>(s.levelMax - s.levelMin + 1));
    const GbaLeadTraits& lead = GbaTraits(GbaActingLead(s));
    if (GbaCharmActs(s)) cuteCharm = call.Next() % 3 != 0;
    // The call is made only with a synchronizing lead; when it is odd, the nature costs one more
    // call.
    if (lead.synchronize && call.Next() % 2 == 0)
      nature = s.syncNature;
    else
      nature = call.Next() % 25;
    // With the charm, the PID's gender is the one opposite to the lead's.
    const bool wantMale = lead.leadFemale;
    for (;;) {
      // The low half is drawn in its own statement, which fixes the order of the two calls. A
      // rejected PID uses up both.
      const uint32_t low = call.Next();
      f.pid = call.Next() << 16 | low;
      if (f.pid % 25 != nature) continue;
      if (cuteCharm && ((f.pid & 0xFFu) >= s.ratio) != wantMale) continue;
      break;
    }
  } else {
    const uint32_t low = call.Next();
    f.pid = call.Next() << 16 | low;
  }
  f.nature = f.pid % 25;
  const GbaMethodLayout& layout = GbaLayout(s.method);
  // With p the PID's second call, the IV calls are p+1 and p+2 for method 1, p+2 and p+3 for
  // method 2, and p+1 and p+3 for method 4.
  for (uint32_t k = 0; k < layout.skipBeforeIvs; ++k) call.Next();
  const uint32_t first = call.Next();
  for (uint32_t k = 0; k < layout.skipBetweenHalves; ++k) call.Next();
  const uint32_t second = call.Next();
  f.ivWord = rng::MakeIvWord(first, second);
  return f;
}

FrameRowCells GbaRowCells(uint32_t frame, const GbaFrame& g) {
  return {.frame = frame, .encounter = g.encounter, .slot = g.slot, .level = g.level, .pid = g.pid, .ivWord = g.ivWord};
}

FrameRowShape GbaRowShape(const GbaSettings& s, uint32_t tid, uint32_t sid) {
  return {.ratio = s.ratio, .tid = tid, .sid = sid, .wildColumns = false};
}

}  // namespace engine
