/*
 * Generates one GBA frame by replaying its random calls in a fixed order from the frame's state. A
 * wild kind draws the slot, the level, the lead's effect and the nature, then pairs of calls until
 * a PID fits; Static takes the first PID. The IV calls follow the accepted PID, placed by the
 * method. All draws share one Calls object, so adding, dropping or moving a call changes every
 * value after it.
 */
#include "creatures/gba_frame.h"

#include "core/rng.h"

namespace engine {

namespace {

// Cumulative bounds: slot 2 takes 40 to 49, a share of 10 in 100. The last bound of each table
// must be 100, or the slot search would run past its end.
constexpr uint8_t kGrass[] = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
constexpr uint8_t kWater[] = {60, 90, 95, 99, 100};  // なみのり and いわくだき
constexpr uint8_t kOldRod[] = {70, 100};
constexpr uint8_t kGoodRod[] = {60, 80, 100};
constexpr uint8_t kSuperRod[] = {40, 80, 95, 99, 100};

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

std::span<const uint8_t> GbaSlotBounds(GbaKind kind) {
  switch (kind) {
    case GbaKind::Static:
      return {};
    case GbaKind::Grass:
      return kGrass;
    case GbaKind::Surf:
    case GbaKind::RockSmash:
      return kWater;
    case GbaKind::OldRod:
      return kOldRod;
    case GbaKind::GoodRod:
      return kGoodRod;
    case GbaKind::SuperRod:
      return kSuperRod;
  }
  return {};
}

GbaFrame GenerateGbaFrame(uint32_t frameSeed, const GbaSettings& s) {
  Calls call(frameSeed);
  GbaFrame f;
  uint32_t nature = 0;
  bool cuteCharm = false;
  if (s.kind != GbaKind::Static) {
    if (s.kind == GbaKind::RockSmash && s.game != GbaGame::FireRedLeafGreen)
      f.encounter = call.Next() % 2880 < static_cast<uint32_t>(s.rockRate) * 16;
    const uint32_t r = call.Next() % 100;
    const std::span<const uint8_t> bounds = GbaSlotBounds(s.kind);
    f.slot = 0;
    while (r >= bounds[static_cast<size_t>(f.slot)]) ++f.slot;
    // Both ends are included: with levels 5 to 7, a call of 8 gives 5 + 8 % 3 = 7. The call is
    // spent even when the two are equal.
    f.level = s.levelMin + static_cast<int32_t>(call.Next() % static_cast<uint32_t>(s.levelMax - s.levelMin + 1));
    const GbaLead lead = s.game == GbaGame::Emerald ? s.lead : GbaLead::None;
    if ((lead == GbaLead::CuteCharmFemale || lead == GbaLead::CuteCharmMale) && s.ratio != 0)
      cuteCharm = call.Next() % 3 != 0;
    // Synchronize always spends one call here, and a second one for the nature when the first is
    // odd.
    if (lead == GbaLead::Synchronize && call.Next() % 2 == 0)
      nature = s.syncNature;
    else
      nature = call.Next() % 25;
    // With the charm, the PID's gender is the one opposite to the lead's.
    const bool wantMale = lead == GbaLead::CuteCharmFemale;
    // Each rejected PID costs two calls, which moves the IV calls along. The nature must be below
    // 25, or no PID could end the loop.
    for (;;) {
      // The low half is drawn in a statement of its own, because two calls within one expression
      // would have no fixed order.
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
  uint32_t first = 0, second = 0;
  switch (s.method) {
    case GbaMethod::One:
      first = call.Next();
      second = call.Next();
      break;
    case GbaMethod::Two:
      call.Next();
      first = call.Next();
      second = call.Next();
      break;
    case GbaMethod::Four:
      first = call.Next();
      call.Next();
      second = call.Next();
      break;
  }
  f.ivWord = rng::MakeIvWord(first, second);
  return f;
}

FrameRowCells GbaRowCells(uint32_t frame, const GbaFrame& g) {
  return {.frame = frame, .encounter = g.encounter, .slot = g.slot, .level = g.level, .pid = g.pid, .ivWord = g.ivWord};
}

FrameRowShape GbaRowShape(const GbaSettings& s, uint32_t tid, uint32_t sid) {
  // The words are left to their default, the language current at this moment.
  return {.ratio = s.ratio, .tid = tid, .sid = sid, .wildColumns = false};
}

}  // namespace engine
