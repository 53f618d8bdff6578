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

}  // namespace rng
