// The builders of the control table's rows and the item lists that several tabs share, for the
// tabs' rows (app/controls/*_tab.h) and the control table (app/control_table.cpp) alone.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "app/control_table.h"
#include "core/hidden_power.h"
#include "core/rng.h"
#include "creatures/frame_filter.h"

namespace app::rows {

// ---- Item lists -------------------------------------------------------------------------------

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
inline constexpr std::array<std::string_view, 3> kAbilities = {rng::kAny, rng::kAbility1, rng::kAbility2};
inline constexpr std::array<std::string_view, 17> kHiddenPowers = Prepend(rng::kAny, rng::kHiddenPowerTypes);

// The gender ratio and filter of the frame tabs ("wild", "gba", and "egg" for the filter).
inline constexpr std::array<std::string_view, 5> kGenderRatios = engine::kGenderRatioNames;
inline constexpr std::array<std::string_view, 3> kGenderFilters = engine::kGenderFilterNames;

static_assert(kAnyNatures[0] == "指定無し" && kAnyNatures[1] == "がんばりや" && kAnyNatures[25] == "きまぐれ");
static_assert(kHiddenPowers[1] == "かくとう" && kHiddenPowers[16] == "あく");

// ---- Control builders -------------------------------------------------------------------------

// Positions are relative to the parent (tab sheet or group box). Inside a group box the first
// row starts at 18 or below so it clears the caption and the frame line under it.

// Heights in the window's 11-pixel font.
constexpr int kLabelH = 13;
constexpr int kEditH = 21;
constexpr int kComboH = 21;
constexpr int kButtonH = 25;
constexpr int kCheckH = 17;

using Items = std::span<const std::string_view>;

constexpr ControlSpec Page(std::string_view name, int l, int t, int w, int h) {
  return {name, Kind::Page, "", l, t, w, h, ""};
}
constexpr ControlSpec Tab(std::string_view name, std::string_view caption) {
  return {name, Kind::Tab, "page", 0, 0, 977, 732, caption};
}
constexpr ControlSpec Group(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                            std::string_view caption) {
  return {name, Kind::Group, parent, l, t, w, h, caption};
}
constexpr ControlSpec Label(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view text, bool visible = true) {
  return {name, Kind::Label, parent, l, t, w, kLabelH, text, {}, -1, false, visible};
}
constexpr ControlSpec Edit(std::string_view name, std::string_view parent, int l, int t, int w,
                           std::string_view text) {
  return {name, Kind::Edit, parent, l, t, w, kEditH, text};
}
// Every combo starts with no selected item; the start-up actions select one where a tool reads
// the selection rather than the text.
constexpr ControlSpec Combo(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view text, Items items) {
  return {name, Kind::Combo, parent, l, t, w, kComboH, text, items, -1};
}
constexpr ControlSpec Check(std::string_view name, std::string_view parent, int l, int t, int w,
                            std::string_view caption, bool checked) {
  return {name, Kind::Check, parent, l, t, w, kCheckH, caption, {}, -1, checked};
}
constexpr ControlSpec Button(std::string_view name, std::string_view parent, int l, int t, int w,
                             std::string_view caption, int h = kButtonH) {
  return {name, Kind::Button, parent, l, t, w, h, caption};
}
constexpr ControlSpec Display(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                              std::string_view text) {
  return {name, Kind::Display, parent, l, t, w, h, text};
}
constexpr ControlSpec Memo(std::string_view name, std::string_view parent, int l, int t, int w, int h,
                           std::string_view lines) {
  return {name, Kind::Memo, parent, l, t, w, h, lines};
}

}  // namespace app::rows
