/*
 * Checks both stages of an egg: the held egg's PID, drawn from a Mersenne Twister with optional
 * re-rolls, and the picked-up egg's IVs, drawn from a linear generator and partly copied from the
 * parents. Each stage is held to fixed known results and to a plain second implementation,
 * PlainHeldPid or PlainPickup, which shares no generator code with the library under test. The row
 * text and filters are then checked on PIDs and IVs whose properties can be worked out by hand.
 */
#include "creatures/egg.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/hidden_power.h"
#include "core/rng.h"

namespace engine {
namespace {

constexpr uint32_t kTid = 12345, kSid = 54321;

// The held egg as the games make it, written plainly: the library's Twister, N outputs
// discarded, then up to four re-rolls while the PID is not shiny.
uint32_t PlainHeldPid(uint32_t seed, uint32_t advance, bool masuda, uint32_t tid, uint32_t sid) {
  std::mt19937 gen(seed);
  // Advance 0 discards nothing and takes the Twister's first output, so advance N is output N
  // counted from zero.
  gen.discard(advance);
  uint32_t pid = static_cast<uint32_t>(gen());
  if (!masuda) return pid;
  for (int roll = 0; roll < 4; ++roll) {
    const uint32_t v = tid ^ sid ^ (pid >> 16) ^ (pid & 0xFFFF);
    if (v < 8) break;
    pid = pid * 0x6C078965u + 1;
  }
  return pid;
}

TEST(HeldEgg, GivesTheChecksOfTheGames) {
  struct Case {
    uint32_t seed, advance;
    bool masuda;
    uint32_t pid;
  };
  const Case cases[] = {{0, 0, false, 0x8C7F0AAC}, {0, 0, true, 0xA3AB7EC8}, {0, 1, true, 0x8373E41B}};
  for (const Case& c : cases) {
    uint32_t got = 0;
    // The callback runs for the advances on the way as well, so only the last one asked for is
    // kept. If it never came, got would stay 0 and match no case.
    ForEachHeldEgg(c.seed, c.advance, {c.masuda, kTid, kSid, 127}, [&](uint32_t n, uint32_t pid) {
      if (n == c.advance) got = pid;
    });
    EXPECT_EQ(got, c.pid) << "seed " << c.seed << " advance " << c.advance << " masuda " << c.masuda;
  }
}

// Every advance up to past the Twister's second twist, with and without 国際孵化, against the
// plain generator; IDs that make shiny PIDs common enough that a re-roll stops early.
TEST(HeldEgg, AgreesWithThePlainGeneratorAtEveryAdvance) {
  for (const uint32_t seed : {0u, 0x0A001AB7u, 0xFFFFFFFFu})
    for (const bool masuda : {false, true}) {
      std::vector<uint32_t> got;
      ForEachHeldEgg(seed, 1300, {masuda, kTid, kSid, 127}, [&](uint32_t n, uint32_t pid) {
        // Comparing n with the number of PIDs so far proves that advances start at 0 and come in
        // order, with no gap or repeat.
        EXPECT_EQ(n, got.size());
        got.push_back(pid);
      });
      ASSERT_EQ(got.size(), 1301u);
      // The plain generator reseeds and discards from the start for each comparison, so it is
      // sampled at every 37th advance: 36 points, from 0 to 1295. The Twister's state is 624
      // words, so the points reach past 1248, where the third block of outputs begins.
      for (uint32_t n = 0; n < got.size(); n += 37)
        ASSERT_EQ(got[n], PlainHeldPid(seed, n, masuda, kTid, kSid)) << seed << " advance " << n << " " << masuda;
    }
}

// A re-roll that lands on a shiny PID stops there, and the fourth stands even when not shiny.
TEST(HeldEgg, RerollsStopAtTheFirstShinyAndEndAfterFour) {
  uint32_t pid = 0x12345678;
  uint32_t rolled[5] = {pid};
  // rolled[0] is the PID before any re-roll and rolled[k] the PID after k of them.
  for (int k = 1; k < 5; ++k) rolled[k] = rolled[k - 1] * kMasudaMul + 1;
  // IDs that make the second re-roll shiny (v = 0), and IDs that make none shiny.
  const uint32_t shinyTid = (rolled[2] >> 16) ^ (rolled[2] & 0xFFFF);
  // The result is rolled[2] only while rolled[0] and rolled[1] are not shiny for shinyTid, so
  // another starting PID would need that checked again.
  EXPECT_EQ(HeldEggPid(pid, true, shinyTid, 0), rolled[2]);
  uint32_t plainTid = 0;
  // With a secret ID of 0, each of the five PIDs is shiny for just eight trainer IDs. At most 40
  // values are ruled out, so the search ends at 40 or earlier.
  for (;; ++plainTid) {
    bool any = false;
    for (const uint32_t r : rolled) any |= rng::IsShiny(r, plainTid, 0);
    if (!any) break;
  }
  EXPECT_EQ(HeldEggPid(pid, true, plainTid, 0), rolled[4]);
  EXPECT_EQ(HeldEggPid(pid, false, shinyTid, 0), pid);
}

TEST(HeldEgg, GendersByRatioAndByBit15) {
  struct Case {
    uint32_t pid, ratio;
    EggGender gender;
  };
  // A low byte below the ratio is female and one equal to it is male: 0x7E is 126, under 127,
  // while 0x7F is 127. In the last case the low byte 0xFF plays no part, because only bit 15
  // decides.
  const Case cases[] = {
      {0x0000007E, 127, EggGender::Female}, {0x0000007F, 127, EggGender::Male},  {0x000000FF, 191, EggGender::Male},
      {0x000000BE, 191, EggGender::Female}, {0x0000001E, 31, EggGender::Female}, {0x12345600, kFixedRatio, EggGender::None},
      {0x00008000, kBit15Gender, EggGender::Male}, {0xFFFF7FFF, kBit15Gender, EggGender::Female},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeldEggGender(c.pid, c.ratio), c.gender) << std::hex << c.pid << " ratio " << std::dec << c.ratio;
}

TEST(HeldEgg, FilterAndRowText) {
  const HeldEggSettings s{true, kTid, kSid, 127};
  std::string row;
  // The low byte 0xC8 is 200, which is not below 127, hence male. Bit 0 is clear, hence ability 1.
  AppendHeldEggRow(row, 0, 0xA3AB7EC8, s);
  EXPECT_EQ(row, "0,A3AB7EC8,おだやか,1,200,♂,-");
  row.clear();
  // A PID shiny for the IDs: v = 12345 ^ 54321 ^ 0xC0DE ^ low.
  const uint32_t low = kTid ^ kSid ^ 0xC0DE ^ 5;
  const uint32_t shiny = 0xC0DE0000 | low;
  AppendHeldEggRow(row, 17, shiny, {false, kTid, kSid, kFixedRatio});
  char want[64];
  // The temporary string lives until the end of this statement, so its c_str pointer is valid for
  // the whole call.
  std::snprintf(want, sizeof want, "17,%08X,%s,%u,%u,-,★5", shiny,
                std::string(rng::kNatureNames[shiny % 25]).c_str(), (shiny & 1) + 1, shiny & 0xFF);
  EXPECT_EQ(row, want);

  struct Case {
    HeldEggFilter f;
    uint32_t pid;
    bool passes;
  };
  // natures is a bit set indexed by PID % 25, with 0 accepting any nature. ability counts from 0
  // although the row prints it from 1, and gender is 0 for male and 1 for female.
  const Case cases[] = {
      {{}, 0xA3AB7EC8, true},
      {{.natures = 1u << 20}, 0xA3AB7EC8, true},  // おだやか
      {{.natures = 1u << 13}, 0xA3AB7EC8, false},
      {{.natures = 1u << 13 | 1u << 20}, 0xA3AB7EC8, true},  // ようき or おだやか
      {{.ability = 0}, 0xA3AB7EC8, true},
      {{.ability = 1}, 0xA3AB7EC8, false},
      {{.gender = 0}, 0xA3AB7EC8, true},
      {{.gender = 1}, 0xA3AB7EC8, false},
      {{.shinyOnly = true}, 0xA3AB7EC8, false},
      {{.shinyOnly = true}, shiny, true},
  };
  for (const Case& c : cases) EXPECT_EQ(HeldEggPasses(c.pid, s, c.f), c.passes) << std::hex << c.pid;
  // With a fixed ratio the gender filter is not applied, as on the wild tab.
  EXPECT_TRUE(HeldEggPasses(0xA3AB7EC8, {true, kTid, kSid, kFixedRatio}, {.gender = 0}));
  EXPECT_TRUE(HeldEggPasses(0xA3AB7EC8, {true, kTid, kSid, kFixedRatio}, {.gender = 1}));
  EXPECT_FALSE(HeldEggPasses(0xA3AB7EC8, {true, kTid, kSid, kBit15Gender}, {.gender = 0}));  // bit 15 clear: ♀
}

// The three picks of both games from the six calls' values (before their modulo).
TEST(PickedUpEgg, InheritanceOfBothGames) {
  // The order matches the indexes of SixIvs, with Spe before SpA and SpD, unlike the order of the
  // printed rows.
  enum { HP, Atk, Def, Spe, SpA, SpD };
  struct Case {
    EggGame game;
    std::array<uint32_t, 6> calls;
    std::array<EggPick, 3> picks;
  };
  const EggGame dp = EggGame::DiamondPearlPlatinum, hg = EggGame::HeartGoldSoulSilver;
  // The first three calls choose the stats and the last three the parents, by their lowest bit.
  // For 5, 4, 3 the dp lists all end in SpD, so one stat is picked three times. In hg a picked
  // stat leaves the list, which gives SpD, SpA, Spe.
  const Case cases[] = {
      {dp, {0, 0, 0, 0, 0, 0}, {{{HP, 0}, {Atk, 0}, {Atk, 0}}}},
      {hg, {0, 0, 0, 0, 0, 0}, {{{HP, 0}, {Atk, 0}, {Def, 0}}}},
      {dp, {5, 4, 3, 0, 1, 0}, {{{SpD, 0}, {SpD, 1}, {SpD, 0}}}},
      {hg, {5, 4, 3, 0, 1, 0}, {{{SpD, 0}, {SpA, 1}, {Spe, 0}}}},
      {dp, {1, 0, 1, 1, 1, 1}, {{{Atk, 1}, {Atk, 1}, {Spe, 1}}}},
      {hg, {1, 0, 1, 1, 1, 1}, {{{Atk, 1}, {HP, 1}, {Spe, 1}}}},
      {dp, {0xFFFF, 0xFFFE, 0x8001, 3, 2, 0xFFFF}, {{{Spe, 1}, {SpD, 0}, {Spe, 1}}}},
      {hg, {0xFFFF, 0xFFFE, 0x8001, 3, 2, 0xFFFF}, {{{Spe, 1}, {SpD, 0}, {Atk, 1}}}},
      {dp, {2, 1, 2, 0, 0, 1}, {{{Def, 0}, {Def, 0}, {SpA, 1}}}},
      {hg, {2, 1, 2, 0, 0, 1}, {{{Def, 0}, {Atk, 0}, {SpA, 1}}}},
  };
  for (const Case& c : cases) {
    const std::array<EggPick, 3> got = EggPicks(c.game, c.calls);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(got[k].stat, c.picks[k].stat) << kEggGameNames[static_cast<int>(c.game)] << " calls " << c.calls[0]
                                              << " " << c.calls[1] << " " << c.calls[2] << " pick " << k;
      EXPECT_EQ(got[k].parent, c.picks[k].parent) << "pick " << k << " calls " << c.calls[3 + k];
    }
  }
}

// The picked-up egg written from the games' words: eight calls from the frame's state, the
// lists named as the game keeps them.
SixIvs PlainPickup(uint32_t seed, uint32_t frame, EggGame game, const SixIvs& a, const SixIvs& b) {
  uint32_t state = seed;
  for (uint32_t i = 0; i < frame; ++i) state = state * 0x41C64E6D + 0x6073;
  uint32_t r[8];
  for (uint32_t& v : r) {
    // The state steps before it is read, so frame 0 uses the first output after the seed, not the
    // seed itself.
    state = state * 0x41C64E6D + 0x6073;
    v = state >> 16;
  }
  SixIvs iv;  // HP, Atk, Def, Spe, SpA, SpD
  // Each 16-bit call holds three five-bit IVs, and its top bit is unused.
  iv[0] = r[0] & 31, iv[1] = (r[0] >> 5) & 31, iv[2] = (r[0] >> 10) & 31;
  iv[3] = r[1] & 31, iv[4] = (r[1] >> 5) & 31, iv[5] = (r[1] >> 10) & 31;
  std::vector<int> stats;
  if (game == EggGame::DiamondPearlPlatinum) {
    // The second list lacks HP and the third lacks HP and Def, but a stat picked earlier stays in
    // them, so picks can repeat.
    const std::vector<int> l0 = {0, 1, 2, 3, 4, 5}, l1 = {1, 2, 3, 4, 5}, l2 = {1, 3, 4, 5};
    stats = {l0[r[2] % 6], l1[r[3] % 5], l2[r[4] % 4]};
  } else {
    std::vector<int> left = {0, 1, 2, 3, 4, 5};
    for (const uint32_t n : {6u, 5u, 4u}) {
      // The index 2 + (6 - n) walks r[2], r[3], r[4] as the list shrinks from 6 to 5 to 4.
      const uint32_t p = r[2 + (6 - n)] % n;
      stats.push_back(left[p]);
      left.erase(left.begin() + p);
    }
  }
  // Picks are applied in order, so when a stat repeats, the later pick's parent wins.
  for (int k = 0; k < 3; ++k) iv[stats[k]] = (r[5 + k] % 2) ? b[stats[k]] : a[stats[k]];
  return iv;
}

TEST(PickedUpEgg, GivesTheChecksOfBothGames) {
  const SixIvs all31{31, 31, 31, 31, 31, 31};
  // H A B C D S is HP, Atk, Def, SpA, SpD, Spe.
  const EggIvs dp = PickupEgg(0, EggGame::DiamondPearlPlatinum, all31, all31);
  // From seed 0 the first two calls are 0 and 0xE97E, so the egg's own IVs are 0, 0, 0, 30, 11,
  // 26. Atk, Spe and SpA are then replaced by 31. The other game replaces HP instead of Atk.
  EXPECT_EQ(dp.iv, (SixIvs{0, 31, 0, 31, 31, 26}));
  const EggIvs hg = PickupEgg(0, EggGame::HeartGoldSoulSilver, all31, all31);
  EXPECT_EQ(hg.iv, (SixIvs{31, 0, 0, 31, 31, 26}));
}

TEST(PickedUpEgg, AgreesWithThePlainGenerator) {
  // The parents differ in every stat and no value occurs twice, so a wrong parent or a wrong stat
  // shows up in the result.
  const SixIvs a{1, 2, 3, 4, 5, 6}, b{30, 29, 28, 27, 26, 25};
  for (const EggGame game : {EggGame::DiamondPearlPlatinum, EggGame::HeartGoldSoulSilver})
    for (const uint32_t seed : {0u, 0x0A001AB7u, 0xFFFFFFFFu}) {
      uint32_t state = seed;
      // state steps together with frame, so PickupEgg gets the state that PlainPickup reaches by
      // stepping from the seed.
      for (uint32_t frame = 0; frame < 300; ++frame, state = rng::PrngNext(state)) {
        const EggIvs got = PickupEgg(state, game, a, b);
        ASSERT_EQ(got.iv, PlainPickup(seed, frame, game, a, b)) << seed << " frame " << frame;
        for (int k = 0; k < 6; ++k) {
          if (got.from[k] == 0) {
            EXPECT_EQ(got.iv[k], a[k]);
          } else if (got.from[k] == 1) {
            EXPECT_EQ(got.iv[k], b[k]);
          }
        }
      }
    }
}

TEST(PickedUpEgg, RowTextAndFilter) {
  const SixIvs all31{31, 31, 31, 31, 31, 31};
  std::string row;
  AppendEggIvRow(row, 0, PickupEgg(0, EggGame::HeartGoldSoulSilver, all31, all31));
  const rng::strMezapa hidden = rng::GetMezapa(rng::Ivs{31, 0, 0, 31, 31, 26});
  // The columns run HP, Atk, Def, SpA, SpD, Spe, so the last two IVs are 26 for SpD and 31 for
  // Spe. The letter marks an inherited IV's parent.
  EXPECT_EQ(row, "0,31(B),0,0,31(B),26,31(A)," + std::string(hidden.type) + "," + std::to_string(hidden.power));
  EggIvs egg;
  egg.iv = {31, 30, 31, 31, 31, 31};
  // A source of -1 marks an IV as the egg's own, and its column carries no letter.
  egg.from = {-1, -1, -1, -1, -1, -1};
  row.clear();
  AppendEggIvRow(row, 12, egg);
  EXPECT_EQ(row, "12,31,30,31,31,31,31," + std::string(rng::GetMezapa(rng::Ivs{31, 30, 31, 31, 31, 31}).type) + ",70");

  struct Case {
    EggIvFilter f;
    bool passes;
  };
  // The egg's Atk is 30, so these two filters test both sides of an inclusive bound. The hidden
  // power value is a minimum: the egg's 70 passes 70 and fails 71.
  EggIvFilter atk30;
  atk30.min[1] = 30;
  EggIvFilter atkBelow30;
  atkBelow30.max[1] = 29;
  EggIvFilter power70;
  power70.hiddenPower = 70;
  EggIvFilter power71;
  power71.hiddenPower = 71;
  EggIvFilter type;
  type.hiddenType = rng::GetMezapa(rng::Ivs{31, 30, 31, 31, 31, 31}).typeIndex;
  EggIvFilter otherType;
  otherType.hiddenType = (type.hiddenType + 1) % 16;
  const Case cases[] = {{{}, true},   {atk30, true},  {atkBelow30, false}, {power70, true},
                        {power71, false}, {type, true}, {otherType, false}};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(EggIvsPass(egg.iv, cases[i].f), cases[i].passes) << "case " << i;
}

}  // namespace
}  // namespace engine
