// The filter group of the "wild", "egg" and "gba" tabs, read the same way on each: the controls
// are named by the tab (`Wild…`, `Egg…`, `Gba…`), their readers, ranges and boxes are the same.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/combo_items.h"
#include "app/tool.h"
#include "creatures/frame_filter.h"

namespace app {

inline constexpr std::string_view kFilterNatureBox = "フィルタの性格を1つ選んでください";
inline constexpr std::string_view kFilterAbilityBox = "フィルタの特性を1つ選んでください";
inline constexpr std::string_view kFilterGenderBox = "フィルタの性別を1つ選んでください";
inline constexpr std::string_view kFilterIvBox =
    "個体値は0から31までの範囲で、最小が最大以下になるように入力してください";
inline constexpr std::string_view kFilterHiddenTypeBox = "めざめるパワーのタイプを1つ選んでください";
inline constexpr std::string_view kFilterHiddenPowerBox = "めざめるパワーの威力は30から70までの数を入力してください";
// The slot box names the kind's last slot (its %d).
inline constexpr char kFilterSlotsBoxFormat[] =
    "スロットは0から%dまでの番号を空白かカンマで区切って入力してください";

// The names of a tab's filter controls, in reading order; an empty name: the tab has no such
// control (the egg tab's IV group has no PID filter, its held group no IVs, neither a slot).
struct FrameFilterNames {
  std::string_view nature, ability, gender;
  std::array<std::string_view, 6> ivMin, ivMax;  // H A B C D S
  std::string_view hiddenType, hiddenPower, slots, shinyOnly;
};

// A tab's filter fields with their readers, ranges and boxes.
struct FrameFilterFields {
  Field nature, ability, gender;
  std::array<Field, 6> ivMin, ivMax;
  Field hiddenType, hiddenPower, slots, shinyOnly;

  // The fields in reading order, for a tool's record (those the tab has; `Count()` of them).
  constexpr size_t Count() const {
    size_t n = 0;
    for (const Field& f : All()) n += !f.control.empty();
    return n;
  }
  constexpr std::array<Field, 19> All() const {
    return {nature,   ability,  gender,   ivMin[0], ivMax[0], ivMin[1],   ivMax[1],    ivMin[2], ivMax[2], ivMin[3],
            ivMax[3], ivMin[4], ivMax[4], ivMin[5], ivMax[5], hiddenType, hiddenPower, slots,    shinyOnly};
  }
  template <size_t N>
  constexpr std::array<Field, N> List() const {
    std::array<Field, N> out{};
    size_t i = 0;
    for (const Field& f : All())
      if (!f.control.empty()) out[i++] = f;
    return out;
  }
};

constexpr FrameFilterFields MakeFrameFilterFields(const FrameFilterNames& n) {
  FrameFilterFields f{};
  f.nature = ComboField(n.nature, kAnyNatures, kFilterNatureBox, "item 0 any, items 1 to 25 the natures; or several natures typed, separated by blanks or commas, of which a frame has any one");
  f.ability = ComboField(n.ability, kAbilities, kFilterAbilityBox, "any, 特性１ (PID even) or 特性２ (PID odd)");
  f.gender = ComboField(n.gender, engine::kGenderFilterNames, kFilterGenderBox,
                        "any, ♂ or ♀ by the gender ratio; not applied with a fixed ratio (性別なし・♂のみ・♀のみ)");
  for (size_t k = 0; k < 6; ++k) {
    f.ivMin[k] = {.control = n.ivMin[k],
                  .reader = Reader::Int,
                  .note = "the least IV that passes",
                  .range = {0, 31, kFilterIvBox}};
    f.ivMax[k] = {.control = n.ivMax[k],
                  .reader = Reader::Int,
                  .note = "the most IV that passes; the least must not be above it",
                  .range = {0, 31, kFilterIvBox}};
  }
  f.hiddenType = ComboField(n.hiddenType, kHiddenPowers, kFilterHiddenTypeBox, "item 0 any, items 1 to 16 the types");
  f.hiddenPower = {.control = n.hiddenPower,
                   .reader = Reader::Int,
                   .note = "the least hidden power that passes",
                   .range = {30, 70, kFilterHiddenPowerBox}};
  f.slots = {.control = n.slots,
             .reader = Reader::Text,
             .note =
                 "slot numbers from 0, separated by blanks or commas; empty: any slot; each an integer (else the conversion error) up to the kind's last slot; not used for 固定シンボル"};
  f.shinyOnly = {.control = n.shinyOnly, .reader = Reader::Checked, .note = "only shiny frames for the IDs pass"};
  return f;
}

// Reads the filter group into an engine filter (its ratio and IDs are the caller's). `slotCount`:
// the slots of the kind, slot numbers 0 to slotCount - 1; 0 for a kind without slots (the slot
// field's text is read and not used). `genderApplies`: false for a species of a fixed gender ratio,
// whose gender filter is read and not used. A combo without a chosen item, an IV or power outside
// its range or a least IV above its most, and a slot number beyond the last show their box and end
// the tool.
engine::FrameFilter ReadFrameFilter(Form& f, const FrameFilterFields& fields, int32_t slotCount, bool genderApplies);

}  // namespace app
