// The item lists of the combos several tabs share, where both the control table and the fields
// that read a combo's selection see them (a combo's range comes from its list).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/hidden_power.h"
#include "core/rng.h"

namespace app {

template <std::size_t N>
constexpr std::array<std::string_view, N + 1> Prepend(std::string_view first,
                                                      const std::array<std::string_view, N>& rest) {
  std::array<std::string_view, N + 1> out{};
  out[0] = first;
  for (std::size_t i = 0; i < N; ++i) out[i + 1] = rest[i];
  return out;
}

template <std::size_t N>
constexpr std::array<std::string_view, N + 1> Append(const std::array<std::string_view, N>& head,
                                                     std::string_view last) {
  std::array<std::string_view, N + 1> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = head[i];
  out[N] = last;
  return out;
}

inline constexpr std::array<std::string_view, 25> kNatures = rng::kNatureNames;
inline constexpr std::array<std::string_view, 26> kAnyNatures = Prepend(rng::kAny, rng::kNatureNames);
// The synchronize list: every nature by index, then the entry that writes all 25 lists.
inline constexpr std::array<std::string_view, 26> kSyncNatures = Append(rng::kNatureNames, "全て出力");
inline constexpr std::array<std::string_view, 3> kAbilities = {rng::kAny, rng::kAbility1, rng::kAbility2};
inline constexpr std::array<std::string_view, 17> kHiddenPowers = Prepend(rng::kAny, rng::kHiddenPowerTypes);
// Where the hit check's frames come from: the "wild" tab's encounters or the "list" tab's STEP-2 list.
inline constexpr std::array<std::string_view, 2> kHitSources = {"wildタブ", "listタブ（STEP-2）"};
static_assert(kAnyNatures[0] == "指定無し" && kAnyNatures[1] == "がんばりや" && kAnyNatures[25] == "きまぐれ");
static_assert(kSyncNatures[13] == "ようき" && kSyncNatures[25] == "全て出力");
static_assert(kHiddenPowers[1] == "かくとう" && kHiddenPowers[16] == "あく");

}  // namespace app
