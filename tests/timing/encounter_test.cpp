#include "timing/encounter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

std::string Landed(uint64_t checks) { return "発生させるエンカウント判定回数 : " + std::to_string(checks) + "回"; }
std::string Overshoot(uint64_t checks, uint64_t position) {
  return "乱数が目標を飛び越えてしまいます。値を小さめに設定して歩数で調整してみてください : 判定" +
         std::to_string(checks) + "回　乱数位置" + std::to_string(position);
}

TEST(Encounter, WorkedExamples) {
  Lines out;
  EncounterPlan p = PlanEncounterChecks(0, 10, {}, out);
  EXPECT_EQ(out.lines,
            (std::vector<std::string>{"目標回数は10 回ですが、最後に128歩歩いて調整する必要があるので "
                                      "目標から手持ち分の3を引いた値 7 を目標値とします。",
                                      Landed(6)}));
  EXPECT_EQ(p.target, 7u);
  EXPECT_EQ(p.checks, 6u);
  EXPECT_EQ(p.position, 7u);

  out.lines.clear();  // below the party size: no adjustment; the first check costs two calls
  p = PlanEncounterChecks(0, 1, {}, out);
  EXPECT_EQ(out.lines, std::vector<std::string>{Overshoot(1, 2)});
  EXPECT_FALSE(p.exact());
}

TEST(Encounter, PartySizeAdjustment) {
  Lines out;
  EncounterSettings s;
  s.party = 5;
  EncounterPlan p = PlanEncounterChecks(0x12345678u, 5, s, out);  // equal: target 0, no check
  ASSERT_EQ(out.lines.size(), 2u);
  EXPECT_EQ(out.lines[0],
            "目標回数は5 回ですが、最後に128歩歩いて調整する必要があるので 目標から手持ち分の5を引いた値 0 を目標値とします。");
  EXPECT_EQ(out.lines[1], Landed(0));
  EXPECT_EQ(p.position, 0u);

  out.lines.clear();
  p = PlanEncounterChecks(0x12345678u, 4, s, out);  // below: used unchanged, one line only
  ASSERT_EQ(out.lines.size(), 1u);
  EXPECT_EQ(p.target, 4u);
  EXPECT_GE(p.position, 4u);

  out.lines.clear();  // the party size is compared unsigned: -1 is above every target
  s.party = 0xFFFFFFFFu;
  p = PlanEncounterChecks(0, 100, s, out);
  ASSERT_EQ(out.lines.size(), 1u);
  EXPECT_EQ(p.target, 100u);
}

TEST(Encounter, WithoutTheMysteryRollEveryCheckCostsOneOrTwoCalls) {
  // Only the first seven checks can draw the early extra call; no third roll ever resets them.
  std::mt19937 gen(7);
  EncounterSettings s;
  s.mystery = 0;
  s.party = 0;
  for (int n = 0; n < 200; ++n) {
    const uint32_t seed = gen();
    const uint32_t target = gen() % 5000;
    Lines out;
    const EncounterPlan p = PlanEncounterChecks(seed, target, s, out);
    ASSERT_LE(p.position, uint64_t{target} + 1);
    ASSERT_LE(p.position - p.checks, 7u);
    // The extra calls are exactly the early rolls under 5 among the first seven checks.
    uint32_t x = seed;
    uint64_t extra = 0, pos = 0;
    for (int check = 0; check < 7 && pos < target; ++check) {
      x = rng::PrngNext(x);
      ++pos;
      if (Roll(x) < 5) {
        x = rng::PrngNext(x);
        ++pos;
        ++extra;
      }
    }
    ASSERT_EQ(p.position - p.checks, extra) << seed << " " << target;
  }
}

TEST(Encounter, SurfingCostsOneMoreCallWhenTheThirdRollIsUnderSixty) {
  // Every roll passes the mystery and rate tests; the first check opens on its early roll and
  // then draws gate, rate and third roll: four calls on grass, five on surfing when the third
  // roll is under 60.
  EncounterSettings grass;
  grass.mystery = 100;
  grass.rate = 100;
  grass.party = 0;
  EncounterSettings surf = grass;
  surf.terrain = Terrain::Surfing;
  int under = 0, over = 0;
  for (uint32_t seed = 0; under < 3 || over < 3; seed += 0x10000u) {
    if (Roll(rng::PrngNext(seed)) >= 5) continue;
    const bool third = Roll(rng::Jump(4)(seed)) < 60;
    Lines out;
    const EncounterPlan g = PlanEncounterChecks(seed, 4, grass, out);
    const EncounterPlan w = PlanEncounterChecks(seed, 4, surf, out);
    EXPECT_EQ(g.checks, 1u);
    EXPECT_EQ(g.position, 4u);
    EXPECT_EQ(w.checks, 1u);
    EXPECT_EQ(w.position, third ? 5u : 4u) << seed;
    (third ? under : over)++;
  }
}

TEST(Encounter, ThirdRollReopensTheEarlyGateForSevenChecks) {
  // With both thresholds at 100 every open check draws a third roll. Within seven checks of
  // the last one (and of the start) a check costs one call, or four when its early roll is under
  // 5; the eighth opens without an early roll and costs three.
  EncounterSettings s;
  s.mystery = 100;
  s.rate = 100;
  s.party = 0;
  Lines out;
  const uint32_t seed = 0xCAFEF00Du;
  // Grow the target one call at a time; each new check's cost is the position difference.
  uint64_t prevChecks = 0, prevPos = 0;
  int sinceThird = 0, openWithoutEarlyRoll = 0;
  for (uint32_t target = 1; target < 3000; ++target) {
    const EncounterPlan p = PlanEncounterChecks(seed, target, s, out);
    if (p.checks == prevChecks) continue;
    ASSERT_EQ(p.checks, prevChecks + 1);
    const uint64_t cost = p.position - prevPos;
    if (sinceThird >= 7) {  // open without an early roll: gate roll, rate roll, third roll
      ASSERT_EQ(cost, 3u) << "check " << p.checks;
      ++openWithoutEarlyRoll;
      sinceThird = 0;
    } else if (cost == 1) {  // gate shut
      ++sinceThird;
    } else {  // opened by an early roll under 5: one call more
      ASSERT_EQ(cost, 4u) << "check " << p.checks;
      sinceThird = 0;
    }
    prevChecks = p.checks;
    prevPos = p.position;
  }
  EXPECT_GT(openWithoutEarlyRoll, 0);
}

TEST(Encounter, HugeTargetCountsPastTwoToThe32WithoutWrapping) {
  // From seed 0x6073 the seed after 2^32 - 1 calls is 0, whose next output is 0: the check that
  // starts one call before the target passes the mystery roll and draws past 2^32.
  EncounterSettings s;
  s.mystery = 1;
  s.party = 0;
  Lines out;
  const EncounterPlan p = PlanEncounterChecks(0x6073u, 0xFFFFFFFFu, s, out);
  EXPECT_GT(p.position, 0xFFFFFFFFull);
  EXPECT_LE(p.position, 0xFFFFFFFFull + 4);
  ASSERT_EQ(out.lines.size(), 2u);
  EXPECT_EQ(out.lines[1], Overshoot(p.checks, p.position));
  EXPECT_NE(out.lines[1].find("乱数位置4294967297"), std::string::npos);
}

TEST(Encounter, AStoppedRunWritesNoResultLine) {
  // Stops at the second question; progress is reported at the first.
  struct StopSecond : rng::Progress {
    mutable int asked = 0;
    uint64_t lastDone = 0;
    bool Stopped() const override { return ++asked == 2; }
    void Advance(uint64_t done, uint64_t) override { lastDone = done; }
  } progress;
  EncounterSettings s;
  Lines out;
  const EncounterPlan p = PlanEncounterChecks(0, 0xFFFFFFFFu, s, out, &progress);
  EXPECT_TRUE(p.stopped);
  EXPECT_EQ(progress.asked, 2);
  EXPECT_GT(progress.lastDone, 0u);
  EXPECT_LT(p.position, 0xFFFFFFFFull);
  ASSERT_EQ(out.lines.size(), 1u);  // the adjustment line only
  EXPECT_EQ(out.lines[0].rfind("目標回数は-1 回", 0), 0u);
}

TEST(Encounter, TerrainTexts) {
  EXPECT_EQ(TerrainFromText("草むら・ダンジョン"), Terrain::Grass);
  EXPECT_EQ(TerrainFromText("なみのり"), Terrain::Surfing);
  EXPECT_EQ(TerrainFromText(""), std::nullopt);
  EXPECT_EQ(TerrainFromText("なみのり "), std::nullopt);
}

}  // namespace
}  // namespace engine
