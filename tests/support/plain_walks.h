// The plain walks over all 65,536 low halves of a seed that the seed-recovery tables replace: the
// oracles of the pattern, Chain Shiny and PID tests, and the baselines of their benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/rng.h"
#include "pkm/pattern.h"

namespace testing_support {

// Every run of seven calls whose call 2 carries `call2Half` and call 1 `call1Half` in their upper
// halves, found by walking the 65,536 low halves of call 2's seed in ascending order; `visit` gets
// the seeds s[0..6] and its low half, and may return true to stop the walk.
template <class Visit>
bool ForEachCallRun(uint32_t call2Half, uint32_t call1Half, Visit&& visit) {
  for (uint32_t w = 0; w < 65536; ++w) {
    uint32_t s[7];
    s[2] = (call2Half << 16) | w;
    s[1] = rng::PrngPrev(s[2]);
    if (s[1] >> 16 != call1Half) continue;
    s[0] = rng::PrngPrev(s[1]);
    for (int k = 3; k <= 6; ++k) s[k] = rng::PrngNext(s[k - 1]);
    if constexpr (std::is_void_v<decltype(visit(s, w))>)
      visit(s, w);
    else if (visit(s, w))
      return true;
  }
  return false;
}

// The pattern of a PID and two IV halves: the normal walk first, then the reversed one.
inline std::string PlainIdentify(uint32_t pid, uint32_t first, uint32_t second) {
  std::string label;
  for (int walk = 0; walk < 2; ++walk) {
    const uint32_t top = walk == 0 ? pid >> 16 : pid & 0xFFFF, other = walk == 0 ? pid & 0xFFFF : pid >> 16;
    const bool found = ForEachCallRun(top, other, [&](const uint32_t* s, uint32_t) {
      for (const pkm::Placement& p : pkm::kPlacements) {
        if (rng::Half(s[p.firstCall]) != first || rng::Half(s[p.secondCall]) != second) continue;
        if (walk == 0)
          label = std::string(p.normalLabel);
        else
          label = std::string(p.reversedLabel) + (s[0] < 0xF000 ? " : Restricted" : " : UnRestricted");
        return true;
      }
      return false;
    });
    if (found) return label;
  }
  return std::string(pkm::kNoMatch);
}

// The Chain Shiny PID made by the fifteen calls before `s`, the seed of the call that gives the
// first IV half, for the trainer's shiny value `tsv`.
inline uint32_t PlainChainShinyPid(uint32_t s, uint32_t tsv) {
  uint32_t seeds[17];
  seeds[16] = s;
  for (int k = 15; k >= 1; --k) seeds[k] = rng::PrngPrev(seeds[k + 1]);
  uint32_t low = rng::Output(seeds[1]) & 7, high = rng::Output(seeds[2]) & 7;
  for (int i = 3; i <= 15; ++i) {
    const uint32_t r = rng::Output(seeds[i]) & 1;
    low |= r << i;
    high |= (r ^ ((tsv >> i) & 1)) << i;
  }
  return (high << 16) | low;
}

}  // namespace testing_support
