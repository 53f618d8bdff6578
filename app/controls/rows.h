// The builders of the control table's rows and the item lists that several tabs share, for the
// tabs' rows (app/controls/*_tab.h) and the control table (app/control_table.cpp) alone.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>

#include "app/combo_items.h"
#include "app/control_names.h"
#include "app/control_table.h"
#include "creatures/frame_filter.h"

namespace app::rows {

// ---- Item lists -------------------------------------------------------------------------------

// The gender ratio and filter of the frame tabs ("wild", "gba", and "egg" for the filter).
inline constexpr std::array<std::string_view, 5> kGenderRatios = engine::kGenderRatioNames;
inline constexpr std::array<std::string_view, 3> kGenderFilters = engine::kGenderFilterNames;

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
// A label whose text the catalogue words in its short-caption context.
constexpr ControlSpec ShortLabel(std::string_view name, std::string_view parent, int l, int t, int w,
                                 std::string_view text) {
  return {name, Kind::Label, parent, l, t, w, kLabelH, text, {}, -1, false, true, kShortCaption};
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

// ---- The six IV columns -----------------------------------------------------------------------

// The columns in the order the tabs show them.
inline constexpr std::array<std::string_view, 6> kIvCaptions = {"HP", "攻撃", "防御", "特攻", "特防", "素早"};
using IvNames = std::array<std::string_view, 6>;

// A row of the six captions, the column i at l + i * step, the controls named `names` in the
// columns' order.
constexpr std::array<ControlSpec, 6> IvLabels(const IvNames& names, std::string_view parent, int l, int step, int t,
                                              int w) {
  std::array<ControlSpec, 6> row{};
  for (std::size_t i = 0; i < row.size(); ++i)
    row[i] = Label(names[i], parent, l + int(i) * step, t, w, kIvCaptions[i]);
  return row;
}
// A row of six IV edits under IvLabels' columns, each starting with `text`.
constexpr std::array<ControlSpec, 6> IvEdits(const IvNames& names, std::string_view parent, int l, int step, int t,
                                             int w, std::string_view text) {
  std::array<ControlSpec, 6> row{};
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = Edit(names[i], parent, l + int(i) * step, t, w, text);
  return row;
}

// ---- Joining rows -----------------------------------------------------------------------------

template <class Part>
inline constexpr std::size_t kRowCount = std::tuple_size_v<Part>;
template <std::size_t N>
inline constexpr std::size_t kRowCount<ControlSpec[N]> = N;
template <std::size_t N>
inline constexpr std::size_t kRowCount<const ControlSpec[N]> = N;

// The rows of the parts (arrays of rows), one after the other, as one array.
template <class... Parts>
constexpr std::array<ControlSpec, (kRowCount<Parts> + ...)> Join(const Parts&... parts) {
  std::array<ControlSpec, (kRowCount<Parts> + ...)> all{};
  std::size_t at = 0;
  for (const std::span<const ControlSpec> part : {std::span<const ControlSpec>(parts)...})
    for (const ControlSpec& row : part) all[at++] = row;
  return all;
}

}  // namespace app::rows
