/*
 * Runs the PID and IV tests, where a field at its open value lets everything through. Gender is
 * tested apart from the other PID conditions, so a caller that judges it by a species' ratio byte
 * can still share the rest.
 */
#include "creatures/frame_filter.h"

#include "core/hidden_power.h"

namespace engine {

bool FrameFilter::PidPasses(uint32_t pid) const {
  if (gender != FrameGender::None && ratio != kFixedRatio && GenderOf(pid, ratio) != gender) return false;
  return PidPassesBesidesGender(pid);
}

bool FrameFilter::PidPassesBesidesGender(uint32_t pid) const {
  if (!NaturePasses(rng::NatureIndex(pid))) return false;
  if (ability >= 0 && (pid & 1u) != static_cast<uint32_t>(ability)) return false;
  return !shinyOnly || rng::IsShiny(pid, tid, sid);
}

bool FrameFilter::IvsPass(const ShownIvs& ivs) const {
  for (size_t k = 0; k < 6; ++k)
    if (ivs[k] < ivMin[k] || ivs[k] > ivMax[k]) return false;
  // Power starts at 30, so a limit of 30 or less excludes nothing and the calculation is needed
  // only for a type or a higher limit.
  if (hiddenType < 0 && hiddenPowerMin <= 30) return true;
  // Hidden power reads the IVs in the game's order: HP, Atk, Def, Spe, SpA, SpD.
  const rng::strMezapa h = rng::GetMezapa(rng::Ivs{static_cast<int32_t>(ivs[0]), static_cast<int32_t>(ivs[1]),
                                                   static_cast<int32_t>(ivs[2]), static_cast<int32_t>(ivs[5]),
                                                   static_cast<int32_t>(ivs[3]), static_cast<int32_t>(ivs[4])});
  return (hiddenType < 0 || h.typeIndex == hiddenType) && h.power >= hiddenPowerMin;
}

}  // namespace engine
