#include "pkm/pattern.h"

#include "creatures/ivs_to_pid.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace pkm {

namespace {

// The first placement whose calls give the two halves in the run whose call 2 left `s2`, or null.
const Placement* FirstFit(uint32_t s2, uint32_t firstHalf, uint32_t secondHalf) {
  uint32_t h[7] = {};  // h[k]: the 15-bit half of call k, for k = 3..6
  uint32_t s = s2;
  for (int k = 3; k <= 6; ++k) {
    s = rng::PrngNext(s);
    h[k] = rng::Half(s);
  }
  for (const Placement& p : kPlacements)
    if (h[p.firstCall] == firstHalf && h[p.secondCall] == secondHalf) return &p;
  return nullptr;
}

}  // namespace

std::string IdentifyPattern(uint32_t pid, uint32_t firstHalf, uint32_t secondHalf) {
  const uint32_t high = pid >> 16, low = pid & 0xFFFFu;
  const rng::LcgStep back = rng::Jump(-1);
  const rng::RecoveryTable& table = rng::TableFor(back);

  // Normal walk: call 2 gives the high half, call 1 the low half.
  for (const uint16_t w : table.Find(high, back, low))
    if (const Placement* p = FirstFit((high << 16) | w, firstHalf, secondHalf)) return std::string(p->normalLabel);

  // Reversed walk: call 2 gives the low half, call 1 the high half.
  for (const uint16_t z : table.Find(low, back, high)) {
    const uint32_t s2 = (low << 16) | z;
    if (const Placement* p = FirstFit(s2, firstHalf, secondHalf)) {
      const uint32_t origin = rng::PrngPrev(rng::PrngPrev(s2));
      std::string result(p->reversedLabel);
      result += engine::RestrictedSuffix(origin);
      return result;
    }
  }
  return std::string(kNoMatch);
}

}  // namespace pkm
