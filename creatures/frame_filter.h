// The filter of the frame lists and searches of the "wild", "egg" and "gba" tabs: which frames
// pass, by nature, ability, gender, each IV's range, hidden power, shiny, slot and whether the
// frame has an encounter at all. Every test is one of a few parts, so a tab that knows only a
// PID, or only IVs, asks only for those.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/rng.h"

namespace engine {

// The gender ratio items and the ratio each stands for: a PID whose gender value (PID & 0xFF) is
// below the ratio is female, any other male. kFixedRatio: the species has one gender or none, so
// no frame changes it (the row shows "-").
inline constexpr uint32_t kFixedRatio = 0;
inline constexpr std::array<std::string_view, 5> kGenderRatioNames = {"性別なし・♂のみ・♀のみ", "♂7：♀1", "♂3：♀1",
                                                                      "♂1：♀1", "♂1：♀3"};
inline constexpr std::array<uint32_t, 5> kGenderRatios = {kFixedRatio, 31, 63, 127, 191};

// The gender of a frame, and the gender filter's items (指定無し, ♂, ♀) in this order.
enum class FrameGender { None, Male, Female };
inline constexpr std::array<std::string_view, 3> kGenderFilterNames = {"指定無し", "♂", "♀"};
// The gender of a PID for a ratio; None for a fixed ratio.
constexpr FrameGender GenderOf(uint32_t pid, uint32_t ratio) {
  if (ratio == kFixedRatio) return FrameGender::None;
  return (pid & 0xFFu) < ratio ? FrameGender::Female : FrameGender::Male;
}

// The gender of a PID for a species' gender ratio byte, as the games judge it: 0 male only, 254
// female only, 255 genderless; any other byte the female threshold.
constexpr FrameGender GenderOfSpecies(uint32_t pid, uint32_t genderRatio) {
  switch (genderRatio) {
    case 255:
      return FrameGender::None;
    case 0:
      return FrameGender::Male;
    case 254:
      return FrameGender::Female;
    default:
      return GenderOf(pid, genderRatio);
  }
}

// The IVs in the order the rows and the filter show them: H, A, B, C, D, S.
using ShownIvs = std::array<uint32_t, 6>;
constexpr ShownIvs ShownIvsOf(uint32_t ivWord) {
  const rng::Ivs v = rng::UnpackIvs(ivWord);
  return {static_cast<uint32_t>(v.hp),  static_cast<uint32_t>(v.atk), static_cast<uint32_t>(v.def),
          static_cast<uint32_t>(v.spa), static_cast<uint32_t>(v.spd), static_cast<uint32_t>(v.spe)};
}

struct FrameFilter {
  uint32_t natures = 0;                    // bit n: nature n (0..24) passes; 0: any nature
  int32_t ability = -1;                    // -1: any; 0 特性１ (PID even), 1 特性２ (PID odd)
  FrameGender gender = FrameGender::None;  // None: any
  // The ratio the gender is judged against. With kFixedRatio the gender filter is not applied:
  // the species' gender is the same on every frame, so no frame is better than another for it.
  uint32_t ratio = 127;
  std::array<uint32_t, 6> ivMin{0, 0, 0, 0, 0, 0};        // H A B C D S
  std::array<uint32_t, 6> ivMax{31, 31, 31, 31, 31, 31};  // H A B C D S
  int32_t hiddenType = -1;                                // -1: any; 0..15 (rng::kHiddenPowerTypes)
  int32_t hiddenPowerMin = 30;                            // the least power that passes (30..70)
  bool shinyOnly = false;
  uint32_t tid = 0, sid = 0;
  uint32_t slots = 0;  // bit i: slot i passes; 0: any slot
  int32_t species = 0;  // the "wild" tab with a place: the frame's species; 0: any

  // The nature set of one nature (0..24), or of none (-1: any nature).
  static constexpr uint32_t NatureSet(int32_t nature) { return nature < 0 ? 0u : 1u << nature; }
  // The one nature of a set of one (a creature caught has one), -1 for any nature.
  int32_t OneNature() const { return natures == 0 ? -1 : static_cast<int32_t>(std::countr_zero(natures)); }
  bool NaturePasses(uint32_t natureIndex) const { return natures == 0 || (natures >> natureIndex & 1u); }
  // Nature, ability, gender and shiny: what the PID decides.
  bool PidPasses(uint32_t pid) const;
  // Nature, ability and shiny, for a gender judged apart (by a species' ratio byte).
  bool PidPassesBesidesGender(uint32_t pid) const;
  // The IV ranges and hidden power.
  bool IvsPass(const ShownIvs& ivs) const;
  bool IvWordPasses(uint32_t ivWord) const { return IvsPass(ShownIvsOf(ivWord)); }
  // The slot set (0-based slot numbers).
  bool SlotPasses(int32_t slot) const { return slots == 0 || (slot >= 0 && slot < 32 && (slots >> slot & 1u)); }
  // The whole test of a frame: a frame without an encounter never passes.
  bool Passes(bool encounter, int32_t slot, uint32_t pid, uint32_t ivWord) const {
    return encounter && SlotPasses(slot) && PidPasses(pid) && IvWordPasses(ivWord);
  }
};

}  // namespace engine
