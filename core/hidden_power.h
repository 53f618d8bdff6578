// Hidden power: the type and power the game derives from the six IVs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/rng.h"

namespace rng {

inline constexpr std::array<std::string_view, 16> kHiddenPowerTypes = {
    "かくとう", "ひこう", "どく", "じめん", "いわ",     "むし",   "ゴースト", "はがね",
    "ほのお",   "みず",   "くさ", "でんき", "エスパー", "こおり", "ドラゴン", "あく"};

struct strMezapa {
  std::string_view type;  // one of kHiddenPowerTypes
  int32_t power = 0;      // 30..70
  int typeIndex = 0;
};

constexpr strMezapa GetMezapa(const Ivs& v) {
  const int32_t iv[6] = {v.hp, v.atk, v.def, v.spe, v.spa, v.spd};
  int t = 0, u = 0;
  for (int k = 0; k < 6; ++k) {
    t |= (iv[k] & 1) << k;
    u |= ((iv[k] >> 1) & 1) << k;
  }
  const int index = t * 15 / 63;
  return {kHiddenPowerTypes[static_cast<size_t>(index)], u * 40 / 63 + 30, index};
}
constexpr strMezapa GetMezapa(uint32_t ivWord) { return GetMezapa(UnpackIvs(ivWord)); }

// Bit 0 of each of the six IVs of a word (bits 0, 5, 10, 15, 20 and 25), folded into a 7-bit
// index in a few steps: HP to bit 0, Spe 1, Def 2, SpD 3, Atk 5, SpA 6. The same on the word
// shifted by one gives bit 1 of each IV. Tables of the hidden power are laid out by this index.
constexpr uint32_t FoldBits(uint32_t w) {
  uint32_t y = w & 0x02108421u;
  y |= y >> 14;
  y |= y >> 8;
  return y & 0x6Fu;
}
constexpr uint32_t kFolds = 128;
// The sum of the six bits in the order HP, Atk, Def, Spe, SpA, SpD (bit k for IV k).
constexpr uint32_t Unfold(uint32_t z) {
  return (z & 1u) | ((z >> 5) & 1u) << 1 | ((z >> 2) & 1u) << 2 | ((z >> 1) & 1u) << 3 | ((z >> 6) & 1u) << 4 |
         ((z >> 3) & 1u) << 5;
}

}  // namespace rng
