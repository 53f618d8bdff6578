/*
 * Works on eggs in two separate halves, keeping nothing between calls. For a held egg, the filter
 * and the row writer both take the gender from one function, so a row shows the gender it was
 * filtered by. For a picked-up egg, PickupEgg steps the seed through eight calls, makes the egg's
 * own IVs from two and lets EggPicks turn the other six into inheritance; the IV filter and row
 * writer then take the finished IVs. The row writers only append, so clearing the row and ending
 * the line are the caller's part.
 */
#include "creatures/egg.h"

#include <cstdio>

#include "core/hidden_power.h"

namespace engine {

EggGender HeldEggGender(uint32_t pid, uint32_t ratio) {
  if (ratio == kFixedRatio) return EggGender::None;
  // This must come before the comparison below: the marker is 256, above every gender value, so
  // each PID would come out female.
  if (ratio == kBit15Gender) return (pid & 0x8000u) ? EggGender::Male : EggGender::Female;
  return rng::GenderValue(pid) < ratio ? EggGender::Female : EggGender::Male;
}

bool HeldEggPasses(uint32_t pid, const HeldEggSettings& s, const HeldEggFilter& f) {
  if (f.shinyOnly && !rng::IsShiny(pid, s.tid, s.sid)) return false;
  if (f.natures != 0 && !(f.natures >> rng::NatureIndex(pid) & 1u)) return false;
  if (f.ability >= 0 && (pid & 1u) != static_cast<uint32_t>(f.ability)) return false;
  // With a fixed ratio every egg has the species' one gender, so the gender filter is not applied.
  if (f.gender >= 0 && s.ratio != kFixedRatio) {
    const EggGender g = HeldEggGender(pid, s.ratio);
    // The ratio is not fixed here, so the gender is male or female, and any filter value other
    // than 0 asks for female.
    if (g != (f.gender == 0 ? EggGender::Male : EggGender::Female)) return false;
  }
  return true;
}

void AppendHeldEggRow(std::string& row, uint32_t advance, uint32_t pid, const HeldEggSettings& s,
                      const RowWords& words) {
  char text[48];
  int n = std::snprintf(text, sizeof text, "%u,%08X,", advance, pid);
  row.append(text, static_cast<size_t>(n));
  row.append(words.natures[rng::NatureIndex(pid)]);
  n = std::snprintf(text, sizeof text, ",%u,%u,", (pid & 1u) + 1, rng::GenderValue(pid));
  row.append(text, static_cast<size_t>(n));
  const EggGender g = HeldEggGender(pid, s.ratio);
  row.append(g == EggGender::Male ? "♂" : g == EggGender::Female ? "♀" : "-");
  const uint32_t v = rng::ShinyValue(pid, s.tid, s.sid);
  if (v < 8) {
    n = std::snprintf(text, sizeof text, ",★%u", v);
    row.append(text, static_cast<size_t>(n));
  } else {
    row.append(",-");
  }
}

std::array<EggPick, 3> EggPicks(EggGame game, const std::array<uint32_t, 6>& calls) {
  // Each remainder matches the number of stats its pick chooses from, which keeps the index inside
  // the list in both branches. Calls 10, 7, 9 give positions 4, 2, 1: the fixed lists yield stats
  // 4, 3, 3, while removal yields 4, 2, 1.
  const uint32_t p[3] = {calls[0] % 6, calls[1] % 5, calls[2] % 4};
  std::array<EggPick, 3> picks{};
  if (game == EggGame::DiamondPearlPlatinum) {
    // The games' fixed lists: the second and third leave out HP, the third Def too, whatever came before.
    static constexpr uint8_t kLists[3][6] = {{0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 3, 4, 5}};
    for (int k = 0; k < 3; ++k) picks[k].stat = kLists[k][p[k]];
  } else {
    uint8_t left[6] = {0, 1, 2, 3, 4, 5};
    uint32_t count = 6;
    for (int k = 0; k < 3; ++k) {
      picks[k].stat = left[p[k]];
      // Closing the gap keeps the remaining stats in order; the stale last entry lies beyond what
      // the next, smaller remainder can reach.
      for (uint32_t i = p[k]; i + 1 < count; ++i) left[i] = left[i + 1];
      --count;
    }
  }
  for (int k = 0; k < 3; ++k) picks[k].parent = static_cast<uint8_t>(calls[3 + k] % 2);
  return picks;
}

EggIvs PickupEgg(uint32_t frameState, EggGame game, const SixIvs& a, const SixIvs& b) {
  // The frame's own state is not used as a call: the first value comes from one step after it.
  uint32_t state = rng::PrngNext(frameState);
  const uint32_t first = state >> 16;
  state = rng::PrngNext(state);
  const uint32_t word = rng::MakeIvWord(first, state >> 16);
  std::array<uint32_t, 6> calls{};
  for (uint32_t& c : calls) {
    state = rng::PrngNext(state);
    c = state >> 16;
  }
  EggIvs egg;
  for (int k = 0; k < 6; ++k) {
    egg.iv[k] = static_cast<uint8_t>((word >> (5 * k)) & 31u);
    egg.from[k] = -1;
  }
  // The picks are applied in order, so a stat picked twice keeps the later parent, and the egg
  // then inherits fewer than three stats.
  for (const EggPick& pick : EggPicks(game, calls)) {
    egg.iv[pick.stat] = pick.parent ? b[pick.stat] : a[pick.stat];
    egg.from[pick.stat] = static_cast<int8_t>(pick.parent);
  }
  return egg;
}

namespace {

rng::Ivs Named(const SixIvs& iv) { return {iv[0], iv[1], iv[2], iv[3], iv[4], iv[5]}; }

// The columns H A B C D S in the game's stat numbers.
constexpr int kColumns[6] = {0, 1, 2, 4, 5, 3};

}  // namespace

bool EggIvsPass(const SixIvs& iv, const EggIvFilter& f) {
  for (int k = 0; k < 6; ++k)
    if (iv[k] < f.min[k] || iv[k] > f.max[k]) return false;
  // Hidden power is never below 30, so with any type allowed such a limit needs no calculation.
  if (f.hiddenType < 0 && f.hiddenPower <= 30) return true;
  const rng::strMezapa hp = rng::GetMezapa(Named(iv));
  return (f.hiddenType < 0 || hp.typeIndex == f.hiddenType) && hp.power >= f.hiddenPower;
}

void AppendEggIvRow(std::string& row, uint32_t frame, const EggIvs& egg, const RowWords& words) {
  char text[16];
  int n = std::snprintf(text, sizeof text, "%u", frame);
  row.append(text, static_cast<size_t>(n));
  // The IVs are stored with Speed at 3 but shown with it last, hence the detour through the column
  // table.
  for (const int k : kColumns) {
    n = std::snprintf(text, sizeof text, ",%u", egg.iv[k]);
    row.append(text, static_cast<size_t>(n));
    if (egg.from[k] >= 0) row.append(egg.from[k] ? "(B)" : "(A)");
  }
  const rng::strMezapa hp = rng::GetMezapa(Named(egg.iv));
  row.push_back(',');
  row.append(words.types[static_cast<size_t>(hp.typeIndex)]);
  n = std::snprintf(text, sizeof text, ",%d", hp.power);
  row.append(text, static_cast<size_t>(n));
}

}  // namespace engine
