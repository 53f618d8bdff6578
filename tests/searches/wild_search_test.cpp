#include "searches/wild_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "creatures/game_data.h"
#include "creatures/wild_places.h"
#include "tests/support/search_run.h"
#include "tests/support/kept_rows.h"
#include "tests/support/memory_folder.h"

namespace engine {
namespace {

using testing_support::Lines;
using testing_support::MemoryFolder;
using testing_support::StopAt;

constexpr int32_t kYear = 2013;

// A row of the literal search: the seed's hour and delay come from the loops that made it.
struct LiteralRow {
  uint32_t seed, hour;
  int32_t delay;
  uint32_t frame;
  WildFrame w;
};

// The search as the issue states it: every top byte, hour and delay in ascending order of the
// seed, every frame 0..frameMax from the seed itself made by the frame's generation, and the
// filter; stops after `limit` rows.
std::vector<LiteralRow> Literal(const WildSearchSettings& s, size_t limit) {
  std::vector<LiteralRow> rows;
  for (uint32_t t = 0; t < 256; ++t)
    for (uint32_t h = 0; h < 24; ++h)
      for (int32_t d = s.seeds.delayMin; d <= s.seeds.delayMax; ++d) {
        const uint32_t seed = (t << 24) + (h << 16) + static_cast<uint32_t>(s.seeds.year - 2000 + d);
        uint32_t state = seed;
        for (uint32_t f = 0; f <= static_cast<uint32_t>(s.frameMax); ++f, state = rng::PrngNext(state)) {
          const WildFrame w = GenerateWildFrame(state, s.wild);
          if (!WildFramePasses(s.filter, w, s.wild)) continue;
          rows.push_back({seed, h, d, f, w});
          if (rows.size() >= limit) return rows;
        }
      }
  return rows;
}

// The file of the first `count` rows: the header, then each row's seed, hour and delay before the
// frame's row.
std::string LiteralFile(const std::vector<LiteralRow>& rows, size_t count, const WildSettings& wild) {
  std::string text = "初期seed,時,遅延,回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,"
                     "めざぱタイプ,めざぱ威力,色違い,持ち物,電話,ペラップ";
  text += wild.placed ? ",ポケモン,特性\n" : "\n";
  for (size_t i = 0; i < std::min(count, rows.size()); ++i) {
    const LiteralRow& r = rows[i];
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "%08X,%02u,%d,", r.seed, r.hour, r.delay);
    text += prefix + FrameRow(WildRowCells(r.frame, r.w, wild), WildRowShape(wild)) + "\n";
  }
  return rng::ToCp932Crlf(text);
}

using Outcome = testing_support::Outcome<WildSearchResult>;
Outcome Search(const WildSearchSettings& s, rng::Progress&& progress = rng::Progress()) {
  return testing_support::RunInMemory(kWildSearchFileName, [&](MemoryFolder& folder, rng::LineSink& memo) {
    return RunWildSearch(s, folder, memo, progress);
  });
}

// Every IV 26..31: a few rows in a small range, found from the IVs.
FrameFilter HighIvs() {
  FrameFilter f;
  f.ivMin = {26, 26, 26, 26, 26, 26};
  return f;
}

FrameFilter Shiny() {
  FrameFilter f;
  f.shinyOnly = true;
  f.tid = 34132;
  f.sid = 20589;
  return f;
}

WildSettings Wild(WildGame game, WildKind kind, WildLead lead) {
  return {.game = game, .kind = kind, .lead = lead, .syncNature = 3, .ratio = 127, .levelMin = 10, .levelMax = 14,
          .rate = 60, .tid = 34132, .sid = 20589};
}

// Checks every way named, the forward walk and Auto against the literal search: the same file,
// byte for byte, whichever walk Auto takes.
void ExpectLiteral(WildSearchSettings s, std::vector<WildSearchMethod> ways, bool rowsWanted = true) {
  if (std::find(ways.begin(), ways.end(), WildSearchMethod::Forward) == ways.end())
    ways.push_back(WildSearchMethod::Forward);
  const std::vector<LiteralRow> literal = Literal(s, s.cap + 1);
  const size_t found = literal.size();
  const std::string want = LiteralFile(literal, s.cap, s.wild);
  if (rowsWanted) {
    EXPECT_GT(found, 0u) << "the case finds rows";
  }
  // Auto runs too; a way named that Auto takes is run once, as Auto.
  s.method = WildSearchMethod::Auto;
  const WildSearchMethod autoWay = ChooseWildSearchMethod(s);
  ways.erase(std::remove(ways.begin(), ways.end(), autoWay), ways.end());
  ways.insert(ways.begin(), WildSearchMethod::Auto);
  for (const WildSearchMethod way : ways) {
    s.method = way;
    const Outcome r = Search(s);
    EXPECT_EQ(r.result.end.end, ListEnd::Done);
    EXPECT_EQ(r.result.end.capped, found > s.cap);
    EXPECT_TRUE(r.file == want) << "way " << static_cast<int>(way) << " (Auto took "
                                << static_cast<int>(r.result.method) << "): " << r.file.size() << " bytes, "
                                << want.size() << " wanted";
  }
}

// ---- the fast search against the literal one ----

// Every kind, both methods (Diamond/Pearl and Platinum draw by division, HeartGold/SoulSilver by
// modulo) and every lead, with an IV filter: found from the IVs, walked back through each
// layout of calls, and walked forward.
struct LayoutCase {
  WildGame game;
  WildKind kind;
  WildLead lead;
};
std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (const WildGame game : {WildGame::Platinum, WildGame::HeartGoldSoulSilver})
    for (size_t k = 0; k < kWildKindNames.size(); ++k)
      for (size_t l = 0; l < kWildLeadNames.size(); ++l) {
        const auto kind = static_cast<WildKind>(k);
        if (WildKindInGame(game, kind)) cases.push_back({game, kind, static_cast<WildLead>(l)});
      }
  return cases;
}

class EveryLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(EveryLayout, BothWalksAsTheLiteralSearch) {
  const LayoutCase& c = GetParam();
  WildSearchSettings s{.seeds = {kYear, 600, 600}, .frameMax = 60, .wild = Wild(c.game, c.kind, c.lead),
                       .filter = HighIvs()};
  ExpectLiteral(s, {WildSearchMethod::FromIvs});
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryLayout, testing::ValuesIn(LayoutCases()), [](const auto& info) {
  const LayoutCase& c = info.param;
  return std::string(c.game == WildGame::Platinum ? "J" : "K") + "_kind" + std::to_string(static_cast<int>(c.kind)) +
         "_lead" + std::to_string(static_cast<int>(c.lead));
});

// The places: every kind of both ways of drawing with a place of the game, every lead, the
// conditions taken in turn (each time of day, swarm, radar, second slot, radio and walking
// Pokémon), and the
// static encounters (Method J / K and Method 1); the filter's IVs, and by turns a species and a
// gender judged by the species.
struct PlaceCase {
  std::string name;
  WildSettings wild;
  FrameFilter filter;
};
std::vector<PlaceCase> PlaceCases() {
  std::vector<PlaceCase> cases;
  int n = 0;
  const auto add = [&](WildSettings w, const std::string& name) {
    FrameFilter f = HighIvs();
    if (n % 2 == 1) f.species = w.slots[0].species;
    if (n % 4 == 1) f.gender = FrameGender::Female;
    if (n % 4 == 3) f.gender = FrameGender::Male;
    cases.push_back({name + "_" + std::to_string(n), w, f});
    ++n;
  };
  for (const GameVersion version : {GameVersion::Platinum, GameVersion::Pearl, GameVersion::SoulSilver}) {
    const WildGame game = version == GameVersion::Platinum ? WildGame::Platinum
                          : version == GameVersion::Pearl  ? WildGame::DiamondPearl
                                                           : WildGame::HeartGoldSoulSilver;
    for (size_t k = 0; k < kWildKindNames.size(); ++k)
      for (size_t l = 0; l < kWildLeadNames.size(); ++l) {
        const auto kind = static_cast<WildKind>(k);
        if (!WildKindInGame(game, kind)) continue;
        if (version == GameVersion::Pearl && kind != WildKind::Grass) continue;
        WildSettings w = Wild(game, kind, static_cast<WildLead>(l));
        if (kind == WildKind::Static) {
          const std::vector<const StaticEncounter*> statics = WildStatics(version);
          const StaticEncounter& e = *statics[static_cast<size_t>(n * 5) % statics.size()];
          PlaceWildStatic(w, e.species, e.level, e.way == StaticWay::Method1);
          add(w, std::string(e.way == StaticWay::Method1 ? "method1_" : "field_") + std::to_string(l));
          continue;
        }
        const std::vector<const Place*> places = Places(version, WildTableKind(kind));
        const Place& place = *places[static_cast<size_t>(n * 7) % places.size()];
        const Conditions c{.time = static_cast<TimeOfDay>(n % 3),
                           .swarm = n % 2 == 1,
                           .radar = n / 2 % 2 == 1,
                           .secondSlot = static_cast<SecondSlot>(n % 6),
                           .radio = static_cast<Radio>(n % 3)};
        PlaceWildTable(w, *ResolvedTable(version, place.id, WildTableKind(kind), c));
        w.followBonus = kWildFollowerBonus[static_cast<size_t>(n) % kWildFollowerBonus.size()];
        add(w, "kind" + std::to_string(k) + "_lead" + std::to_string(l));
      }
  }
  return cases;
}

class AtPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(AtPlaces, FromIvsAsTheLiteralSearch) {
  WildSearchSettings s{.seeds = {kYear, 600, 600}, .frameMax = 60, .wild = GetParam().wild, .filter = GetParam().filter};
  ExpectLiteral(s, {WildSearchMethod::FromIvs}, false);
}

INSTANTIATE_TEST_SUITE_P(Cases, AtPlaces, testing::ValuesIn(PlaceCases()),
                         [](const auto& info) { return info.param.name; });

// With a place the shiny PIDs' walk, the forward walk, and メロメロボディ on a table of species
// with two genders and of one (Platinum's Route 205 south: Buizel, Shellos; the Great Marsh ...).
TEST(WildSearch, AtAPlaceEveryWayAsTheLiteralSearch) {
  const auto placed = [](WildGame game, GameVersion version, WildKind kind, WildLead lead, std::string_view place) {
    WildSettings w = Wild(game, kind, lead);
    for (const Place* p : Places(version, WildTableKind(kind)))
      if (p->en == place) PlaceWildTable(w, *ResolvedTable(version, p->id, WildTableKind(kind), {}));
    EXPECT_TRUE(w.placed) << place;
    return w;
  };
  using M = WildSearchMethod;
  const auto K = WildGame::HeartGoldSoulSilver, J = WildGame::Platinum;
  const struct {
    WildSettings wild;
    FrameFilter filter;
    std::vector<M> ways;
  } cases[] = {
      {placed(K, GameVersion::HeartGold, WildKind::SuperRod, WildLead::CuteCharmFemale, "Route 12"), Shiny(),
       {M::FromPids, M::Forward}},
      {placed(J, GameVersion::Platinum, WildKind::Grass, WildLead::CuteCharmMale, "Oreburgh Mine B1F"), Shiny(),
       {M::FromPids}},
      {placed(J, GameVersion::Platinum, WildKind::Surf, WildLead::Pressure, "Canalave City"), HighIvs(),
       {M::FromIvs, M::Forward}},
  };
  for (const auto& c : cases) {
    WildSearchSettings s{.seeds = {kYear, 600, 601}, .frameMax = 40, .wild = c.wild, .filter = c.filter};
    ExpectLiteral(s, c.ways, false);
  }
}

// Filters of every part, on layouts chosen to meet them: each way that applies against the
// literal search.
struct FilterCase {
  const char* name;
  WildSettings wild;
  FrameFilter filter;
  std::vector<WildSearchMethod> ways;
  bool rows = true;  // the literal search finds rows
};
std::vector<FilterCase> FilterCases() {
  using M = WildSearchMethod;
  const auto K = WildGame::HeartGoldSoulSilver, J = WildGame::Platinum;
  std::vector<FilterCase> cases;
  {
    FrameFilter f;  // nature, ability, gender, and IVs of both ends
    f.natures = 1u << 3;
    f.ability = 1;
    f.gender = FrameGender::Female;
    f.ivMin = {20, 0, 20, 0, 20, 20};
    f.ivMax = {31, 10, 31, 31, 31, 31};
    cases.push_back({"pid_parts_sync", Wild(K, WildKind::Static, WildLead::Synchronize), f, {M::Forward, M::FromIvs}});
    cases.push_back({"pid_parts_charm", Wild(J, WildKind::Grass, WildLead::CuteCharmMale), f, {M::FromIvs}});
  }
  {
    FrameFilter f = HighIvs();  // hidden power and slots
    f.ivMin = {20, 20, 20, 20, 20, 20};
    f.hiddenType = 1;
    f.hiddenPowerMin = 50;
    f.slots = 0b11;
    cases.push_back({"hidden_power_slots", Wild(K, WildKind::SuperRod, WildLead::SuctionCups), f, {M::FromIvs}});
  }
  {
    FrameFilter f = HighIvs();  // a gender ratio that leaves メロメロボディ nothing to do
    f.gender = FrameGender::Male;
    WildSettings w = Wild(J, WildKind::Surf, WildLead::CuteCharmFemale);
    w.ratio = kFixedRatio;
    cases.push_back({"charm_fixed_ratio", w, f, {M::FromIvs}});
  }
  // Shiny only: from the shiny PIDs of the ID pair, for each way the PID is made.
  for (const WildLead lead : {WildLead::None, WildLead::Synchronize, WildLead::CuteCharmFemale, WildLead::Pressure})
    cases.push_back({"shiny", Wild(K, WildKind::SuperRod, lead), Shiny(), {M::FromPids}});
  cases.push_back({"shiny_static", Wild(J, WildKind::Static, WildLead::Synchronize), Shiny(), {M::FromPids}});
  {
    FrameFilter f = Shiny();  // shiny with IVs and a nature
    f.ivMin = {10, 10, 10, 10, 10, 10};
    cases.push_back({"shiny_ivs", Wild(J, WildKind::Grass, WildLead::None), f, {M::FromPids}, false});
  }
  {
    // A shiny filter that メロメロボディ's PIDs pass (the ID pair 150 ^ 0: the PIDs 150..174 of a
    // female lead with the ratio 127): the way from the shiny PIDs would miss them.
    FrameFilter f = Shiny();
    f.tid = 150;
    f.sid = 0;
    WildSettings w = Wild(K, WildKind::Grass, WildLead::CuteCharmFemale);
    w.tid = 150;
    w.sid = 0;
    cases.push_back({"shiny_charmed", w, f, {M::Forward}});
  }
  {
    FrameFilter f;  // many rows: the forward walk
    f.natures = 1u << 13;
    cases.push_back({"nature_only", Wild(J, WildKind::OldRod, WildLead::Pressure), f, {}});
  }
  {
    FrameFilter f = HighIvs();  // nothing passes: a slot beyond the kind's, a rate of 0, an empty range
    f.slots = 1u << 6;
    cases.push_back({"no_slot", Wild(K, WildKind::Surf, WildLead::None), f, {M::Forward}, false});
    WildSettings w = Wild(K, WildKind::RockSmash, WildLead::ArenaTrap);
    w.rate = 0;
    cases.push_back({"rate_zero", w, HighIvs(), {M::Forward, M::FromIvs}, false});
    FrameFilter empty;
    empty.ivMin[4] = 20;
    empty.ivMax[4] = 19;
    cases.push_back({"empty_range", Wild(J, WildKind::Grass, WildLead::None), empty, {M::Forward}, false});
  }
  return cases;
}

class Filters : public testing::TestWithParam<FilterCase> {};

TEST_P(Filters, EveryWayAsTheLiteralSearch) {
  const FilterCase& c = GetParam();
  WildSearchSettings s{.seeds = {kYear, 600, 601}, .frameMax = 40, .wild = c.wild, .filter = c.filter};
  ExpectLiteral(s, c.ways, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, Filters, testing::ValuesIn(FilterCases()), [](const auto& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.index);
});

// The ways Auto takes for the queries, and for a filter that many rows pass.
TEST(WildSearch, ChoosesTheWayByTheFilter) {
  WildSearchSettings s{.seeds = {2026, 600, 10599},
                       .frameMax = 1000,
                       .wild = Wild(WildGame::Platinum, WildKind::Grass, WildLead::None),
                       .filter = {}};
  s.filter.natures = 1u << 13;
  EXPECT_EQ(ChooseWildSearchMethod(s), WildSearchMethod::Forward);
  s.filter.ivMin = {30, 30, 30, 30, 30, 30};
  EXPECT_EQ(ChooseWildSearchMethod(s), WildSearchMethod::FromIvs);
  s.wild = Wild(WildGame::HeartGoldSoulSilver, WildKind::SuperRod, WildLead::None);
  s.seeds.delayMax = 1599;
  s.filter = Shiny();
  EXPECT_EQ(ChooseWildSearchMethod(s), WildSearchMethod::FromPids);
  // No bite ever, with every IV open: no row, found at once.
  s.wild.rate = 0;
  s.filter = {};
  s.seeds.delayMax = 65535;
  rng::Progress progress;
  const WildSearchFound none = FindWildSeeds(s, progress);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_FALSE(none.stopped);
}

// The way is chosen by its cost with the cap: with every IV 18..31 (7.5 million IV sets) the
// forward walk passes the cap within the first 140,000 of 2.5 million seeds, long before the walk
// back has gone through its sets; with 28..31 the 4,096 sets are walked back at once.
TEST(WildSearch, ChoosesTheWayByItsCostWithTheCap) {
  WildSearchSettings s{.seeds = {2026, 600, 1000},
                       .frameMax = 100,
                       .wild = Wild(WildGame::Platinum, WildKind::Grass, WildLead::None),
                       .filter = {}};
  s.filter.ivMin = {18, 18, 18, 18, 18, 18};
  EXPECT_EQ(ChooseWildSearchMethod(s), WildSearchMethod::Forward);
  s.filter.ivMin = {28, 28, 28, 28, 28, 28};
  EXPECT_EQ(ChooseWildSearchMethod(s), WildSearchMethod::FromIvs);
}

// ---- the cap, frames past a cycle, the memo ----

// The walks back keep only the first rows once more have come in, whatever order they were
// found in; with more frames than the 65,536 places of the low bits' cycle a frame's seeds come
// round again.
TEST(WildSearch, CapKeepsTheFirstRowsAndFramesGoPastACycle) {
  WildSearchSettings s{.seeds = {2099, 65533, 65535},  // the delay carries into the hour byte
                       .frameMax = 300,
                       .wild = Wild(WildGame::HeartGoldSoulSilver, WildKind::GoodRod, WildLead::Synchronize),
                       .filter = Shiny(),
                       .cap = 30};
  ExpectLiteral(s, {WildSearchMethod::Forward, WildSearchMethod::FromPids});
  EXPECT_TRUE(Search(s).result.end.capped);

  s.seeds = {2030, 1234, 1234};
  s.frameMax = 70000;
  s.cap = 150;
  const std::vector<LiteralRow> literal = Literal(s, s.cap + 1);
  ASSERT_GT(literal.size(), s.cap);
  EXPECT_TRUE(std::any_of(literal.begin(), literal.end() - 1, [](const LiteralRow& r) { return r.frame > 65535; }))
      << "rows past the first cycle are among them";
  const std::string want = LiteralFile(literal, s.cap, s.wild);
  for (const WildSearchMethod way : {WildSearchMethod::Auto, WildSearchMethod::FromPids}) {
    s.method = way;
    EXPECT_TRUE(Search(s).file == want) << static_cast<int>(way);
  }
}

TEST(WildSearch, MemoHoldsTheFirstThousandRowsThenTheCapAndTheEnd) {
  WildSearchSettings s{.seeds = {2026, 600, 700},
                       .frameMax = 1000,
                       .wild = Wild(WildGame::Platinum, WildKind::Grass, WildLead::None),
                       .filter = {}};
  s.filter.natures = 1u << 13;
  const Outcome r = Search(s);
  ASSERT_TRUE(r.result.end.capped);
  EXPECT_EQ(r.result.end.rows, 100000u);
  // The file's header, its first 1,000 rows, the cap line, the line of the memo's first rows and
  // the end line.
  ASSERT_EQ(r.memo.size(), 1004u);
  EXPECT_EQ(r.memo[1001], "結果が多すぎるので最初の100000件までにしました");
  EXPECT_EQ(r.memo[1002], "（先頭1000件を表示。全100000件は 野生seed検索.csv）");
  EXPECT_EQ(r.memo[1003], "初期seed検索終了。100000件見つかりました。結果は野生seed検索.csvに出力されました。");
  // The memo's lines are the file's first lines, in UTF-8.
  const std::string text = rng::FromCp932(r.file);
  size_t at = 0;
  for (size_t i = 0; i < 1001; ++i) {
    const size_t end = text.find("\r\n", at);
    ASSERT_EQ(text.substr(at, end - at), r.memo[i]) << i;
    at = end + 2;
  }
  EXPECT_EQ(r.memo[1].rfind("00000272,00,600,", 0), 0u);  // 2026: 26 + 600

  s.filter.ivMin = {31, 31, 31, 31, 31, 0};  // a few rows: no cap line
  const Outcome few = Search(s);
  ASSERT_FALSE(few.result.end.capped);
  EXPECT_EQ(few.memo.back(), "初期seed検索終了。" + std::to_string(few.result.end.rows) +
                                 "件見つかりました。結果は野生seed検索.csvに出力されました。");
  EXPECT_EQ(few.memo.size(), few.result.end.rows + 2);  // the header, the rows, the end line
}

// ---- stop and failures ----

// A stop keeps the rows of the blocks before the first one not finished: the finished run's
// first rows, in the file and the memo (after its header), without the cap or the end line.
TEST(WildSearch, StopKeepsTheFirstRows) {
  WildSearchSettings s{.seeds = {2026, 600, 700},
                       .frameMax = 1000,
                       .wild = Wild(WildGame::HeartGoldSoulSilver, WildKind::Surf, WildLead::None),
                       .filter = {}};
  s.method = WildSearchMethod::Forward;
  s.filter.ivMin[0] = 31;  // rows from many blocks
  const Outcome full = Search(s);
  ASSERT_TRUE(full.result.end.capped);
  size_t most = 0;
  for (const int polls : {1, 2, 3, 5, 20, 60}) {
    SCOPED_TRACE(polls);
    const Outcome r = Search(s, StopAt(polls));
    EXPECT_EQ(r.result.end.end, ListEnd::Stopped);
    const size_t kept = ::testing_support::ExpectKeptFirstRows(full.file, r.file, r.memo, 1, {});
    EXPECT_EQ(r.result.end.rows, kept);
    most = std::max(most, kept);
  }
  EXPECT_GT(most, 1000u);  // the later stops keep the rows of several blocks
  const std::string header = full.file.substr(0, full.file.find("\r\n") + 2);
  // A walk back stopped: the header alone.
  for (const WildSearchMethod way : {WildSearchMethod::FromIvs, WildSearchMethod::FromPids}) {
    s.method = way;
    s.filter = way == WildSearchMethod::FromPids ? Shiny() : HighIvs();
    const Outcome walk = Search(s, StopAt(1));
    EXPECT_EQ(walk.result.end.end, ListEnd::Stopped);
    EXPECT_EQ(walk.file, header);
  }
}

TEST(WildSearch, FileThatCannotBeCreatedOrWritten) {
  WildSearchSettings s{.seeds = {2026, 600, 601},
                       .frameMax = 100,
                       .wild = Wild(WildGame::Platinum, WildKind::Grass, WildLead::None),
                       .filter = {}};
  MemoryFolder refused;
  refused.refuse.insert(std::string(kWildSearchFileName));
  Lines memo;
  rng::Progress progress;
  EXPECT_EQ(RunWildSearch(s, refused, memo, progress).end.end, ListEnd::CannotCreate);
  EXPECT_TRUE(memo.lines.empty());
  for (const size_t limit : {size_t{0}, size_t{100}, size_t{300000}}) {
    MemoryFolder full;
    full.sizeLimit[std::string(kWildSearchFileName)] = limit;
    Lines lines;
    EXPECT_EQ(RunWildSearch(s, full, lines, progress).end.end, ListEnd::WriteFailed) << limit;
    for (const std::string& l : lines.lines) EXPECT_EQ(l.find("件見つかりました"), std::string::npos);
    EXPECT_TRUE(full.open.empty());
  }
}

}  // namespace
}  // namespace engine
