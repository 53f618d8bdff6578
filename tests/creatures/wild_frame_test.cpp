/*
 * Checks GenerateWildFrame against Plain, a second generator that takes the calls of a frame one
 * by one in the order they are used. Both start from the same seed, so one call too many or too
 * few in either shifts the values after it and shows up as a different PID or different IVs. One
 * test sweeps games, kinds and leads with made-up settings, another uses real places and static
 * encounters, where the species decides ratio and level. The rest pin known frames, the effect of
 * leads and the slot counts.
 */
#include "creatures/wild_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rng.h"
#include "creatures/game_data.h"
#include "creatures/wild_places.h"

namespace engine {
namespace {

// A plain generator of one frame, step by step as the games draw it: the values of the frame's
// calls taken one after another from a list.
struct PlainFrame {
  // Stays true for kinds without an encounter draw. A false value does not end the frame: slot,
  // PID, IVs and item are still worked out and compared.
  bool encounter = true;
  int slot = -1;
  int level = -1;  // 0: the highest
  uint32_t pid = 0;
  uint32_t ivs[6] = {};  // H A B C D S
  int item = -1;         // -1 none drawn; 0 なし, 1 50%, 2 5%
  uint32_t first = 0;
  int species = 0;
};

// A place's slots as the game's encounter code holds them (static encounters: one slot), and
// whether the creature is made by Method 1.
struct PlainPlace {
  std::vector<Slot> slots;
  bool method1 = false;
};

// Without a place the ratio and level range come from the settings; with one, from the slot's
// species and levels. The encounter rate is read from the settings in both cases.
PlainFrame Plain(uint32_t seed, const WildSettings& s, const PlainPlace* place = nullptr) {
  std::vector<uint32_t> r;
  uint32_t state = seed;
  size_t next = 0;
  const bool hgss = s.game == WildGame::HeartGoldSoulSilver;
  // Hands out the upper 16 bits of successive states, extending the list on demand. The value at
  // index 0 belongs to the state one step after the seed.
  auto call = [&] {
    while (r.size() <= next) {
      state = state * 0x41C64E6Du + 0x6073u;
      r.push_back(state >> 16);
    }
    return r[next++];
  };
  // HeartGold/SoulSilver take the remainder, the other games divide. For n = 100 the divisor is
  // 65535 / 100 + 1 = 656, and 65535 / 656 = 99, so the result stays below n. Draws written as
  // call() % n below use the remainder in every game.
  auto draw = [&](uint32_t n) {
    const uint32_t v = call();
    return hgss ? v % n : v / (0xFFFF / n + 1);
  };
  const bool isStatic = s.kind == WildKind::Static;
  const bool rod = s.kind == WildKind::OldRod || s.kind == WildKind::GoodRod || s.kind == WildKind::SuperRod;
  bool charmLead = (s.lead == WildLead::CuteCharmFemale || s.lead == WildLead::CuteCharmMale) && s.ratio != 0;
  const bool pressure = s.lead == WildLead::Pressure && !isStatic;
  uint32_t ratio = s.ratio;

  PlainFrame f;
  f.first = call();
  // Rewinds after the peek, so the value kept in first is also the first one the frame uses.
  next = 0;
  if (!isStatic) {
    if (rod) {
      if (hgss) {
        // The walking Pokémon's bonus on a rate the place has, then the lead's doubling.
        const uint32_t base = s.rate + (s.rate > 0 ? s.followBonus : 0);
        // The bonus is added before the doubling: rate 25 with bonus 10 gives 35, and 70 with the
        // lead. A rate of 0 stays 0, as the bonus is left out. A result of 100 or more makes the
        // encounter certain.
        const uint32_t rate = s.lead == WildLead::SuctionCups ? 2 * base : base;
        f.encounter = call() % 100 < rate;
      } else {
        f.encounter = draw(100) < static_cast<uint32_t>(s.rate);
      }
    } else if (s.kind == WildKind::RockSmash) {
      const uint32_t rate = s.lead == WildLead::ArenaTrap ? 2 * s.rate : s.rate;
      f.encounter = call() % 100 < rate;
    }
    // Running upper bounds of the slots in percent. Each list ends in 100 and the draw is at most
    // 99, which is what stops the loop that looks up the slot.
    std::vector<uint32_t> bounds;
    switch (s.kind) {
      case WildKind::Grass:
        bounds = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
        break;
      case WildKind::Surf:
        bounds = {60, 90, 95, 99, 100};
        break;
      case WildKind::OldRod:
        bounds = hgss ? std::vector<uint32_t>{40, 70, 85, 95, 100} : std::vector<uint32_t>{60, 90, 95, 99, 100};
        break;
      case WildKind::GoodRod:
      case WildKind::SuperRod:
        bounds = hgss ? std::vector<uint32_t>{40, 70, 85, 95, 100} : std::vector<uint32_t>{40, 80, 95, 99, 100};
        break;
      case WildKind::RockSmash:
        bounds = {80, 100};
        break;
      case WildKind::Static:
        break;
    }
    const uint32_t s100 = draw(100);
    // A draw equal to a bound belongs to the next slot: in grass, 60 passes 20, 40, 50 and 60 and
    // lands in slot 4.
    for (f.slot = 0; s100 >= bounds[static_cast<size_t>(f.slot)];) ++f.slot;
    if (place != nullptr) {
      const auto& t = place->slots;
      if (s.kind == WildKind::Grass) {
        // The level lead, half the time, moves to the highest slot of the species, scanning the
        // table as the game does.
        if (pressure && draw(2) != 0) {
          // The search starts from the drawn slot and moves on a strictly higher level, so equal
          // levels keep the slot already chosen. The changed slot is what the test expects back,
          // not just its level.
          size_t chosen = static_cast<size_t>(f.slot);
          for (size_t i = 0; i < t.size(); ++i)
            if (t[i].species == t[chosen].species && t[i].maxLevel > t[chosen].maxLevel) chosen = i;
          f.slot = static_cast<int>(chosen);
        }
        // Grass levels are fixed per slot, so no call is spent on them, unlike the other kinds
        // below.
        f.level = t[static_cast<size_t>(f.slot)].maxLevel;
      } else {
        const Slot& slot = t[static_cast<size_t>(f.slot)];
        // Both ends are included: levels 20 to 40 give 20 + call % 21. The call is spent even when
        // the two are equal, and the lead's draw comes after it, whether or not it then replaces
        // the level.
        f.level = slot.minLevel + static_cast<int>(call() % static_cast<uint32_t>(slot.maxLevel - slot.minLevel + 1));
        if (pressure && draw(2) != 0) f.level = slot.maxLevel;
      }
    } else if (s.kind == WildKind::Grass) {
      if (pressure && draw(2) != 0) f.level = 0;
    } else {
      // Needs levelMax >= levelMin; at levelMin - 1 the modulus would be zero.
      f.level = s.levelMin + static_cast<int>(call() % static_cast<uint32_t>(s.levelMax - s.levelMin + 1));
      if (pressure && draw(2) != 0) f.level = s.levelMax;
    }
  }
  if (place != nullptr) {
    // A static encounter leaves slot at -1, which max turns into index 0, its single slot.
    const Slot& slot = place->slots[static_cast<size_t>(std::max(f.slot, 0))];
    f.species = slot.species;
    ratio = FindSpecies(slot.species)->genderRatio;
    charmLead = (s.lead == WildLead::CuteCharmFemale || s.lead == WildLead::CuteCharmMale) && ratio != 0 &&
                ratio != 254 && ratio != 255;
    if (isStatic) f.level = slot.minLevel;
  }
  // The draw sits last in the condition on purpose: it is spent only when the lead can act.
  // Drawing it earlier would shift the calls of all other frames. Results 1 and 2 succeed, so two
  // in three.
  const bool cc = charmLead && !(place && place->method1) && draw(3) != 0;
  uint32_t nature;
  if (place != nullptr && place->method1) {
    // The low half needs its own statement, since the operands of | have no fixed order of
    // evaluation and the first call must become the low half.
    const uint32_t low = call();
    f.pid = call() << 16 | low;
  } else if (cc) {
    nature = draw(25);
    // The PID is built without a search. The offset is a multiple of 25, so the nature survives as
    // pid % 25. With ratio 127 it is 25 * (5 + 1) = 150, giving PIDs 150 to 174, all at or above
    // the ratio; with the male lead they are 0 to 24.
    f.pid = (s.lead == WildLead::CuteCharmFemale ? 25 * (ratio / 25 + 1) : 0) + nature;
  } else {
    if (s.lead == WildLead::Synchronize) {
      // Success costs one call and failure two, because the nature is then drawn as usual.
      nature = draw(2) == 0 ? s.syncNature : draw(25);
    } else {
      nature = draw(25);
    }
    // Each try spends two calls until the nature fits, so the IV calls have no fixed distance from
    // the seed.
    do {
      const uint32_t low = call();
      const uint32_t high = call();
      f.pid = high << 16 | low;
    } while (f.pid % 25 != nature);
  }
  // Each initialiser is a full expression, so a is surely drawn before b.
  const uint32_t a = call(), b = call();
  // HP, Atk, Def from the first call; Spe, SpA, SpD from the second; shown H A B C D S.
  f.ivs[0] = a & 31;
  f.ivs[1] = a >> 5 & 31;
  f.ivs[2] = a >> 10 & 31;
  f.ivs[5] = b & 31;
  f.ivs[3] = b >> 5 & 31;
  f.ivs[4] = b >> 10 & 31;
  if (!isStatic) {
    const uint32_t i = call() % 100;
    const bool eyes = s.lead == WildLead::CompoundEyes;
    // The lead shifts the limits from 45 and 95 to 20 and 80: a draw of 30 turns from no item into
    // the 50% one, and 90 from the 50% into the 5% one.
    f.item = i < (eyes ? 20u : 45u) ? 0 : i < (eyes ? 80u : 95u) ? 1 : 2;
  }
  return f;
}

std::string Ivs(uint32_t w) {
  const rng::Ivs v = rng::UnpackIvs(w);
  return std::to_string(v.hp) + "/" + std::to_string(v.atk) + "/" + std::to_string(v.def) + "/" +
         std::to_string(v.spa) + "/" + std::to_string(v.spd) + "/" + std::to_string(v.spe);
}

uint32_t Advance(uint32_t seed, uint32_t n) { return rng::Jump(n)(seed); }

TEST(WildFrame, GivesTheKnownFrames) {
  WildSettings s;
  s.game = WildGame::DiamondPearl;
  s.kind = WildKind::Static;
  WildFrame w = GenerateWildFrame(0, s);
  EXPECT_EQ(w.pid, 0xD3C5AA89u);
  EXPECT_EQ(Ivs(w.ivWord), "10/31/16/22/0/25");
  EXPECT_FALSE(w.itemDrawn);
  EXPECT_EQ(w.slot, -1);
  EXPECT_EQ(w.level, -1);
  s.game = WildGame::Platinum;  // computes as Diamond/Pearl
  EXPECT_EQ(GenerateWildFrame(0, s).pid, 0xD3C5AA89u);

  s.game = WildGame::HeartGoldSoulSilver;
  w = GenerateWildFrame(Advance(0, 1), s);
  EXPECT_EQ(w.pid, 0x3080375Du);
  EXPECT_EQ(Ivs(w.ivWord), "28/3/16/7/18/27");

  s.lead = WildLead::Synchronize;
  s.syncNature = 0;  // がんばりや
  // 0xC022B3CD is 3223499725, a multiple of 25, so the PID has the synchronised nature 0.
  EXPECT_EQ(GenerateWildFrame(0xAAAAAAAAu, s).pid, 0xC022B3CDu);

  // Starts from fresh settings so that the Synchronize lead does not carry over.
  s = WildSettings{};
  s.game = WildGame::Platinum;
  s.kind = WildKind::Grass;
  w = GenerateWildFrame(0x1745D174u, s);
  EXPECT_TRUE(w.encounter);
  // Grass has no encounter draw, so the first call picks the slot: 0xA243 = 41539, and 41539 / 656
  // = 63 falls between the bounds 60 and 70.
  EXPECT_EQ(w.slot, 4);
  EXPECT_EQ(w.pid, 0x59B36E13u);
  EXPECT_EQ(rng::kNatureNames[w.nature], "なまいき");
  EXPECT_EQ(Ivs(w.ivWord), "27/23/6/31/22/19");
  EXPECT_EQ(w.level, -1);
  EXPECT_TRUE(w.itemDrawn);
  EXPECT_EQ(w.firstCall, 0xA243u);
}

TEST(WildFrame, MatchesThePlainGeneratorForEveryGameKindAndLead) {
  const WildGame games[] = {WildGame::DiamondPearl, WildGame::Platinum, WildGame::HeartGoldSoulSilver};
  const WildKind kinds[] = {WildKind::Static,  WildKind::Grass,    WildKind::Surf,     WildKind::OldRod,
                            WildKind::GoodRod, WildKind::SuperRod, WildKind::RockSmash};
  const WildLead leads[] = {WildLead::None,          WildLead::Synchronize, WildLead::CuteCharmFemale,
                            WildLead::CuteCharmMale, WildLead::Pressure,    WildLead::CompoundEyes,
                            WildLead::SuctionCups,   WildLead::ArenaTrap};
  const uint32_t ratios[] = {0, 31, 63, 127, 191};
  uint32_t seedState = 0x5EED1234u;
  int frames = 0;
  for (const WildGame game : games)
    for (const WildKind kind : kinds) {
      if (!WildKindInGame(game, kind)) continue;
      for (const WildLead lead : leads)
        for (size_t k = 0; k < 40; ++k) {
          WildSettings s;
          s.game = game;
          s.kind = kind;
          s.lead = lead;
          s.ratio = ratios[k % 5];
          // 7 and 25 share no factor, so k = 0 to 24 reach all 25 natures. In the same way k * 13
          // % 101 gives rates from 0 (k = 0) up to 100 (k = 31).
          s.syncNature = static_cast<uint32_t>(k * 7 % 25);
          s.levelMin = static_cast<int32_t>(1 + k % 30);
          // Every fourth k gives a range of a single level, where the level call must still be
          // spent.
          s.levelMax = s.levelMin + static_cast<int32_t>(k % 4 == 0 ? 0 : k % 60);
          s.rate = static_cast<int32_t>(k * 13 % 101);
          seedState = seedState * 0x5D588B65u + 0x269EC3u;
          for (uint32_t f = 0; f < 25; ++f) {
            const uint32_t frameSeed = Advance(seedState, f);
            const PlainFrame want = Plain(frameSeed, s);
            const WildFrame got = GenerateWildFrame(frameSeed, s);
            const std::string where = std::string(kWildGameNames[static_cast<size_t>(game)]) + " " +
                                      std::string(kWildKindNames[static_cast<size_t>(kind)]) + " " +
                                      std::string(kWildLeadNames[static_cast<size_t>(lead)]) + " ratio " +
                                      std::to_string(s.ratio) + " seed " + std::to_string(frameSeed);
            ASSERT_EQ(got.encounter, want.encounter) << where;
            ASSERT_EQ(got.slot, want.slot) << where;
            ASSERT_EQ(got.level, want.level) << where;
            ASSERT_EQ(got.pid, want.pid) << where;
            ASSERT_EQ(got.nature, want.pid % 25) << where;
            const rng::Ivs v = rng::UnpackIvs(got.ivWord);
            const uint32_t ivs[6] = {uint32_t(v.hp),  uint32_t(v.atk), uint32_t(v.def),
                                     uint32_t(v.spa), uint32_t(v.spd), uint32_t(v.spe)};
            for (size_t i = 0; i < 6; ++i) ASSERT_EQ(ivs[i], want.ivs[i]) << where << " IV " << i;
            ASSERT_EQ(got.itemDrawn, want.item >= 0) << where;
            if (want.item >= 0) {
              ASSERT_EQ(static_cast<int>(got.item), want.item) << where;
            }
            ASSERT_EQ(got.firstCall, want.first) << where;
            ++frames;
          }
        }
    }
  // Six kinds in each of two games and seven in the third, by 8 leads, 40 settings and 25 frames:
  // 152,000. A kind wrongly skipped or let in changes the total.
  EXPECT_EQ(frames, (2 * 6 + 7) * 8 * 40 * 25);
}

// With a place the slot gives the species, its gender ratio (メロメロボディ only on two genders)
// and the level; a static encounter its species and level, and Method 1 where the data says so.
// Every kind's first places of Platinum and HeartGold, every lead, against the plain generator.
TEST(WildFrame, MatchesThePlainGeneratorAtThePlaces) {
  const WildLead leads[] = {WildLead::None,          WildLead::Synchronize, WildLead::CuteCharmFemale,
                            WildLead::CuteCharmMale, WildLead::Pressure,    WildLead::CompoundEyes,
                            WildLead::SuctionCups,   WildLead::ArenaTrap};
  uint32_t seedState = 0xC0FFEE11u;
  int frames = 0, charmedAtOneGender = 0;
  // A failed ASSERT leaves just this call of the lambda; the loops outside go on with the next
  // place or lead.
  const auto check = [&](const WildSettings& s, const PlainPlace& place, const std::string& what) {
    seedState = seedState * 0x5D588B65u + 0x269EC3u;
    for (uint32_t f = 0; f < 60; ++f) {
      const uint32_t frameSeed = Advance(seedState, f);
      const PlainFrame want = Plain(frameSeed, s, &place);
      const WildFrame got = GenerateWildFrame(frameSeed, s);
      const std::string where = what + " seed " + std::to_string(frameSeed);
      ASSERT_EQ(got.encounter, want.encounter) << where;
      ASSERT_EQ(got.slot, want.slot) << where;
      ASSERT_EQ(got.level, want.level) << where;
      ASSERT_EQ(got.species, want.species) << where;
      ASSERT_EQ(got.pid, want.pid) << where;
      const rng::Ivs v = rng::UnpackIvs(got.ivWord);
      // HP and Spe are the lowest five bits of the first and the second IV call, so one value from
      // each call is compared.
      ASSERT_EQ(static_cast<uint32_t>(v.hp), want.ivs[0]) << where;
      ASSERT_EQ(static_cast<uint32_t>(v.spe), want.ivs[5]) << where;
      // A PID made by the charm is at most 25 * (255 / 25 + 1) + 24 = 299, while a searched one
      // falls below 400 about once in ten million. A small PID here therefore betrays a charm on a
      // species without two genders.
      charmedAtOneGender += got.pid < 400 && !HasTwoGenders(got.genderRatio);
      ++frames;
    }
  };
  for (const WildGame game : {WildGame::Platinum, WildGame::HeartGoldSoulSilver}) {
    const GameVersion version = WildGameVersion(game, false);
    for (const WildKind kind : {WildKind::Grass, WildKind::Surf, WildKind::OldRod, WildKind::GoodRod,
                                WildKind::SuperRod, WildKind::RockSmash}) {
      if (!WildKindInGame(game, kind)) continue;
      const std::vector<const Place*> places = Places(version, WildTableKind(kind));
      for (size_t p = 0; p < 4 && p < places.size(); ++p) {
        const EncounterTable table = *PlaceTable(version, places[p]->id, WildTableKind(kind));
        for (const WildLead lead : leads) {
          WildSettings s;
          s.game = game;
          s.kind = kind;
          s.lead = lead;
          s.syncNature = 7;
          s.followBonus = kWildFollowerBonus[static_cast<size_t>(lead) % kWildFollowerBonus.size()];
          PlaceWildTable(s, table);
          check(s, {table.slots}, std::string(places[p]->en) + " " + std::string(kWildKindNames[size_t(kind)]) +
                                      " lead " + std::to_string(static_cast<int>(lead)));
        }
      }
    }
    for (const StaticEncounter* e : WildStatics(version))
      for (const WildLead lead : leads) {
        WildSettings s;
        s.game = game;
        s.kind = WildKind::Static;
        s.lead = lead;
        const bool method1 = e->way == StaticWay::Method1;
        PlaceWildStatic(s, e->species, e->level, method1);
        // One slot whose lowest and highest level are the same stands for the static encounter.
        check(s, {{{e->species, e->level, e->level}}, method1}, StaticName(*e, rng::Language::English));
      }
  }
  // The total depends on the place data, so this is a lower bound that catches empty lists.
  EXPECT_GT(frames, 20000);
  EXPECT_EQ(charmedAtOneGender, 0) << "メロメロボディ made a PID without a search for a species of one gender";
}

// The leads' effects where they act, and no effect where they do not.
TEST(WildFrame, LeadsActOnlyWhereTheyBelong) {
  WildSettings s;
  s.game = WildGame::HeartGoldSoulSilver;
  s.kind = WildKind::Static;
  s.ratio = 127;
  int charmedFemale = 0, charmedMale = 0;
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    s.lead = WildLead::CuteCharmFemale;
    const WildFrame f = GenerateWildFrame(seed * 0x10001u, s);
    // A searched PID is hardly ever this small, so the test on size picks out the charmed frames
    // without asking the generator.
    if (f.pid < 256) {
      EXPECT_GE(f.pid & 0xFF, 127u) << seed;  // opposite to the lead: male
      ++charmedFemale;
    }
    s.lead = WildLead::CuteCharmMale;
    const WildFrame m = GenerateWildFrame(seed * 0x10001u, s);
    if (m.pid < 25) ++charmedMale;
  }
  // About 2,000 of 3,000 are expected; 1,800 leaves room for chance.
  EXPECT_GT(charmedFemale, 1800);  // two in three
  EXPECT_GT(charmedMale, 1800);

  // A fixed ratio: no charm; static: no level lead, no item lead; Platinum: no rod or rock lead.
  const struct {
    WildGame game;
    WildKind kind;
    WildLead lead;
    uint32_t ratio;
  } idle[] = {{WildGame::Platinum, WildKind::Grass, WildLead::CuteCharmFemale, 0},
              {WildGame::HeartGoldSoulSilver, WildKind::Static, WildLead::Pressure, 127},
              {WildGame::HeartGoldSoulSilver, WildKind::Static, WildLead::CompoundEyes, 127},
              {WildGame::Platinum, WildKind::SuperRod, WildLead::SuctionCups, 127},
              {WildGame::HeartGoldSoulSilver, WildKind::Grass, WildLead::ArenaTrap, 127},
              {WildGame::HeartGoldSoulSilver, WildKind::Surf, WildLead::SuctionCups, 127}};
  for (const auto& c : idle) {
    WildSettings with;
    with.game = c.game;
    with.kind = c.kind;
    with.lead = c.lead;
    with.ratio = c.ratio;
    // Only the lead differs between the two. If an idle lead still spent a call, the later values
    // would shift and the PIDs or IVs would part.
    WildSettings without = with;
    without.lead = WildLead::None;
    for (uint32_t seed = 0; seed < 200; ++seed) {
      const WildFrame a = GenerateWildFrame(seed * 0x9E3779B9u, with),
                      b = GenerateWildFrame(seed * 0x9E3779B9u, without);
      ASSERT_EQ(a.pid, b.pid) << kWildLeadNames[static_cast<size_t>(c.lead)];
      ASSERT_EQ(a.ivWord, b.ivWord);
      ASSERT_EQ(a.level, b.level);
      ASSERT_EQ(a.item, b.item);
    }
  }
}

TEST(WildFrame, SlotCountsByKind) {
  const std::pair<WildKind, int32_t> counts[] = {
      {WildKind::Static, 0},  {WildKind::Grass, 12},   {WildKind::Surf, 5},     {WildKind::OldRod, 5},
      {WildKind::GoodRod, 5}, {WildKind::SuperRod, 5}, {WildKind::RockSmash, 2}};
  for (const auto& [kind, n] : counts) EXPECT_EQ(WildSlotCount(kind), n) << kWildKindNames[static_cast<size_t>(kind)];
}

}  // namespace
}  // namespace engine
