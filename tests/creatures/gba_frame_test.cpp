/*
 * Checks the engine's frame generation and ID listing against fixed values and against Plain, a
 * second, straightforward implementation. Plain reads numbered generator outputs in the order the
 * rules consume them, so one output too many or too few shifts what is read afterwards. The fixed
 * values catch a mistake that both implementations might share. The ID tests pin single pairs
 * first, then hold the rows of the list against the same single-pair function.
 */
#include "creatures/gba_frame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/rng.h"
#include "creatures/gba_ids.h"
#include "tests/support/search_run.h"

namespace {

using engine::GbaFrame;
using engine::GbaGame;
using engine::GbaKind;
using engine::GbaLead;
using engine::GbaMethod;
using engine::GbaSettings;

// The generation as the rules read, one numbered output after another.
GbaFrame Plain(uint32_t seed, const GbaSettings& s) {
  // Output k (from 0) of the calls after the seed, made as they are first read.
  std::vector<uint32_t> outputs;
  // The state x advances only when an output not yet cached is asked for, so reading k twice, or k
  // + 1 before k, gives the same numbers. That matters for r(i) | r(i + 1) << 16, whose operands
  // have no fixed evaluation order.
  uint32_t x = seed;
  auto r = [&](size_t k) {
    while (outputs.size() <= k) {
      x = x * 0x41C64E6Du + 0x6073u;
      outputs.push_back(x >> 16);
    }
    return outputs[k];
  };
  size_t i = 0;
  GbaFrame f;
  uint32_t nature = 0;
  bool cc = false;
  const bool emerald = s.game == GbaGame::Emerald;
  if (s.kind == GbaKind::Static) {
    f.pid = r(i) | r(i + 1) << 16;
    i += 2;
  } else {
    // Outside FireRed and LeafGreen, Rock Smash spends one output on whether a creature appears.
    // With rockRate 20 the limit is 320 of 2880, one in nine. Generation goes on even when this
    // fails, so the other fields still have to match.
    if (s.kind == GbaKind::RockSmash && s.game != GbaGame::FireRedLeafGreen)
      f.encounter = r(i++) % 2880 < static_cast<uint32_t>(s.rockRate * 16);
    // Cumulative percentages, each an exclusive upper limit: a Grass draw of 55 passes 20, 40 and
    // 50 and stops at 60, slot 3. The last bound has to be 100, since it ends the search for a
    // draw of 99.
    std::vector<uint32_t> bounds;
    switch (s.kind) {
      case GbaKind::Grass: bounds = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100}; break;
      case GbaKind::Surf:
      case GbaKind::RockSmash: bounds = {60, 90, 95, 99, 100}; break;
      case GbaKind::OldRod: bounds = {70, 100}; break;
      case GbaKind::GoodRod: bounds = {60, 80, 100}; break;
      default: bounds = {40, 80, 95, 99, 100}; break;
    }
    const uint32_t slotDraw = r(i++) % 100;
    f.slot = 0;
    while (!(slotDraw < bounds[static_cast<size_t>(f.slot)])) ++f.slot;
    f.level = s.levelMin + static_cast<int>(r(i++) % static_cast<uint32_t>(s.levelMax - s.levelMin + 1));
    const bool charm = emerald && (s.lead == GbaLead::CuteCharmFemale || s.lead == GbaLead::CuteCharmMale);
    // A ratio of 0 skips this draw altogether, so the reads that follow come one output earlier.
    if (charm && s.ratio != 0) cc = r(i++) % 3 != 0;
    if (emerald && s.lead == GbaLead::Synchronize) {
      // Synchronize costs one output when it works (even) and two when it fails, because the
      // nature is then drawn from the next output.
      nature = r(i++) % 2 == 0 ? s.syncNature : r(i++) % 25;
    } else {
      nature = r(i++) % 25;
    }
    // Each refused pair costs two outputs, so the place of the IV calls depends on how many pairs
    // were refused. When cc is set the gender has to fit too: a female lead asks for a male, whose
    // low byte is at least the ratio.
    for (;;) {
      f.pid = r(i) | r(i + 1) << 16;
      i += 2;
      const bool male = (f.pid & 0xFF) >= s.ratio;
      if (f.pid % 25 == nature && (!cc || male == (s.lead == GbaLead::CuteCharmFemale))) break;
    }
  }
  f.nature = f.pid % 25;
  uint32_t a = 0, b = 0;
  // Two leaves out the call before the IV pair, Four the one between its halves.
  if (s.method == GbaMethod::One) a = r(i), b = r(i + 1);
  if (s.method == GbaMethod::Two) a = r(i + 1), b = r(i + 2);
  if (s.method == GbaMethod::Four) a = r(i), b = r(i + 2);
  // The first word fills bits 0 to 14, the second bits 15 to 29; the top bit of each output is
  // dropped.
  f.ivWord = (b & 0x7FFF) << 15 | (a & 0x7FFF);
  return f;
}

TEST(GbaFrame, TheChecksHold) {
  GbaSettings s{.game = GbaGame::Emerald, .kind = GbaKind::Grass, .method = GbaMethod::One};
  GbaFrame f = engine::GenerateGbaFrame(0x1C71C71C, s);
  EXPECT_EQ(f.slot, 3);
  EXPECT_EQ(f.pid, 0x3C5ACFFAu);
  EXPECT_EQ(rng::kNatureNames[f.nature], "れいせい");
  EXPECT_EQ(rng::UnpackIvs(f.ivWord), (rng::Ivs{.hp = 12, .atk = 31, .def = 4, .spe = 20, .spa = 27, .spd = 8}));

  s.method = GbaMethod::Two;
  s.lead = GbaLead::Synchronize;
  s.syncNature = 0;  // がんばりや
  f = engine::GenerateGbaFrame(0x38E38E38, s);
  EXPECT_EQ(f.slot, 4);
  // This PID leaves 11 when divided by 25, not syncNature 0, so the seed covers a frame where
  // Synchronize fails and a nature is drawn.
  EXPECT_EQ(f.pid, 0xDC019E6Bu);
}

TEST(GbaFrame, EveryGameKindMethodAndLeadMatchesThePlainGeneration) {
  // Every row of the tables.
  constexpr int games = static_cast<int>(engine::kGbaGameTraits.size());
  constexpr int kinds = static_cast<int>(engine::kGbaKindTraits.size());
  constexpr int methods = static_cast<int>(engine::kGbaMethodLayouts.size());
  constexpr int leads = static_cast<int>(engine::kGbaLeadTraits.size());
  int compared = 0;
  for (int game = 0; game < games; ++game)
    for (int kind = 0; kind < kinds; ++kind)
      for (int method = 0; method < methods; ++method)
        for (int lead = 0; lead < leads; ++lead)
          for (const uint32_t ratio : {0u, 31u, 127u, 191u}) {
            const GbaSettings s{.game = static_cast<GbaGame>(game), .kind = static_cast<GbaKind>(kind),
                                .method = static_cast<GbaMethod>(method), .lead = static_cast<GbaLead>(lead),
                                .syncNature = 7, .ratio = ratio, .levelMin = 3, .levelMax = 9, .rockRate = 20};
            uint32_t seed = 0x13579BDFu ^ static_cast<uint32_t>(game * 1000 + kind * 100 + method * 10 + lead);
            for (int n = 0; n < 200; ++n, seed = seed * 0x8088405u + 1) {
              const GbaFrame want = Plain(seed, s), got = engine::GenerateGbaFrame(seed, s);
              ASSERT_EQ(got.encounter, want.encounter) << game << kind << method << lead << " seed " << seed;
              ASSERT_EQ(got.slot, want.slot) << game << kind << method << lead << " seed " << seed;
              ASSERT_EQ(got.level, want.level) << game << kind << method << lead << " seed " << seed;
              ASSERT_EQ(got.pid, want.pid) << game << kind << method << lead << " seed " << seed;
              ASSERT_EQ(got.nature, want.nature) << game << kind << method << lead << " seed " << seed;
              ASSERT_EQ(got.ivWord, want.ivWord) << game << kind << method << lead << " seed " << seed;
              ++compared;
            }
          }
  EXPECT_EQ(compared, games * kinds * methods * leads * 4 * 200);
}

TEST(GbaFrame, CuteCharmGivesTheGenderOppositeTheLeadsOnTwoFramesInThree) {
  for (const GbaLead lead : {GbaLead::CuteCharmFemale, GbaLead::CuteCharmMale}) {
    const GbaSettings s{.game = GbaGame::Emerald, .kind = GbaKind::Grass, .lead = lead, .ratio = 127};
    int opposite = 0;
    for (uint32_t seed = 0; seed < 3000; ++seed) {
      // Multiplying by 0x10001 copies the number into both halves, as 2 becomes 0x00020002, so the
      // seeds differ in the high half too.
      const bool male = (engine::GenerateGbaFrame(seed * 0x10001u, s).pid & 0xFF) >= 127;
      opposite += male == (lead == GbaLead::CuteCharmFemale);
    }
    // Two frames in three are charmed, and half of the rest fall to the opposite gender anyway.
    EXPECT_GT(opposite, 2400) << static_cast<int>(lead);
    EXPECT_LT(opposite, 2600) << static_cast<int>(lead);
  }
}

TEST(GbaIds, TheChecksHold) {
  struct Case {
    GbaGame game;
    uint32_t tid, seed, n, wantTid, wantSid;
  };
  // Counting outputs from 0 as Plain does, the secret ID is output n; Ruby and Sapphire also take
  // the ID from output n + 1. Seed 0 gives 0, 59774, 21105, so n = 1 means secret ID 59774 in both
  // schemes and ID 21105 in Ruby and Sapphire. The other games keep the tid passed in.
  const Case cases[] = {
      {GbaGame::Emerald, 0, 0, 0, 0, 0},
      {GbaGame::Emerald, 0, 0, 1, 0, 59774},
      {GbaGame::FireRedLeafGreen, 0, 0, 2, 0, 21105},
      {GbaGame::RubySapphire, 0, 0, 0, 59774, 0},
      {GbaGame::RubySapphire, 0, 0, 1, 21105, 59774},
      {GbaGame::RubySapphire, 0, 0x5A0, 0, 48163, 64377},
  };
  for (const Case& c : cases) {
    const engine::GbaIds ids = engine::GbaIdsAt(c.game, c.tid, c.seed, c.n);
    EXPECT_EQ(ids.tid, c.wantTid) << static_cast<int>(c.game) << " seed " << c.seed << " n " << c.n;
    EXPECT_EQ(ids.sid, c.wantSid) << static_cast<int>(c.game) << " seed " << c.seed << " n " << c.n;
  }
}

}  // namespace

namespace {

using engine::testing_support::Lines;

TEST(GbaIds, TheListKeepsThePairsThatFitAndAgreesWithEachFrame) {
  struct Case {
    engine::GbaIdQuery q;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {{.game = GbaGame::Emerald, .tid = 0, .frameMax = 2}, {"回数,ID,裏ID", "0,00000,00000", "1,00000,59774", "2,00000,21105", "一致 3件"}},
      {{.game = GbaGame::Emerald, .tid = 0, .frameMax = 2, .wantTid = 5, .wantSid = 59774},  // the ID is not asked outside Ruby/Sapphire
       {"回数,ID,裏ID", "1,00000,59774", "一致 1件"}},
      {{.game = GbaGame::RubySapphire, .seed = 0x5A0, .frameMax = 0}, {"回数,ID,裏ID", "0,48163,64377", "一致 1件"}},
      {{.game = GbaGame::RubySapphire, .seed = 0, .frameMax = 1, .wantTid = 21105}, {"回数,ID,裏ID", "1,21105,59774", "一致 1件"}},
      {{.game = GbaGame::RubySapphire, .seed = 0, .frameMax = 1, .wantSid = 1}, {"回数,ID,裏ID", "一致なし"}},
  };
  for (const Case& c : cases) {
    Lines out;
    engine::ListGbaIds(c.q, out);
    EXPECT_EQ(out.lines, c.want) << static_cast<int>(c.q.game) << " seed " << c.q.seed;
  }
  // The shiny test and each row against the pair of its frame.
  const engine::GbaIdQuery q{.game = GbaGame::FireRedLeafGreen, .tid = 34132, .frameMax = 200000, .shinyPid = 0x12345678};
  Lines out;
  engine::ListGbaIds(q, out);
  // Header, at least one row and the closing count. Without a row the loop below would check
  // nothing and still succeed.
  ASSERT_GE(out.lines.size(), 3u);
  for (size_t i = 1; i + 1 < out.lines.size(); ++i) {
    unsigned n = 0, tid = 0, sid = 0;
    ASSERT_EQ(std::sscanf(out.lines[i].c_str(), "%u,%u,%u", &n, &tid, &sid), 3) << out.lines[i];
    const engine::GbaIds ids = engine::GbaIdsAt(q.game, q.tid, 0, n);
    EXPECT_EQ(tid, ids.tid) << out.lines[i];
    EXPECT_EQ(sid, ids.sid) << out.lines[i];
    EXPECT_TRUE(rng::IsShiny(*q.shinyPid, tid, sid)) << out.lines[i];
  }
}

}  // namespace
