// Eggs of Diamond/Pearl, Platinum and HeartGold/SoulSilver.
//
// The held egg: when the day-care man holds the egg its PID is fixed, an output of the Mersenne
// Twister seeded with the start-up seed (the generator of the trainer ID and the coin flips): the
// egg at held advance N is the output after N discarded. With parents of different languages
// (国際孵化) the PID is re-rolled, PID * 0x6C078965 + 1, up to four times while it is not shiny for
// the trainer's IDs; the fourth re-roll stands even when it is not shiny.
//
// The picked-up egg: its IVs are fixed when it is picked up, from the game's RNG at the pickup
// start-up seed. Frame M starts at the seed advanced M times; its first two calls make the IV word,
// the next six choose three stats and the parent each inherits from. Diamond/Pearl/Platinum pick
// from fixed lists (a stat may come twice); HeartGold/SoulSilver remove each chosen stat first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/mt.h"
#include "core/rng.h"
#include "creatures/frame_filter.h"
#include "creatures/frame_row.h"  // RowWords

namespace engine {

// --- The held egg ---

inline constexpr uint32_t kMasudaMul = 0x6C078965u;
inline constexpr int kMasudaRerolls = 4;

// The egg's gender items: the frame tabs' ratios, then the species whose egg is either of two
// species by bit 15 of the PID (set: Nidoran♂ / Volbeat, male; clear: Nidoran♀ / Illumise).
inline constexpr uint32_t kBit15Gender = 0x100;  // beyond every PID & 0xFF
inline constexpr std::array<std::string_view, 6> kEggGenderNames = {
    kGenderRatioNames[0], kGenderRatioNames[1], kGenderRatioNames[2], kGenderRatioNames[3], kGenderRatioNames[4],
    "ニドラン♀・イルミーゼ"};
inline constexpr std::array<uint32_t, 6> kEggGenderRatios = {kGenderRatios[0], kGenderRatios[1], kGenderRatios[2],
                                                             kGenderRatios[3], kGenderRatios[4], kBit15Gender};

enum class EggGender { None, Male, Female };  // None: a fixed ratio ("-")

struct HeldEggSettings {
  bool masuda = false;
  uint32_t tid = 0, sid = 0;
  uint32_t ratio = 127;  // one of kEggGenderRatios
};

// What a held egg's row must have; each optional part open when negative (the natures when 0).
struct HeldEggFilter {
  uint32_t natures = 0;  // bit n: nature n (0..24) passes
  int32_t ability = -1;  // 0: 特性１, 1: 特性２
  int32_t gender = -1;   // 0: ♂, 1: ♀ (not applied with a fixed ratio)
  bool shinyOnly = false;
};

// The PID from the Twister's output, with the re-rolls of 国際孵化.
constexpr uint32_t HeldEggPid(uint32_t output, bool masuda, uint32_t tid, uint32_t sid) {
  uint32_t pid = output;
  if (masuda)
    for (int i = 0; i < kMasudaRerolls && !rng::IsShiny(pid, tid, sid); ++i) pid = pid * kMasudaMul + 1u;
  return pid;
}

EggGender HeldEggGender(uint32_t pid, uint32_t ratio);
bool HeldEggPasses(uint32_t pid, const HeldEggSettings& s, const HeldEggFilter& f);

inline constexpr std::string_view kHeldEggHeader = "回数,性格値,性格,特性値,性別値,性別,色違い";
// "N,%08X,nature,1|2,PID&0xFF,♂|♀|-,★v|-" appended to `row`, the nature in the words' language.
void AppendHeldEggRow(std::string& row, uint32_t advance, uint32_t pid, const HeldEggSettings& s,
                      const RowWords& words = CurrentRowWords());

// The PIDs of held advances 0..frameMax of a start-up seed, in order, to `each(advance, pid)`.
template <class Each>
void ForEachHeldEgg(uint32_t seed, uint32_t frameMax, const HeldEggSettings& s, Each&& each) {
  rng::MtStream mt(seed);
  for (uint32_t n = 0; n <= frameMax; ++n) each(n, HeldEggPid(mt.Next(), s.masuda, s.tid, s.sid));
}

// --- The picked-up egg ---

enum class EggGame { DiamondPearlPlatinum, HeartGoldSoulSilver };
inline constexpr std::array<std::string_view, 2> kEggGameNames = {"ダイヤモンド・パール・プラチナ",
                                                                   "ハートゴールド・ソウルシルバー"};

// Stats are numbered in the game's order: HP, Atk, Def, Spe, SpA, SpD (the IV word's order).
using SixIvs = std::array<uint8_t, 6>;

// One inheritance pick: the stat and the parent (0: A, 1: B).
struct EggPick {
  uint8_t stat;
  uint8_t parent;
};

// The three picks from the six calls' values p0 = r % 6, p1 = r % 5, p2 = r % 4 and a0..a2 = r % 2.
std::array<EggPick, 3> EggPicks(EggGame game, const std::array<uint32_t, 6>& calls);

struct EggIvs {
  SixIvs iv{};                   // the final IVs, game order
  std::array<int8_t, 6> from{};  // -1: not inherited; 0: A; 1: B (the last pick of the stat)
};

// The egg of the frame that starts at `frameState` (the pickup seed advanced M times).
EggIvs PickupEgg(uint32_t frameState, EggGame game, const SixIvs& a, const SixIvs& b);

// The IV filter: ranges by stat (game order), hidden power type (negative: any) and least power.
struct EggIvFilter {
  SixIvs min{0, 0, 0, 0, 0, 0};
  SixIvs max{31, 31, 31, 31, 31, 31};
  int32_t hiddenType = -1;
  int32_t hiddenPower = 30;
};
bool EggIvsPass(const SixIvs& iv, const EggIvFilter& f);

inline constexpr std::string_view kEggIvHeader = "回数,H,A,B,C,D,S,めざぱタイプ,めざぱ威力";
// "M,H,A,B,C,D,S,type,power" (each IV followed by (A) or (B) when inherited) appended to `row`,
// the type in the words' language.
void AppendEggIvRow(std::string& row, uint32_t frame, const EggIvs& egg, const RowWords& words = CurrentRowWords());

}  // namespace engine
