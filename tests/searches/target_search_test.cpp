#include "searches/target_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "tests/support/iv_list_oracle.h"
#include "tests/support/search_run.h"
#include "tests/support/kept_rows.h"
#include "tests/support/memory_folder.h"

namespace engine {
namespace {

using testing_support::Lines;
using testing_support::MemoryFolder;
using testing_support::StopAt;

constexpr uint32_t kYear = 2010;
constexpr uint32_t kYoki = 13;  // ようき

// A row of the literal search: the seed's hour and delay come from the loops that made it.
struct LiteralRow {
  uint32_t seed, hour, delay, frame, pid, ivWord;
};

// The search as the issue states it: every top byte, hour and delay in ascending order of the
// seed, every frame 0..frameMax made by the list's generation from the list's start, and the list
// filter; stops after `limit` rows.
std::vector<LiteralRow> Literal(const TargetSettings& s, size_t limit) {
  std::vector<LiteralRow> rows;
  const uint32_t frames = static_cast<uint32_t>(s.frameMax) + 1;
  ListFrames maker(s.kind, s.syncNature, frames);
  std::vector<ListCreature> made(frames);
  const ListRowFilter filter(s.filter);
  for (uint32_t t = 0; t < 256; ++t)
    for (uint32_t h = 0; h < 24; ++h)
      for (int32_t d = s.delayMin; d <= s.delayMax; ++d) {
        const uint32_t seed = (t << 24) + (h << 16) + static_cast<uint32_t>(s.year - 2000 + d);
        const uint32_t start = s.advance > 0 ? rng::Jump(s.advance)(seed) : seed;
        const uint32_t base = s.kind == ListKind::Plain ? start : rng::Jump(s.offset)(start);
        maker.Make(base, frames, made.data());
        for (uint32_t f = 0; f < frames; ++f) {
          if (!filter.Passes(made[f].pid, made[f].ivWord)) continue;
          rows.push_back({seed, h, static_cast<uint32_t>(d), f, made[f].pid, made[f].ivWord});
          if (rows.size() >= limit) return rows;
        }
      }
  return rows;
}

// The file of those rows: the header, then each row's seed, hour and delay before its list row.
std::string LiteralFile(const std::vector<LiteralRow>& rows, int32_t idPair) {
  std::string file = rng::ToCp932Crlf("初期seed,時,遅延,回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n");
  const ListRowFormatter row;
  for (const LiteralRow& r : rows) {
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "%08X,%02u,%u,", r.seed, r.hour, r.delay);
    file += prefix;
    row.Append(file, r.frame, r.pid, r.ivWord, idPair);
  }
  return file;
}

using Outcome = testing_support::Outcome<TargetResult>;
Outcome Search(const TargetSettings& s, rng::Progress&& progress = rng::Progress()) {
  return testing_support::RunInMemory(kTargetFileName, [&](MemoryFolder& folder, rng::LineSink& memo) {
    return RunTargetSearch(s, folder, memo, progress);
  });
}

rng::strShinyFilter Open() { return oracle::AnyRow(); }

// Delays 600..10599 and frames 0..1000 of 2026, with every filter open.
TargetSettings Wide(ListKind kind) {
  return {.year = 2026,
          .delayMin = 600,
          .delayMax = 10599,
          .frameMax = 1000,
          .advance = 1,
          .kind = kind,
          .syncNature = kYoki,
          .filter = Open()};
}

// ---- the fast search against the literal one ----

struct FilterCase {
  const char* name;
  rng::strShinyFilter filter;
  std::vector<TargetMethod> ways;  // the ways that are run besides Auto (cheap enough here)
};

std::vector<FilterCase> FilterCases() {
  using M = TargetMethod;
  std::vector<FilterCase> cases;
  {
    rng::strShinyFilter f = Open();  // IV-driven: nature and high IVs
    f.natureText = "ようき";
    f.ivMin = {25, 25, 25, 25, 25, 25};
    cases.push_back({"ivs", f, {M::Forward, M::FromIvs}});
  }
  {
    rng::strShinyFilter f = Open();  // IV-driven, with a hidden power and an ability
    f.ivMin = {0, 20, 20, 20, 20, 20};
    f.hiddenPowerType = "ほのお";
    f.hiddenPowerMin = 60;
    f.abilityText = "特性１";
    cases.push_back({"hidden_power", f, {M::Forward, M::FromIvs}});
  }
  {
    rng::strShinyFilter f = Open();  // shiny-driven
    f.shinyOnly = true;
    f.idPair = 34132 ^ 20589;
    cases.push_back({"shiny", f, {M::Forward, M::FromPids}});
  }
  {
    rng::strShinyFilter f = Open();  // shiny, gender value and IVs together
    f.shinyOnly = true;
    f.idPair = 12345 ^ 54321;
    f.gender = 127;
    f.ivMin = {10, 0, 10, 10, 10, 10};
    cases.push_back({"shiny_gender_ivs", f, {M::Forward, M::FromPids}});
  }
  {
    rng::strShinyFilter f = Open();  // PID-driven without shiny: one gender value, one nature
    f.natureText = "ようき";
    f.gender = 1;
    f.abilityText = "特性２";
    cases.push_back({"gender", f, {M::Forward, M::FromPids}});
  }
  // Every row passes: more rows than the file may hold.
  cases.push_back({"open", Open(), {M::Forward}});
  {
    rng::strShinyFilter f = Open();  // nothing passes: gender value 0 with the second ability
    f.gender = 0;
    f.abilityText = "特性２";
    cases.push_back({"nothing", f, {M::Forward, M::FromPids}});
  }
  {
    rng::strShinyFilter f = Open();  // nothing passes: an IV minimum above 31
    f.ivMin = {0, 0, 32, 0, 0, 0};
    cases.push_back({"nothing_ivs", f, {M::Forward, M::FromIvs}});
  }
  {
    rng::strShinyFilter f = Open();  // nothing passes: an ID pair beyond 16 bits is never shiny
    f.shinyOnly = true;
    f.idPair = 0x10000;
    cases.push_back({"shiny_never", f, {M::Forward, M::FromPids}});
  }
  return cases;
}

struct KindCase {
  const char* name;
  ListKind kind;
  int32_t advance, offset;
};
constexpr KindCase kKinds[] = {
    {"sync", ListKind::Sync, 1, 0},
    {"nosync", ListKind::NoSync, 0, 3},
    {"roaming", ListKind::Plain, -5, 7},  // no advance; the plain rule takes no offset
};

class AgainstLiteral : public testing::TestWithParam<std::tuple<KindCase, FilterCase>> {};

TEST_P(AgainstLiteral, SameFileEveryWay) {
  const auto& [k, c] = GetParam();
  TargetSettings s{.year = kYear,
                   .delayMin = 600,
                   .delayMax = 602,
                   .frameMax = 100,
                   .advance = k.advance,
                   .kind = k.kind,
                   .syncNature = kYoki,
                   .offset = k.offset,
                   .filter = c.filter};
  const std::vector<LiteralRow> literal = Literal(s, kTargetRowCap + 1);
  const bool capped = literal.size() > kTargetRowCap;
  const std::string want = LiteralFile(
      std::vector<LiteralRow>(literal.begin(), literal.begin() + std::min<size_t>(literal.size(), kTargetRowCap)),
      s.filter.idPair);
  std::vector<TargetMethod> ways = c.ways;
  ways.insert(ways.begin(), TargetMethod::Auto);
  for (const TargetMethod way : ways) {
    SCOPED_TRACE(static_cast<int>(way));
    s.method = way;
    const Outcome r = Search(s);
    EXPECT_EQ(r.result.end, ListEnd::Done);
    EXPECT_EQ(r.result.capped, capped);
    EXPECT_EQ(r.result.rows, std::min<size_t>(literal.size(), kTargetRowCap));
    EXPECT_TRUE(r.file == want) << "the file differs from the literal search's (" << r.file.size() << " bytes, "
                                << want.size() << " wanted)";
  }
  // The cases look at what they are meant to: rows where rows are wanted.
  if (std::string(c.name).rfind("nothing", 0) == 0 || std::string(c.name) == "shiny_never") {
    EXPECT_TRUE(literal.empty());
  } else {
    EXPECT_GT(literal.size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AgainstLiteral,
                         testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(FilterCases())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Auto takes the way the filter calls for.
TEST(TargetSearch, ChoosesTheWayByTheFilter) {
  TargetSettings s = Wide(ListKind::Sync);
  EXPECT_EQ(ChooseTargetMethod(s), TargetMethod::Forward);
  s.filter.natureText = "ようき";
  s.filter.ivMin = {30, 30, 30, 30, 30, 30};
  EXPECT_EQ(ChooseTargetMethod(s), TargetMethod::FromIvs);
  s.filter = Open();
  s.filter.shinyOnly = true;
  s.filter.idPair = 34132 ^ 20589;
  s.kind = ListKind::NoSync;
  s.delayMax = 1599;
  EXPECT_EQ(ChooseTargetMethod(s), TargetMethod::FromPids);
}

// ---- the cap, the memo, the order ----

// The walks back keep only the first rows once more have come in: the first rows of the order,
// whatever order they were found in.
TEST(TargetSearch, CapKeepsTheFirstRowsOfEveryWay) {
  TargetSettings s{.year = 2099,
                   .delayMin = 65530,  // the delay carries into the hour byte
                   .delayMax = 65535,
                   .frameMax = 300,
                   .advance = 2,
                   .kind = ListKind::NoSync,
                   .filter = Open()};
  s.filter.shinyOnly = true;
  s.filter.idPair = 1;
  s.cap = 40;
  const std::vector<LiteralRow> literal = Literal(s, 41);
  ASSERT_EQ(literal.size(), 41u);
  const std::string want = LiteralFile(std::vector<LiteralRow>(literal.begin(), literal.end() - 1), 1);
  for (const TargetMethod way : {TargetMethod::Auto, TargetMethod::Forward, TargetMethod::FromPids}) {
    s.method = way;
    const Outcome r = Search(s);
    EXPECT_TRUE(r.result.capped);
    EXPECT_EQ(r.result.rows, 40u);
    EXPECT_TRUE(r.file == want) << static_cast<int>(way);
  }
}

// More frames than the 65,536 places of the low bits' cycle: a frame's seeds come round again.
TEST(TargetSearch, FramesBeyondOneCycleOfTheLowBits) {
  TargetSettings s{.year = 2030,
                   .delayMin = 1234,
                   .delayMax = 1234,
                   .frameMax = 70000,
                   .advance = 1,
                   .kind = ListKind::NoSync,
                   .filter = Open()};
  s.filter.shinyOnly = true;
  s.filter.idPair = 4321;
  s.cap = 50;
  const std::vector<LiteralRow> literal = Literal(s, 51);
  ASSERT_EQ(literal.size(), 51u);
  EXPECT_TRUE(std::any_of(literal.begin(), literal.end(), [](const LiteralRow& r) { return r.frame > 65535; }))
      << "rows past the first cycle are among them";
  const std::string want = LiteralFile(std::vector<LiteralRow>(literal.begin(), literal.end() - 1), s.filter.idPair);
  for (const TargetMethod way : {TargetMethod::Auto, TargetMethod::FromPids}) {
    s.method = way;
    EXPECT_TRUE(Search(s).file == want) << static_cast<int>(way);
  }
}

TEST(TargetSearch, MemoHoldsTheFirstThousandRowsThenTheCapAndTheEnd) {
  TargetSettings s = Wide(ListKind::NoSync);
  const Outcome r = Search(s);
  ASSERT_TRUE(r.result.capped);
  ASSERT_EQ(r.memo.size(), 1003u);
  EXPECT_EQ(r.memo[1000], "結果が多すぎるので最初の100000件までにしました");
  EXPECT_EQ(r.memo[1001], "（先頭1000件を表示。全100000件は 初期seed検索.csv）");
  EXPECT_EQ(r.memo[1002], "初期seed検索終了。100000件見つかりました。結果は初期seed検索.csvに出力されました。");
  // The memo rows are the file's first rows, in UTF-8.
  const std::string text = rng::FromCp932(r.file);
  testing_support::ExpectMemoRowsBeginTheFile(text, r.memo, 1000);
  // 100,000 rows after the header, ascending by seed then frame; the first of them all from the
  // first seeds, frame after frame.
  std::vector<std::pair<uint32_t, uint32_t>> keys;
  size_t at = text.find("\r\n") + 2;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    keys.emplace_back(std::stoul(line.substr(0, 8), nullptr, 16), std::stoul(line.substr(line.find(',', 12) + 1)));
    at = end + 2;
  }
  ASSERT_EQ(keys.size(), 100000u);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(keys.front(), std::make_pair(uint32_t{26 + 600}, uint32_t{0}));
  EXPECT_EQ(r.memo[0].rfind("00000272,00,600,00000回目,", 0), 0u);                 // 2026: 26 + 600
  EXPECT_EQ(keys.back(), std::make_pair(uint32_t{26 + 600 + 99}, uint32_t{900}));  // 99 seeds of 1,001 rows, then 901
}

TEST(TargetSearch, FewRowsEndWithoutTheCapLine) {
  TargetSettings s{
      .year = 2026, .delayMin = 700, .delayMax = 700, .frameMax = 20, .kind = ListKind::Plain, .filter = Open()};
  s.filter.natureText = "ようき";
  s.filter.ivMin[0] = 31;
  const std::vector<LiteralRow> literal = Literal(s, 1000000);
  ASSERT_GT(literal.size(), 0u);
  const Outcome r = Search(s);
  ASSERT_EQ(r.memo.size(), literal.size() + 1);
  EXPECT_EQ(r.memo.back(), "初期seed検索終了。" + std::to_string(literal.size()) +
                               "件見つかりました。結果は初期seed検索.csvに出力されました。");
  EXPECT_FALSE(r.result.capped);
}

// ---- stop and failures ----

// A stop keeps the rows of the blocks before the first one not finished: the finished run's
// first rows, in the file and the memo, without the cap or the end line.
TEST(TargetSearch, StopKeepsTheFirstRows) {
  TargetSettings s = Wide(ListKind::Sync);
  s.method = TargetMethod::Forward;
  s.filter.ivMin[0] = 31;  // rows from many blocks: some 1,700 of each 100,000 frames
  struct Count : rng::Progress {
    mutable int polls = 0;
    bool Stopped() const override { return ++polls < 0; }
  };
  Count count;
  const Outcome full = Search(s, std::move(count));
  ASSERT_TRUE(full.result.capped);
  ASSERT_GT(count.polls, 20);
  size_t most = 0;
  for (const int polls : {1, 2, 3, 5, count.polls / 2}) {
    SCOPED_TRACE(polls);
    const Outcome r = Search(s, StopAt(polls));
    EXPECT_EQ(r.result.end, ListEnd::Stopped);
    const size_t kept = ::testing_support::ExpectKeptFirstRows(full.file, r.file, r.memo, 0, {});
    EXPECT_EQ(r.result.rows, kept);
    most = std::max(most, kept);
  }
  EXPECT_GT(most, 1000u);  // the later stops keep the rows of several blocks
  const std::string header = full.file.substr(0, full.file.find("\r\n") + 2);
  // A walk back stopped: the header alone.
  s.filter.natureText = "ようき";
  s.filter.ivMin = {30, 30, 30, 30, 30, 30};
  const Outcome walk = Search(s, StopAt(1));
  EXPECT_EQ(walk.result.end, ListEnd::Stopped);
  EXPECT_EQ(walk.file, header);
}

TEST(TargetSearch, FileThatCannotBeCreatedOrWritten) {
  TargetSettings s{.year = 2026, .delayMin = 600, .delayMax = 601, .frameMax = 100, .filter = Open()};
  MemoryFolder refused;
  refused.refuse.insert(std::string(kTargetFileName));
  Lines memo;
  rng::Progress progress;
  EXPECT_EQ(RunTargetSearch(s, refused, memo, progress).end, ListEnd::CannotCreate);
  EXPECT_TRUE(memo.lines.empty());
  for (const size_t limit : {size_t{0}, size_t{100}, size_t{300000}}) {
    MemoryFolder full;
    full.sizeLimit[std::string(kTargetFileName)] = limit;
    Lines lines;
    EXPECT_EQ(RunTargetSearch(s, full, lines, progress).end, ListEnd::WriteFailed) << limit;
    for (const std::string& l : lines.lines) EXPECT_EQ(l.find("件見つかりました"), std::string::npos);
    EXPECT_TRUE(full.open.empty());
  }
}

}  // namespace
}  // namespace engine
