// Recovering the unknown low 16 bits of a seed from the upper bits of a related state.
//
// For a seed s = (hi << 16) | x and an affine step f(s) = m*s + k, the x in [0, 65536) for which
// f(s) >> 16 equals a wanted value T all have the upper half of (m*x mod 2^32) in one of two
// buckets: -(B>>16) and -(B>>16)-1 (mod 2^16), with B = m*(hi<<16) + k - (T<<16). An inverted
// table from that upper half to the x giving it finds them with two look-ups instead of a scan
// of all 65,536 candidates; every candidate is confirmed with the step itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "core/rng.h"

namespace rng {

// Ascending list of recovered low halves; a few entries at most for the game's multipliers.
struct LowHalves {
  static constexpr int kCapacity = 64;
  int count = 0;
  std::array<uint16_t, kCapacity> x{};
  const uint16_t* begin() const { return x.data(); }
  const uint16_t* end() const { return x.data() + count; }
  bool empty() const { return count == 0; }
};

// Find and FindHalf from a way to collect (unsorted) the x of one wanted 16-bit output.
template <class Collect>
LowHalves FindOutput(Collect collect, uint32_t target16) {
  LowHalves out;
  collect(target16 & 0xFFFFu, out);
  std::sort(out.x.begin(), out.x.begin() + out.count);
  return out;
}
// For a 15-bit wanted half: bit 15 of the output (bit 31 of the state) is free.
template <class Collect>
LowHalves FindHalfOutput(Collect collect, uint32_t half15) {
  LowHalves out;
  if (half15 > 0x7FFFu) return out;
  collect(half15, out);
  collect(half15 | 0x8000u, out);
  std::sort(out.x.begin(), out.x.begin() + out.count);
  return out;
}

class RecoveryTable {
 public:
  explicit RecoveryTable(uint32_t mul);
  uint32_t mul() const { return mul_; }

  // Appends (unsorted) every x with (step((hi<<16)|x) >> 16) == target16 to `out`.
  void Collect(uint32_t hi16, LcgStep step, uint32_t target16, LowHalves& out) const {
    const uint32_t base = step.mul * (hi16 << 16) + step.add;
    const uint32_t b = base - (target16 << 16);
    const uint32_t bucket0 = (0u - (b >> 16)) & 0xFFFFu;
    const uint32_t bucket1 = (bucket0 - 1u) & 0xFFFFu;
    for (uint32_t bucket : {bucket0, bucket1}) {
      const uint32_t first = start_[bucket], count = (start_[bucket + 1] - first) & 0xFFFFu;
      for (uint32_t i = first; i < first + count; ++i) {
        const uint32_t x = xs_[i];
        if (((base + step.mul * x) >> 16) == target16) out.x[static_cast<size_t>(out.count++)] = static_cast<uint16_t>(x);
      }
    }
  }

  // The x in [0, 65536), ascending, for which step((hi16<<16)|x) >> 16 == target16.
  LowHalves Find(uint32_t hi16, LcgStep step, uint32_t target16) const {
    return FindOutput([&](uint32_t t, LowHalves& out) { Collect(hi16, step, t, out); }, target16);
  }

  // Same, for a 15-bit wanted half: bit 15 of the output (bit 31 of the state) is free.
  LowHalves FindHalf(uint32_t hi16, LcgStep step, uint32_t half15) const {
    return FindHalfOutput([&](uint32_t t, LowHalves& out) { Collect(hi16, step, t, out); }, half15);
  }

  int largestBucket() const { return largest_; }

 private:
  uint32_t mul_;
  // 65,537 offsets into xs_, one run per upper half of mul*x, kept to 16 bits: 65,536 (the end of
  // the last runs) reads as 0, and a run's length is the difference of two offsets modulo 65,536.
  std::unique_ptr<uint16_t[]> start_;
  std::unique_ptr<uint16_t[]> xs_;  // every x, grouped by bucket, ascending within a bucket
  int largest_ = 0;
};

// The same x as RecoveryTable::Find and FindHalf, found without a table, each in a few steps of
// Euclid's kind: for a handful of look-ups, where building a table would cost more than they do.
LowHalves FindWithoutTable(uint32_t hi16, LcgStep step, uint32_t target16);
LowHalves FindHalfWithoutTable(uint32_t hi16, LcgStep step, uint32_t half15);

// The shared table of a multiplier, built on first use (thread-safe); keep the reference.
const RecoveryTable& TableFor(uint32_t mul);
// The table for the multiplier of `step`.
inline const RecoveryTable& TableFor(LcgStep step) { return TableFor(step.mul); }

}  // namespace rng
