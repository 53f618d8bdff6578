// The game's linear congruential generator and every value derived from its outputs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rng {

inline constexpr uint32_t kNextMul = 0x41C64E6Du;
inline constexpr uint32_t kNextAdd = 0x00006073u;
inline constexpr uint32_t kPrevMul = 0xEEB9EB65u;
inline constexpr uint32_t kPrevAdd = 0x0A3561A1u;

// One RNG call: the seed after the call. Its output is the upper 16 bits.
constexpr uint32_t PrngNext(uint32_t seed) { return seed * kNextMul + kNextAdd; }
// The exact inverse of PrngNext.
constexpr uint32_t PrngPrev(uint32_t seed) { return seed * kPrevMul + kPrevAdd; }

constexpr uint32_t Output(uint32_t seed) { return seed >> 16; }
// The 15 bits of a call's output that can reach an IV (bits 16..30 of the seed).
constexpr uint32_t Half(uint32_t seed) { return (seed >> 16) & 0x7FFFu; }

// An affine step seed -> seed * mul + add; composing n PrngNext (or PrngPrev) calls.
struct LcgStep {
  uint32_t mul = 1;
  uint32_t add = 0;
  constexpr uint32_t operator()(uint32_t seed) const { return seed * mul + add; }
  // this step applied after `first`.
  constexpr LcgStep After(LcgStep first) const { return {mul * first.mul, mul * first.add + add}; }
};

// n calls forward (n >= 0) or -n calls back (n < 0), as one step composed by squaring: a few
// steps for any n. The generator has period 2^32, so n is taken modulo 2^32 and n calls back are
// 2^32 - n calls forward.
constexpr LcgStep Jump(int64_t n) {
  LcgStep power{kNextMul, kNextAdd}, total{};
  for (uint32_t k = static_cast<uint32_t>(n); k != 0; k >>= 1, power = power.After(power))
    if (k & 1u) total = power.After(total);
  return total;
}

// The number of calls n (0 <= n < 2^32) that lead from `from` to `to`. The generator has period
// 2^32, so n is unique. A jump of 2^k calls leaves the low k bits of a state as they are and flips
// bit k, so n is found bit by bit, lowest first, in 32 steps. With `bits` below 32 only the low
// bits are matched: the low `bits` bits of the states run through a cycle of their own, and n is
// the place in it (0 <= n < 2^bits).
constexpr uint32_t CallsBetween(uint32_t from, uint32_t to, int bits = 32) {
  LcgStep jump{kNextMul, kNextAdd};  // 2^k calls
  uint32_t n = 0;
  for (int k = 0; k < bits; ++k) {
    const uint32_t bit = 1u << k;
    if ((from ^ to) & bit) {
      from = jump(from);
      n |= bit;
    }
    jump = jump.After(jump);
  }
  return n;
}

// Low half from the first seed's output, high half from the second's.
constexpr uint32_t MakePid(uint32_t firstSeed, uint32_t secondSeed) {
  return (secondSeed & 0xFFFF0000u) | (firstSeed >> 16);
}
constexpr uint32_t MakeTwinPid(uint32_t firstSeed, uint32_t secondSeed) {
  return ((secondSeed + 0x80000000u) & 0xFFFF0000u) | ((firstSeed + 0x80000000u) >> 16);
}
constexpr uint32_t MakeIvWord(uint32_t firstOutput, uint32_t secondOutput) {
  return ((secondOutput & 0x7FFFu) << 15) | (firstOutput & 0x7FFFu);
}

// The six IVs, named; packing order in the word is HP, Atk, Def, Spe, SpA, SpD.
struct Ivs {
  int32_t hp = 0, atk = 0, def = 0, spe = 0, spa = 0, spd = 0;
  friend constexpr bool operator==(const Ivs&, const Ivs&) = default;
};
// Packs by addition with wrap-around; out-of-range values carry into neighbours as they come.
constexpr uint32_t PackIvs(const Ivs& v) {
  return static_cast<uint32_t>(v.hp) + static_cast<uint32_t>(v.atk) * 32u +
         static_cast<uint32_t>(v.def) * 1024u + static_cast<uint32_t>(v.spe) * 0x8000u +
         static_cast<uint32_t>(v.spa) * 0x100000u + static_cast<uint32_t>(v.spd) * 0x2000000u;
}
constexpr Ivs UnpackIvs(uint32_t w) {
  auto at = [w](int k) { return static_cast<int32_t>((w >> (5 * k)) & 31u); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

inline constexpr std::array<std::string_view, 25> kNatureNames = {
    "がんばりや", "さみしがり", "ゆうかん", "いじっぱり", "やんちゃ",   "ずぶとい", "すなお",
    "のんき",     "わんぱく",   "のうてんき", "おくびょう", "せっかち",   "まじめ",   "ようき",
    "むじゃき",   "ひかえめ",   "おっとり",  "れいせい",   "てれや",     "うっかりや", "おだやか",
    "おとなしい", "なまいき",   "しんちょう", "きまぐれ"};

inline constexpr std::string_view kAbility1 = "特性１";
inline constexpr std::string_view kAbility2 = "特性２";
inline constexpr std::string_view kAny = "指定無し";

constexpr uint32_t NatureIndex(uint32_t pid) { return pid % 25u; }
// A 16-bit output / kNatureDivisor gives a nature 0..24 (the nature a frame draws).
inline constexpr uint32_t kNatureDivisor = 0xA3E;
constexpr uint32_t GenderValue(uint32_t pid) { return pid & 0xFFu; }
constexpr uint32_t ShinyValue(uint32_t pid, uint32_t tid, uint32_t sid) {
  return tid ^ sid ^ (pid >> 16) ^ (pid & 0xFFFFu);
}
constexpr bool IsShiny(uint32_t pid, uint32_t tid, uint32_t sid) { return ShinyValue(pid, tid, sid) < 8u; }
constexpr bool IsRestricted(uint32_t originSeed) { return originSeed < 0xF000u; }

enum class NatureForm { Plain, Coded };
// Plain: the name (in the current language); coded: "%02X(%s)" with the index in hexadecimal.
std::string NatureText(uint32_t pid, NatureForm form);
constexpr std::string_view AbilityText(uint32_t pid) { return (pid & 1u) ? kAbility2 : kAbility1; }

// The eight generation patterns, ids 1..8.
enum class PidOrder { Normal, Reversed };
struct PatternLayout {
  int id;
  PidOrder order;
  int firstIvCall;
  int secondIvCall;
};
// Every layout in catalogue order (pattern 4 has three).
inline constexpr std::array<PatternLayout, 10> kPatternCatalogue = {{
    {1, PidOrder::Normal, 3, 4},
    {2, PidOrder::Normal, 4, 5},
    {3, PidOrder::Normal, 3, 5},
    {4, PidOrder::Reversed, 3, 5},
    {4, PidOrder::Reversed, 4, 5},
    {4, PidOrder::Reversed, 4, 6},
    {5, PidOrder::Normal, 4, 6},
    {6, PidOrder::Normal, 5, 6},
    {7, PidOrder::Reversed, 3, 4},
    {8, PidOrder::Reversed, 5, 6},
}};
// Check-box captions, by id (index 0 unused).
inline constexpr std::array<std::string_view, 9> kPatternNames = {
    "",         "Normal D/P or GBA", "Non-Event D/P or GBA", "Normal GBA",          "Rare GBA Event",
    "Rare GBA", "Ultra Rare GBA",    "Uncommon GBA Event",   "Ultra Rare GBA Event"};
// Labels of the result lines that name a pattern ("Normal GBA/DP" for 1, the name otherwise).
inline constexpr std::array<std::string_view, 9> kPatternResultLabels = {
    "",         "Normal GBA/DP",  "Non-Event D/P or GBA", "Normal GBA",          "Rare GBA Event",
    "Rare GBA", "Ultra Rare GBA", "Uncommon GBA Event",   "Ultra Rare GBA Event"};

struct Creature {
  uint32_t pid;
  uint32_t ivWord;
};
// Generates the creature of `origin` under one layout (the model every search inverts).
constexpr Creature Generate(uint32_t origin, const PatternLayout& layout) {
  std::array<uint32_t, 7> s{};
  s[0] = origin;
  for (int k = 1; k <= 6; ++k) s[k] = PrngNext(s[k - 1]);
  uint32_t pid = layout.order == PidOrder::Normal ? MakePid(s[1], s[2]) : MakePid(s[2], s[1]);
  return {pid, MakeIvWord(s[layout.firstIvCall] >> 16, s[layout.secondIvCall] >> 16)};
}

}  // namespace rng
