#include "searches/gba_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/rng.h"
#include "tests/support/memory_folder.h"

namespace {

using engine::GbaFrame;
using engine::GbaGame;
using engine::GbaKind;
using engine::GbaLead;
using engine::GbaMethod;
using engine::GbaSearchRow;
using engine::GbaSearchSettings;
using engine::GbaSearchWay;

// Every seed and frame of the range, in order: the search as its rows are defined.
std::vector<GbaSearchRow> Literal(const GbaSearchSettings& s) {
  // Knows no cap and no stop, so the result is the full list that a capped search has to begin
  // with.
  std::vector<GbaSearchRow> rows;
  const bool emerald = s.gen.game == GbaGame::Emerald;
  // Emerald walks seed 0 alone, whatever seedMin and seedMax hold; the other games include both
  // ends of the range.
  for (uint32_t seed = emerald ? 0 : s.seedMin; seed <= (emerald ? 0 : s.seedMax); ++seed) {
    uint32_t state = seed;
    // The state moves on once per frame, so frame 0 comes from the seed itself and frame f from f
    // steps later. A frameMax of 4000 gives 4001 frames per seed.
    for (uint32_t f = 0; f <= s.frameMax; ++f, state = rng::PrngNext(state)) {
      const GbaFrame frame = engine::GenerateGbaFrame(state, s.gen);
      const rng::Ivs iv = rng::UnpackIvs(frame.ivWord);
      // Speed stands fourth, before the special stats; ivMin and ivMax are indexed in the same
      // order.
      const int ivs[6] = {iv.hp, iv.atk, iv.def, iv.spe, iv.spa, iv.spd};
      bool inside = true;
      for (int k = 0; k < 6; ++k) inside &= ivs[k] >= s.ivMin[k] && ivs[k] <= s.ivMax[k];
      // A frame without an encounter gives no row, even if its IVs and the filter would pass.
      if (frame.encounter && inside && s.passes(frame)) rows.push_back({seed, f, frame});
    }
  }
  return rows;
}

// Joins the compared fields, one line per row, so that a failed EXPECT_EQ prints the rows that
// differ.
std::string Text(const std::vector<GbaSearchRow>& rows) {
  std::string t;
  for (const GbaSearchRow& r : rows)
    t += std::to_string(r.seed) + "," + std::to_string(r.frame) + "," + std::to_string(r.creature.pid) + "," +
         std::to_string(r.creature.ivWord) + "," + std::to_string(r.creature.slot) + "," +
         std::to_string(r.creature.level) + "\n";
  return t;
}

// The IV ranges' test inside the filter too, as the tool's filter has it.
bool IvsInside(const GbaSearchSettings& s, const GbaFrame& f) {
  const rng::Ivs iv = rng::UnpackIvs(f.ivWord);
  const int ivs[6] = {iv.hp, iv.atk, iv.def, iv.spe, iv.spa, iv.spd};
  for (int k = 0; k < 6; ++k)
    if (ivs[k] < s.ivMin[k] || ivs[k] > s.ivMax[k]) return false;
  return true;
}

struct Case {
  const char* name;
  engine::GbaSettings gen;
  // All bounds are inclusive. The Emerald cases leave both seeds at 0 because the literal walk
  // ignores them there.
  uint32_t seedMin, seedMax, frameMax;
  int nature;  // -1: any
};

TEST(GbaSearch, FromTheIvsFindsExactlyTheRowsOfTheLiteralSearch) {
  const Case cases[] = {
      {"E grass H-1", {.game = GbaGame::Emerald, .kind = GbaKind::Grass, .levelMin = 5, .levelMax = 7}, 0, 0, 200000, -1},
      {"E surf H-2 sync", {.game = GbaGame::Emerald, .kind = GbaKind::Surf, .method = GbaMethod::Two,
                           .lead = GbaLead::Synchronize, .syncNature = 3, .levelMin = 20, .levelMax = 30}, 0, 0, 200000, -1},
      {"E rock H-4 charm F", {.game = GbaGame::Emerald, .kind = GbaKind::RockSmash, .method = GbaMethod::Four,
                              .lead = GbaLead::CuteCharmFemale, .ratio = 127, .levelMin = 1, .levelMax = 1, .rockRate = 100},
       0, 0, 200000, -1},
      {"E super rod charm M", {.game = GbaGame::Emerald, .kind = GbaKind::SuperRod, .lead = GbaLead::CuteCharmMale,
                               .ratio = 31, .levelMin = 10, .levelMax = 20}, 0, 0, 200000, -1},
      {"E grass charm F, one gender", {.game = GbaGame::Emerald, .kind = GbaKind::Grass,
                                       .lead = GbaLead::CuteCharmFemale, .ratio = 0, .levelMin = 5, .levelMax = 7},
       0, 0, 200000, -1},
      {"E static 2", {.game = GbaGame::Emerald, .kind = GbaKind::Static, .method = GbaMethod::Two}, 0, 0, 200000, -1},
      {"RS old rod", {.game = GbaGame::RubySapphire, .kind = GbaKind::OldRod, .levelMin = 5, .levelMax = 10}, 0, 99, 4000, -1},
      {"RS rock smash rate 20", {.game = GbaGame::RubySapphire, .kind = GbaKind::RockSmash, .method = GbaMethod::Four,
                                 .levelMin = 3, .levelMax = 9, .rockRate = 20}, 0x580, 0x5FF, 4000, -1},
      {"FRLG good rod, lead ignored", {.game = GbaGame::FireRedLeafGreen, .kind = GbaKind::GoodRod,
                                       .lead = GbaLead::Synchronize, .syncNature = 3}, 0xFF00, 0xFFFF, 4000, 5},
      {"FRLG static 4", {.game = GbaGame::FireRedLeafGreen, .kind = GbaKind::Static, .method = GbaMethod::Four}, 10, 90, 4000, -1},
      {"FRLG rock smash", {.game = GbaGame::FireRedLeafGreen, .kind = GbaKind::RockSmash, .method = GbaMethod::Two}, 0, 60, 4000, -1},
  };
  for (const Case& c : cases) {
    GbaSearchSettings s;
    s.gen = c.gen;
    s.seedMin = c.seedMin;
    s.seedMax = c.seedMax;
    s.frameMax = c.frameMax;
    s.ivMin = {25, 25, 25, 25, 25, 25};
    const int nature = c.nature;
    s.passes = [&s, nature](const GbaFrame& f) {
      return IvsInside(s, f) && (nature < 0 || f.nature == static_cast<uint32_t>(nature));
    };
    rng::Progress none;
    s.way = GbaSearchWay::FromIvs;
    const engine::GbaSearchFound back = engine::FindGbaTargets(s, none);
    const std::vector<GbaSearchRow> want = Literal(s);
    EXPECT_FALSE(want.empty()) << c.name;
    EXPECT_EQ(Text(back.rows), Text(want)) << c.name;
    s.way = GbaSearchWay::Forward;
    EXPECT_EQ(Text(engine::FindGbaTargets(s, none).rows), Text(want)) << c.name;
  }
}

// ---- every game, kind, method and lead: both ways write the literal walk's file ----

struct LayoutCase {
  GbaGame game;
  GbaKind kind;
  GbaMethod method;
  GbaLead lead;
};
std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (size_t g = 0; g < engine::kGbaGameTraits.size(); ++g)
    for (size_t k = 0; k < engine::kGbaKindTraits.size(); ++k)
      for (size_t m = 0; m < engine::kGbaMethodLayouts.size(); ++m)
        for (size_t l = 0; l < engine::kGbaLeadTraits.size(); ++l)
          cases.push_back({static_cast<GbaGame>(g), static_cast<GbaKind>(k), static_cast<GbaMethod>(m),
                           static_cast<GbaLead>(l)});
  return cases;
}

constexpr uint32_t kTid = 34132, kSid = 20589;

// The file of the literal walk's rows: the header, then each row's start-up seed before the frame's row.
std::string LiteralFile(const std::vector<GbaSearchRow>& rows, const engine::GbaSettings& gen) {
  std::string text = "seed,回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い\n";
  const engine::FrameRowShape shape = engine::GbaRowShape(gen, kTid, kSid);
  for (const GbaSearchRow& r : rows) {
    char seed[8];
    std::snprintf(seed, sizeof seed, "%04X,", r.seed);
    text += seed + engine::FrameRow(engine::GbaRowCells(r.frame, r.creature), shape) + "\n";
  }
  return rng::ToCp932Crlf(text);
}

struct Lines : rng::LineSink {
  void Line(std::string_view) override {}
};

class EveryLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(EveryLayout, BothWaysWriteTheFileOfTheLiteralWalk) {
  const LayoutCase& c = GetParam();
  GbaSearchSettings s;
  s.gen = {.game = c.game, .kind = c.kind, .method = c.method, .lead = c.lead, .syncNature = 3, .ratio = 127,
           .levelMin = 3, .levelMax = 9, .rockRate = 50};
  // Eight seeds of 30,000 frames, or Emerald's one seed over as many (its range is not read): some ten
  // rows each.
  s.seedMin = 0x5A0;
  s.seedMax = 0x5A7;
  s.frameMax = c.game == GbaGame::Emerald ? 240000 : 30000;
  s.ivMin = {26, 26, 26, 26, 26, 26};
  s.passes = [&s](const GbaFrame& f) { return IvsInside(s, f); };
  const std::vector<GbaSearchRow> literal = Literal(s);
  EXPECT_FALSE(literal.empty()) << "the case finds rows";
  const std::string want = LiteralFile(literal, s.gen);
  for (const GbaSearchWay way : {GbaSearchWay::FromIvs, GbaSearchWay::Forward}) {
    s.way = way;
    engine::testing_support::MemoryFolder folder;
    Lines memo;
    rng::Progress none;
    const engine::GbaSearchEnd end =
        engine::RunGbaSearch(s, engine::GbaRowShape(s.gen, kTid, kSid), folder, memo, none);
    EXPECT_EQ(end.end, engine::ListEnd::Done);
    EXPECT_EQ(end.rows, literal.size());
    EXPECT_TRUE(folder.files[std::string(engine::kGbaSearchFileName)] == want) << "way " << static_cast<int>(way);
  }
}

std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
  const LayoutCase& c = info.param;
  return "game" + std::to_string(static_cast<int>(c.game)) + "_kind" + std::to_string(static_cast<int>(c.kind)) +
         "_method" + std::string(engine::GbaLayout(c.method).name) + "_lead" +
         std::to_string(static_cast<int>(c.lead));
}
INSTANTIATE_TEST_SUITE_P(Cases, EveryLayout, testing::ValuesIn(LayoutCases()), CaseName);

// With a cap of 10 both ways have to return 11 rows, the first 11 of the full list; the extra row
// shows that the cap was exceeded.
TEST(GbaSearch, BothWaysStopAtTheCapPlusOneAndAtAStop) {
  GbaSearchSettings s;
  s.gen = {.game = GbaGame::RubySapphire, .kind = GbaKind::Grass};
  s.seedMax = 3;
  s.frameMax = 100000;
  s.cap = 10;
  s.ivMin = {27, 27, 27, 27, 27, 27};
  s.passes = [&s](const GbaFrame& f) { return IvsInside(s, f); };
  const std::vector<GbaSearchRow> all = Literal(s);
  // More than 11 rows make sure that the cap really cuts the list, and keep begin() + 11 inside
  // it.
  ASSERT_GT(all.size(), 11u);
  const std::vector<GbaSearchRow> first(all.begin(), all.begin() + 11);
  rng::Progress none;
  for (const GbaSearchWay way : {GbaSearchWay::Forward, GbaSearchWay::FromIvs}) {
    s.way = way;
    EXPECT_EQ(Text(engine::FindGbaTargets(s, none).rows), Text(first)) << static_cast<int>(way);
  }
  // Asks for a stop at the first question, so each way has to report it in found.stopped.
  struct Stop : rng::Progress {
    bool Stopped() const override { return true; }
  } stop;
  s.passes = [](const GbaFrame&) { return false; };  // nothing passes: only a stop ends the walks early
  for (const GbaSearchWay way : {GbaSearchWay::Forward, GbaSearchWay::FromIvs}) {
    s.way = way;
    const engine::GbaSearchFound found = engine::FindGbaTargets(s, stop);
    EXPECT_TRUE(found.stopped) << static_cast<int>(way);
  }
}

// The walk back polls by the frames it looks at, not by IV sets: one IV set of Ruby/Sapphire's
// every seed and a billion frames leads to some fifteen thousand seeds a frame found, and a
// stop is asked for at least every 16,384 of them, so it is noticed within a moment.
TEST(GbaSearch, TheWalkBackAsksForAStopByTheFramesItLooksAt) {
  GbaSearchSettings s;
  s.gen = {.game = GbaGame::RubySapphire, .kind = GbaKind::Grass, .levelMin = 2, .levelMax = 4};
  s.seedMax = 0xFFFF;
  s.frameMax = engine::kGbaFrameMax;
  s.ivMin = {31, 31, 31, 31, 31, 31};
  s.passes = [](const GbaFrame&) { return true; };  // every frame of the IV set
  s.way = GbaSearchWay::FromIvs;
  struct Count : rng::Progress {
    mutable uint64_t polls = 0;
    bool Stopped() const override { return ++polls == 0; }
  } count;
  const engine::GbaSearchFound found = engine::FindGbaTargets(s, count);
  ASSERT_FALSE(found.stopped);
  ASSERT_FALSE(found.rows.empty());
  // The frames of the PID loops walked back, each within reach of some 15,000 seeds: millions of
  // seeds and frames looked at for the one IV set (about 4.2 million), a poll every 16,384 of them.
  EXPECT_GE(count.polls, 100u);
  struct StopAtSecond : rng::Progress {
    mutable int polls = 0;
    bool Stopped() const override { return ++polls >= 2; }
  } stop;
  EXPECT_TRUE(engine::FindGbaTargets(s, stop).stopped);
}

TEST(GbaSearch, AFrameFarAlongEmeraldsOneSeedIsFoundFromItsIvs) {
  // The frame 987,654,321 of seed 0, asked for by its own IVs and nature.
  const engine::GbaSettings gen{.game = GbaGame::Emerald, .kind = GbaKind::Grass, .levelMin = 2, .levelMax = 4};
  // The jump reaches the state 987,654,321 steps after 0 directly, matching the frame numbering in
  // which frame 0 is the seed itself.
  const GbaFrame want = engine::GenerateGbaFrame(rng::Jump(987654321)(0), gen);
  GbaSearchSettings s;
  s.gen = gen;
  s.frameMax = engine::kGbaFrameMax;
  const rng::Ivs iv = rng::UnpackIvs(want.ivWord);
  // Equal minimum and maximum leave one allowed value for each IV.
  s.ivMin = s.ivMax = {static_cast<uint8_t>(iv.hp), static_cast<uint8_t>(iv.atk), static_cast<uint8_t>(iv.def),
                       static_cast<uint8_t>(iv.spe), static_cast<uint8_t>(iv.spa), static_cast<uint8_t>(iv.spd)};
  s.passes = [&](const GbaFrame& f) { return f.pid == want.pid && IvsInside(s, f); };
  rng::Progress none;
  EXPECT_EQ(engine::ChooseGbaSearchWay(s), GbaSearchWay::FromIvs);
  const engine::GbaSearchFound found = engine::FindGbaTargets(s, none);
  // Looks only for the wanted row, since other frames may share its PID and IVs.
  bool seen = false;
  for (const GbaSearchRow& r : found.rows) seen |= r.seed == 0 && r.frame == 987654321u;
  EXPECT_TRUE(seen);
}

// The way is chosen by its cost with the cap: IVs 20..31 on FireRed/LeafGreen's いわくだき, every
// seed and 100,001 frames, pass about one frame in 360, so the forward walk passes the cap within
// the first 400 seeds, long before the walk back has gone through its 3 million IV words; at 25..31
// the forward walk would go through 900 million frames, and the 118,000 words take less.
TEST(GbaSearch, ChoosesTheWayByItsCostWithTheCap) {
  GbaSearchSettings s;
  s.gen = {.game = GbaGame::FireRedLeafGreen, .kind = GbaKind::RockSmash, .method = GbaMethod::Four};
  s.seedMax = 0xFFFF;
  s.frameMax = 100000;
  for (const auto& [least, way] : {std::pair{uint8_t{20}, GbaSearchWay::Forward}, {uint8_t{25}, GbaSearchWay::FromIvs}}) {
    s.ivMin = {least, least, least, least, least, least};
    s.passes = [&s](const GbaFrame& f) { return IvsInside(s, f); };
    EXPECT_EQ(engine::ChooseGbaSearchWay(s), way) << int{least};
  }
  // A cap of ten rows: the forward walk is over after a few seeds even at 25..31.
  s.cap = 10;
  EXPECT_EQ(engine::ChooseGbaSearchWay(s), GbaSearchWay::Forward);
}

}  // namespace
