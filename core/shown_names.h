// The names of natures and hidden-power types as the current language shows them, taken once
// for a run: a writer of many rows, or a filter that compares a field's text with the names,
// takes them here once instead of looking a text up per row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/hidden_power.h"
#include "core/lang.h"
#include "core/rng.h"

namespace rng {

template <size_t N>
std::array<std::string_view, N> Shown(const std::array<std::string_view, N>& japanese) {
  std::array<std::string_view, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = Tr(japanese[i]);
  return out;
}

inline std::array<std::string_view, 25> ShownNatureNames() { return Shown(kNatureNames); }
inline std::array<std::string_view, 16> ShownHiddenPowerTypes() { return Shown(kHiddenPowerTypes); }

}  // namespace rng
