/*
 * Runs the two egg searches, held PIDs and pickup IVs, against plain nested loops over the same
 * seeds and frames. The plain functions build the expected rows, and ExpectSameRows derives from
 * them the whole file, the memo and the end state, including the cases where the cap cuts the
 * list. Files live in a MemoryFolder, so output is compared byte for byte and failures to create
 * or write can be staged. Further tests count the polls for a stop and check which rows remain
 * after one.
 */
#include "searches/egg_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "tests/support/kept_rows.h"
#include "tests/support/memory_folder.h"
#include "timing/date_seed.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

// Stops after a number of polls.
struct StopAfter : rng::Progress {
  explicit StopAfter(int polls) : left(polls) {}
  // The count falls with each poll, so StopAfter(0) stops at the first and StopAfter(10) at the
  // eleventh. Once true it stays true. The counter is mutable because Stopped is const.
  bool Stopped() const override { return left-- <= 0; }
  mutable int left;
};

std::string Head(uint32_t seed, uint32_t hour, int32_t delay) {
  // The longest head has 8 hex digits, 2 for the hour, 11 characters for the delay, 3 commas and
  // the end mark: 25 of the 32 bytes.
  char head[32];
  std::snprintf(head, sizeof head, "%08X,%02u,%d,", seed, hour, delay);
  return head;
}

// The literal searches: every top byte, hour and delay in order, every frame.
std::vector<std::string> PlainHeldSearch(const EggSearchSettings& s) {
  std::vector<std::string> rows;
  for (uint32_t top = 0; top < 256; ++top)
    for (uint32_t hour = 0; hour < 24; ++hour)
      for (int32_t d = s.seeds.delayMin; d <= s.seeds.delayMax; ++d) {
        const uint32_t seed = StartSeed(top, hour, s.seeds.year, d);
        // Each seed gets a fresh generator, and frame 0 is its first output. The output is taken
        // before the filter, so a rejected PID still moves the generator on.
        std::mt19937 gen(seed);
        for (int32_t n = 0; n <= s.frameMax; ++n) {
          const uint32_t pid = HeldEggPid(static_cast<uint32_t>(gen()), s.held.masuda, s.held.tid, s.held.sid);
          if (!HeldEggPasses(pid, s.held, s.filter)) continue;
          std::string row = Head(seed, hour, d);
          AppendHeldEggRow(row, static_cast<uint32_t>(n), pid, s.held);
          rows.push_back(row);
        }
      }
  return rows;
}

std::vector<std::string> PlainIvSearch(const EggIvSearchSettings& s) {
  std::vector<std::string> rows;
  for (uint32_t top = 0; top < 256; ++top)
    for (uint32_t hour = 0; hour < 24; ++hour)
      for (int32_t d = s.seeds.delayMin; d <= s.seeds.delayMax; ++d) {
        const uint32_t seed = StartSeed(top, hour, s.seeds.year, d);
        uint32_t state = seed;
        // Frame 0 uses the seed itself. The step to the next state stands in the loop head so that
        // a filtered frame advances too.
        for (int32_t m = 0; m <= s.frameMax; ++m, state = rng::PrngNext(state)) {
          const EggIvs egg = PickupEgg(state, s.game, s.a, s.b);
          if (!EggIvsPass(egg.iv, s.filter)) continue;
          std::string row = Head(seed, hour, d);
          AppendEggIvRow(row, static_cast<uint32_t>(m), egg);
          rows.push_back(row);
        }
      }
  return rows;
}

// The file and the memo of a run against the rows of the literal search.
template <class Settings, class Run>
void ExpectSameRows(const Settings& s, std::string_view file, std::string_view header,
                    const std::vector<std::string>& plain, Run run, const std::string& name) {
  testing_support::MemoryFolder folder;
  Lines memo;
  rng::Progress progress;
  const StartupSearchEnd r = run(s, folder, memo, progress);
  EXPECT_EQ(r.end, ListEnd::Done) << name;
  // Exactly as many rows as the cap is still a complete result; one more makes it capped.
  EXPECT_EQ(r.capped, plain.size() > s.cap) << name;
  const size_t want = std::min<size_t>(plain.size(), s.cap);
  EXPECT_EQ(r.rows, want) << name;
  std::string text = "初期seed,時,遅延," + std::string(header) + "\n";
  std::vector<std::string> memoWant;
  for (size_t i = 0; i < want; ++i) {
    text += plain[i] + "\n";
    // The memo repeats at most the first 1,000 rows while the file holds them all. After the rows
    // come, in this order, the cap notice, the notice about the 1,000 and the end line.
    if (i < 1000) memoWant.push_back(plain[i]);
  }
  if (r.capped) memoWant.push_back("結果が多すぎるので最初の100000件までにしました");
  if (want > 1000) memoWant.push_back("（先頭1000件を表示。全" + std::to_string(want) + "件は " + std::string(file) + "）");
  memoWant.push_back("初期seed検索終了。" + std::to_string(want) + "件見つかりました。結果は" + std::string(file) +
                     "に出力されました。");
  // The file is compared as CP932 with CRLF line ends, the memo as plain lines.
  EXPECT_EQ(folder.files[std::string(file)], rng::ToCp932Crlf(text)) << name;
  EXPECT_EQ(memo.lines, memoWant) << name;
}

// Every way of running the Twister, with and without 国際孵化 and each filter, on a small range,
// against the literal search; frames past the Twister's first outputs go the whole generator's way.
TEST(EggSearch, EqualsTheLiteralSearch) {
  struct Case {
    std::string name;
    EggSearchSettings s;
  };
  EggSearchSettings base;
  base.seeds = {2026, 600, 602};
  base.frameMax = 20;
  base.held = {true, 12345, 54321, 127};
  std::vector<Case> cases;
  {
    EggSearchSettings s = base;
    // natures holds one bit per nature, so 1u << 13 lets through ようき alone.
    s.filter = {.natures = 1u << 13, .shinyOnly = true};
    cases.push_back({"国際孵化, shiny ようき", s});
    s.held.masuda = false;
    // Assigning the whole filter puts the fields not named back to their defaults, here the
    // nature. Other settings in s carry over from case to case until s = base: 国際孵化 stays off for
    // the next two cases as well.
    s.filter = {.shinyOnly = true};
    cases.push_back({"shiny", s});
    s.filter = {.natures = 1u << 3, .ability = 1, .gender = 1};
    s.held.ratio = 31;
    s.seeds.delayMax = 600;
    cases.push_back({"いじっぱり 特性２ ♀ of ♂7：♀1", s});
    s.held.ratio = kBit15Gender;
    s.filter = {.natures = 1u << 3, .ability = 0, .gender = 0};
    cases.push_back({"いじっぱり 特性１ ニドラン♂", s});
    s = base;
    s.seeds = {2099, 65534, 65535};
    // frameMax is included in the search, so 0 still tests one frame per seed: 256 * 24 * 2 =
    // 12,288 PIDs.
    s.frameMax = 0;
    s.filter = {.shinyOnly = true};
    cases.push_back({"shiny, the last delays of 2099, advance 0", s});
    s = base;
    s.seeds = {2026, 600, 600};
    s.frameMax = 300;
    s.filter = {.natures = 1u << 13, .ability = 0, .gender = 0, .shinyOnly = false};
    cases.push_back({"300 advances: the whole generator", s});
  }
  for (const Case& c : cases) {
    const std::vector<std::string> plain = PlainHeldSearch(c.s);
    // An empty expected list would let a search that finds nothing pass.
    ASSERT_FALSE(plain.empty()) << c.name;
    // The path may change the speed but not the rows or their order, so all three are held to the
    // same list.
    for (const EggSearchPath path : {EggSearchPath::Auto, EggSearchPath::Vector128, EggSearchPath::Scalar}) {
      EggSearchSettings s = c.s;
      s.path = path;
      ExpectSameRows(s, kEggSearchFileName, kHeldEggHeader, plain, RunEggSearch,
                     c.name + " path " + std::to_string(static_cast<int>(path)));
    }
    EggSearchSettings capped = c.s;
    // Half the rows as cap forces the cut, whatever number the case happens to find.
    capped.cap = static_cast<uint32_t>(plain.size() / 2);
    ExpectSameRows(capped, kEggSearchFileName, kHeldEggHeader, plain, RunEggSearch, c.name + " capped");
  }
}

TEST(EggIvSearch, EqualsTheLiteralSearch) {
  struct Case {
    std::string name;
    EggIvSearchSettings s;
  };
  const SixIvs all31{31, 31, 31, 31, 31, 31};
  EggIvSearchSettings base;
  base.seeds = {2026, 600, 600};
  base.frameMax = 60;
  base.a = all31;
  base.b = all31;
  base.filter.min = {30, 30, 30, 30, 30, 30};
  std::vector<Case> cases;
  for (const EggGame game : {EggGame::DiamondPearlPlatinum, EggGame::HeartGoldSoulSilver}) {
    const std::string g = std::string(kEggGameNames[static_cast<int>(game)]);
    EggIvSearchSettings s = base;
    s.game = game;
    cases.push_back({g + " every IV 30..31, parents 31", s});
    // Each parent has 31 where the other has 0, so an IV taken from the wrong parent changes the
    // egg's values.
    s.a = {31, 0, 31, 0, 31, 0};
    s.b = {0, 31, 0, 31, 0, 31};
    s.filter.min = {31, 31, 0, 0, 0, 31};
    s.filter.max = {31, 31, 31, 31, 31, 31};
    s.filter.hiddenType = 14;  // ドラゴン
    s.filter.hiddenPower = 60;
    cases.push_back({g + " H A S 31, parents apart, hidden power", s});
    s = base;
    s.game = game;
    s.a = {5, 5, 5, 5, 5, 5};
    s.b = {6, 6, 6, 6, 6, 6};
    // Parents with 5 and 6 and a range of 5 to 6 let H and S pass when inherited from either side.
    s.filter.min = {5, 0, 0, 0, 0, 5};
    s.filter.max = {6, 31, 31, 31, 31, 6};
    cases.push_back({g + " H and S inherited", s});
  }
  for (const Case& c : cases) {
    const std::vector<std::string> plain = PlainIvSearch(c.s);
    ASSERT_FALSE(plain.empty()) << c.name;
    ExpectSameRows(c.s, kEggIvSearchFileName, kEggIvHeader, plain, RunEggIvSearch, c.name);
    EggIvSearchSettings capped = c.s;
    capped.cap = static_cast<uint32_t>(plain.size() / 2);
    ExpectSameRows(capped, kEggIvSearchFileName, kEggIvHeader, plain, RunEggIvSearch, c.name + " capped");
  }
}

// Both searches ask for a stop at least every 64 seeds, whatever the delays: a stop is noticed
// within a few thousand frames, not at the end of an hour of a top byte.
TEST(EggSearch, AsksForAStopEverySixtyFourSeeds) {
  struct Count : rng::Progress {
    mutable std::atomic<uint64_t> polls{0};
    // The comparison is false after each increment short of a 64-bit wrap, so the searches are
    // counted without being stopped. The counter is atomic so that polls from several threads
    // would add up.
    bool Stopped() const override { return ++polls == 0; }
  };
  EggSearchSettings held;
  held.seeds = {2026, 600, 1000};
  held.frameMax = 20;
  held.filter = {.natures = 1u << 13, .shinyOnly = true};
  EggIvSearchSettings iv;
  iv.seeds = held.seeds;
  iv.frameMax = 20;
  iv.filter.min = {31, 31, 31, 31, 31, 31};
  // 256 top bytes, 24 hours and the 401 delays from 600 to 1000 make 2,463,744 seeds, so at least
  // 38,496 polls are wanted.
  const uint64_t seeds = held.seeds.Count();
  for (const bool isHeld : {true, false}) {
    testing_support::MemoryFolder folder;
    Lines memo;
    Count count;
    const StartupSearchEnd r = isHeld ? RunEggSearch(held, folder, memo, count) : RunEggIvSearch(iv, folder, memo, count);
    EXPECT_EQ(r.end, ListEnd::Done);
    EXPECT_FALSE(r.capped);
    EXPECT_GE(count.polls.load(), seeds / 64) << (isHeld ? "held" : "pickup");
  }
}

// A stop keeps the rows of the blocks before the first one not finished: the finished run's first
// rows, in the file and the memo, without the end line; a file that cannot be created or written
// is said so.
TEST(EggSearch, StopAndFileFailures) {
  EggSearchSettings s;
  s.seeds = {2026, 600, 601};
  s.frameMax = 20;
  s.filter = {.natures = 1u << 13};
  EggIvSearchSettings iv;
  iv.seeds = s.seeds;
  iv.frameMax = 20;
  struct Case {
    std::string name;
    int polls;                 // polls before the stop; negative: none
    bool refuse, failWrites;
    ListEnd end;
  };
  const Case cases[] = {{"stop at once", 0, false, false, ListEnd::Stopped},
                        {"stop after ten polls", 10, false, false, ListEnd::Stopped},
                        {"stop after 300 polls", 300, false, false, ListEnd::Stopped},
                        {"cannot create", -1, true, false, ListEnd::CannotCreate},
                        {"write fails", -1, false, true, ListEnd::WriteFailed}};
  for (const bool held : {true, false}) {
    const std::string_view file = held ? kEggSearchFileName : kEggIvSearchFileName;
    const auto run = [&](testing_support::MemoryFolder& folder, Lines& memo, rng::Progress& progress) {
      return held ? RunEggSearch(s, folder, memo, progress) : RunEggIvSearch(iv, folder, memo, progress);
    };
    testing_support::MemoryFolder doneFolder;
    Lines doneMemo;
    rng::Progress never;
    // The finished run is the reference: the rows kept by a stopped run must be its first ones.
    ASSERT_EQ(run(doneFolder, doneMemo, never).end, ListEnd::Done);
    const std::string& done = doneFolder.files[std::string(file)];
    for (const Case& c : cases) {
      const std::string name = c.name + (held ? " held" : " pickup");
      SCOPED_TRACE(name);
      testing_support::MemoryFolder folder;
      if (c.refuse) folder.refuse.emplace(file);
      if (c.failWrites) folder.failWrites.emplace(file);
      Lines memo;
      // For the cases without a stop, 1 << 30 polls is a count the small range does not reach.
      StopAfter stop(c.polls < 0 ? 1 << 30 : c.polls);
      const StartupSearchEnd r = run(folder, memo, stop);
      EXPECT_EQ(r.end, c.end);
      if (c.end == ListEnd::Stopped) {
        const size_t kept = ::testing_support::ExpectKeptFirstRows(done, folder.files[std::string(file)], memo.lines, 0, {});
        EXPECT_EQ(r.rows, kept);
        // A stop at the first poll leaves no finished block, so no rows. After 300 polls at least
        // one block with rows must be done; for ten polls either outcome is accepted.
        if (c.polls == 0) {
          EXPECT_EQ(kept, 0u);
        }
        if (c.polls >= 300) {
          EXPECT_GT(kept, 0u);
        }
      } else {
        // On a failure the caller learns of it from the returned end alone; no rows reach the
        // memo.
        EXPECT_TRUE(memo.lines.empty());
      }
      // A refused file does not come into being, whereas one whose writes fail has already been
      // created.
      EXPECT_EQ(folder.files.count(std::string(file)), c.refuse ? 0u : 1u);
    }
  }
}

}  // namespace
}  // namespace engine
