#include "searches/hit_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/sink.h"

namespace engine {
namespace {

// The check as a player would state it: every pair of the grid, every frame around the aimed one
// generated from the seed advanced that many times, the caught creature tested whole; the matches
// sorted nearest first.
std::vector<HitMatch> Literal(const HitCheckSettings& s) {
  std::vector<HitMatch> all;
  WalkCalibrationGrid(s.grid, [&](const CalibrationPoint& p) {
    for (int32_t f = std::max(s.frame - s.frameRange, 0); f <= s.frame + s.frameRange; ++f) {
      uint32_t state = p.seed;
      for (int32_t k = 0; k < f; ++k) state = rng::PrngNext(state);
      const WildFrame w = GenerateWildFrame(state, s.wild);
      if (s.caught.Passes(w.encounter, w.slot, w.pid, w.ivWord))
        all.push_back({p, static_cast<uint32_t>(f), f - s.frame, w});
    }
  });
  std::sort(all.begin(), all.end(), NearerHit);
  return all;
}

std::string Lines(const std::vector<HitMatch>& matches, size_t count) {
  std::string text;
  for (size_t i = 0; i < std::min(count, matches.size()); ++i) text += HitLineText(matches[i]) + "\n";
  return text;
}

HitCheckSettings SmallGrid() {
  HitCheckSettings s;
  s.grid = {{2010, 5, 17, 12, 30, 0}, 600, 1, 4};
  s.frame = 20;
  s.frameRange = 12;
  s.wild.levelMin = 10;
  s.wild.levelMax = 14;
  s.wild.rate = 60;
  s.wild.syncNature = 3;
  return s;
}

// The creature of the first frame from `frame` on with an encounter after the grid pair at
// `index` (in walk order), as caught; with メロメロボディ acting, one it charmed (its PID made
// without a search, below 256).
FrameFilter CaughtAt(const HitCheckSettings& s, size_t index, uint32_t frame) {
  std::vector<CalibrationPoint> points;
  WalkCalibrationGrid(s.grid, [&](const CalibrationPoint& p) { points.push_back(p); });
  WildFrame w = GenerateWildFrame(rng::Jump(frame)(points.at(index).seed), s.wild);
  const WildLead lead = WildActingLead(s.wild);
  const bool charm = lead == WildLead::CuteCharmFemale || lead == WildLead::CuteCharmMale;
  while (!w.encounter || (charm && w.pid >= 256))
    w = GenerateWildFrame(rng::Jump(++frame)(points.at(index).seed), s.wild);
  FrameFilter c;
  c.natures = FrameFilter::NatureSet(static_cast<int32_t>(w.nature));
  const ShownIvs ivs = ShownIvsOf(w.ivWord);
  c.ivMin = c.ivMax = ivs;
  c.ratio = s.wild.ratio;
  return c;
}

void ExpectSameAsLiteral(const HitCheckSettings& s, const std::string& what) {
  const std::vector<HitMatch> literal = Literal(s);
  const HitMatches found = FindHits(s);
  EXPECT_EQ(found.count, literal.size()) << what;
  EXPECT_EQ(Lines(found.nearest, found.nearest.size()), Lines(literal, s.cap)) << what;
  std::vector<int> pairs, delays;
  for (const HitMatch& m : literal) {
    pairs.push_back(m.point.delay * 1000 + m.point.secondOffset);
    delays.push_back(m.point.delay);
  }
  for (std::vector<int>* v : {&pairs, &delays}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  EXPECT_EQ(found.pairs, pairs.size()) << what;
  EXPECT_EQ(found.hitDelay, delays.size() == 1 ? std::optional<int>(delays[0]) : std::nullopt) << what;
}

// Every game, kind and lead, with the creature of a frame of the grid caught: exactly the matches
// of the literal walk, byte for byte, and the one pair hit when only one has them.
TEST(HitCheck, FindsWhatTheLiteralWalkFinds) {
  for (size_t game = 0; game < kWildGameNames.size(); ++game)
    for (size_t kind = 0; kind < kWildKindNames.size(); ++kind)
      for (size_t lead = 0; lead < kWildLeadNames.size(); ++lead) {
        HitCheckSettings s = SmallGrid();
        s.wild.game = static_cast<WildGame>(game);
        s.wild.kind = static_cast<WildKind>(kind);
        s.wild.lead = static_cast<WildLead>(lead);
        if (!WildKindInGame(s.wild.game, s.wild.kind)) continue;
        const std::string what = std::to_string(game) + "/" + std::to_string(kind) + "/" + std::to_string(lead);
        s.caught = CaughtAt(s, 13, 24);
        ExpectSameAsLiteral(s, what + " exact IVs");
        const std::vector<HitMatch> literal = Literal(s);
        ASSERT_FALSE(literal.empty()) << what;  // the caught frame itself
        // Three IVs not known, and the gender and ability: more frames fit.
        for (const size_t k : {1u, 3u, 5u}) {
          s.caught.ivMin[k] = 0;
          s.caught.ivMax[k] = 31;
        }
        s.caught.gender = FrameGender::Female;
        s.caught.ability = 1;
        ExpectSameAsLiteral(s, what + " some IVs, gender and ability");
      }
}

// The list's rows as the target search makes them: frame f of a seed is the row of a list whose
// frame 0 is the seed advanced the list's calls and f more.
std::vector<HitMatch> LiteralList(const HitCheckSettings& s) {
  std::vector<HitMatch> all;
  ListFrames one(s.list->kind, s.list->syncNature, 1);
  WalkCalibrationGrid(s.grid, [&](const CalibrationPoint& p) {
    for (int32_t f = std::max(s.frame - s.frameRange, 0); f <= s.frame + s.frameRange; ++f) {
      ListCreature c{};
      one.Make(rng::Jump(int64_t{s.list->callsToFrameZero} + f)(p.seed), 1, &c);
      if (!s.caught.PidPasses(c.pid) || !s.caught.IvWordPasses(c.ivWord)) continue;
      WildFrame w;
      w.pid = c.pid;
      w.nature = rng::NatureIndex(c.pid);
      w.ivWord = c.ivWord;
      all.push_back({p, static_cast<uint32_t>(f), f - s.frame, w});
    }
  });
  std::sort(all.begin(), all.end(), NearerHit);
  return all;
}

// Every list type, with a row of the grid caught (and with its ability and only some IVs): the
// literal rows' lines; a wrong type names the one that matches.
TEST(HitCheck, TheListsRowsAsTheTargetSearchMakesThem) {
  for (size_t kind = 0; kind < kListKindNames.size(); ++kind) {
    HitCheckSettings s = SmallGrid();
    s.list = HitListSettings{static_cast<ListKind>(kind), 13, 7};
    s.caught.ratio = kFixedRatio;
    ListCreature c{};
    std::vector<CalibrationPoint> points;
    WalkCalibrationGrid(s.grid, [&](const CalibrationPoint& p) { points.push_back(p); });
    ListFrames(s.list->kind, s.list->syncNature, 1).Make(rng::Jump(7 + 25)(points.at(11).seed), 1, &c);
    s.caught.natures = FrameFilter::NatureSet(static_cast<int32_t>(rng::NatureIndex(c.pid)));
    s.caught.ivMin = s.caught.ivMax = ShownIvsOf(c.ivWord);
    const std::vector<HitMatch> literal = LiteralList(s);
    ASSERT_FALSE(literal.empty()) << kind;
    const HitMatches found = FindHits(s);
    EXPECT_EQ(found.count, literal.size()) << kind;
    EXPECT_EQ(Lines(found.nearest, found.nearest.size()), Lines(literal, s.cap)) << kind;
    HitCheckSettings loose = s;
    loose.caught.ability = static_cast<int32_t>(c.pid & 1u);
    loose.caught.ivMin[2] = 0;
    loose.caught.ivMax[4] = 31;
    EXPECT_EQ(Lines(FindHits(loose).nearest, 1000), Lines(LiteralList(loose), 1000)) << kind;

    HitCheckSettings wrong = s;
    wrong.list->kind = static_cast<ListKind>((kind + 1) % kListKindNames.size());
    if (!LiteralList(wrong).empty()) continue;
    const std::vector<HitAlternative> alternatives = HitAlternatives(wrong);
    std::vector<std::string> what;
    for (const HitAlternative& a : alternatives) what.push_back(a.what);
    const std::string named = "タイプが「" + std::string(kListKindNames[kind]) + "」なら";
    if (s.list->kind != ListKind::Sync || s.list->syncNature == static_cast<uint32_t>(s.caught.OneNature())) {
      EXPECT_NE(std::find(what.begin(), what.end(), named), what.end()) << kind;
    }
  }
}

// A creature with no IV known: nearly every frame of its nature fits; the kept lines are the
// nearest of the literal walk's, the count is all of them; without a nature every frame fits.
TEST(HitCheck, KeepsTheNearestWhenManyFit) {
  HitCheckSettings s = SmallGrid();
  s.wild.lead = WildLead::Synchronize;
  s.caught.natures = FrameFilter::NatureSet(3);
  s.cap = 25;
  ExpectSameAsLiteral(s, "nature only");
  EXPECT_GT(FindHits(s).count, 100u);
  s.caught.natures = 0;
  ExpectSameAsLiteral(s, "anything");
  EXPECT_EQ(FindHits(s).count, 3u * 9u * 25u);
}

// Frames near 0 are taken from 0; a frame range of 0 tries the aimed frame alone.
TEST(HitCheck, FramesFromZeroAndASingleFrame) {
  HitCheckSettings s = SmallGrid();
  s.frame = 3;
  s.caught = CaughtAt(s, 4, 0);
  ExpectSameAsLiteral(s, "from 0");
  s.frame = 0;
  s.frameRange = 0;
  ExpectSameAsLiteral(s, "frame 0 only");
  EXPECT_GE(FindHits(s).count, 1u);
}

class LineLog : public rng::LineSink {
 public:
  void Line(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// One matching pair: its delay is the hit; several: the request to narrow them down. None: the end
// says what would match, here the game of the other method, with its number of matches.
TEST(HitCheck, EndsWithTheHitOrWhatWouldMatch) {
  HitCheckSettings s = SmallGrid();
  s.wild.game = WildGame::Platinum;
  s.wild.kind = WildKind::Grass;
  s.caught = CaughtAt(s, 13, 24);
  const std::vector<HitMatch> literal = Literal(s);
  ASSERT_FALSE(literal.empty());
  LineLog log;
  const HitCheckResult r = HitCheck(s, log, nullptr);
  ASSERT_EQ(log.lines.size(), literal.size() + 1);
  EXPECT_EQ(log.lines.front(), HitLineText(literal.front()));
  if (FindHits(s).hitDelay) {
    ASSERT_TRUE(r.hitDelay);
    EXPECT_EQ(*r.hitDelay, literal.front().point.delay);
    EXPECT_EQ(log.lines.back(), "当たった遅延 " + std::to_string(*r.hitDelay) + " をタイマーの補正に入れました");
  } else {
    EXPECT_FALSE(r.hitDelay);
    EXPECT_NE(log.lines.back().find("絞り込んで"), std::string::npos) << log.lines.back();
  }

  // The Platinum creature checked as met in HeartGold/SoulSilver: nothing, and the line of the
  // game it was met in.
  HitCheckSettings other = s;
  other.wild.game = WildGame::HeartGoldSoulSilver;
  ASSERT_TRUE(Literal(other).empty());
  LineLog none;
  EXPECT_EQ(HitCheck(other, none, nullptr).count, 0u);
  ASSERT_GE(none.lines.size(), 2u);
  EXPECT_EQ(none.lines[0], std::string(kHitNoMatch));
  const std::string platinum = "ゲームが「プラチナ」なら " + std::to_string(literal.size()) + "件一致します";
  EXPECT_NE(std::find(none.lines.begin(), none.lines.end(), platinum), none.lines.end());

  // IVs no frame has: nothing under any lead, game or kind.
  HitCheckSettings wrong = s;
  wrong.caught.ivMin[0] = wrong.caught.ivMax[0] = (s.caught.ivMin[0] + 1) % 32;
  LineLog nothing;
  EXPECT_EQ(HitCheck(wrong, nothing, nullptr).count, 0u);
  EXPECT_EQ(nothing.lines.back(),
            "先頭・ゲーム・種類を変えても一致しません。個体値と範囲（秒・遅延・フレーム）を確かめてください");
}

// Stopped at once: no end line, no hit.
TEST(HitCheck, StoppedWritesNoEnd) {
  struct StopNow : rng::Progress {
    bool Stopped() const override { return true; }
  } stop;
  HitCheckSettings s = SmallGrid();
  s.caught = CaughtAt(s, 0, 20);
  LineLog log;
  const HitCheckResult r = HitCheck(s, log, &stop);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.hitDelay);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace engine
