/*
 * Checks the reverse search from a PID to the IVs that can go with it, and the texts built from
 * the result. The main check reaches the same lines in two ways: RunPid collects what
 * ReversePidToIvs writes, while PlainReverse walks the runs of generator calls and formats the
 * layouts itself. The vectors are compared whole, so the order of runs and layouts counts as much
 * as their content. The other tests pin known PIDs, the padding of the texts and the hex form of
 * the IV word.
 */
#include "creatures/pid_to_ivs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "tests/support/plain_walks.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

std::vector<std::string> RunPid(uint32_t pid) {
  Lines out;
  ReversePidToIvs(pid, out);
  return out.lines;
}

// The plain scan over all 65,536 low halves of the seed of call 2, in each order: the oracle
// for the table look-ups.
std::vector<std::string> PlainReverse(uint32_t pid) {
  // p and q are the calls whose upper 16 bits give the two IV halves; they index the states of a
  // run, where s[0] is the origin seed. The row order here is the line order within a run.
  static constexpr struct {
    int p, q;
    const char* normal;
    const char* reversed;
  } kLayouts[5] = {{3, 4, "Normal GBA/DP", "Uncommon GBA Event"},
                   {3, 5, "Normal GBA", "Rare GBA Event"},
                   {4, 5, "Non-Event D/P or GBA", "Rare GBA Event"},
                   {4, 6, "Rare GBA", "Rare GBA Event"},
                   {5, 6, "Ultra Rare GBA", "Ultra Rare GBA Event"}};
  std::vector<std::string> out;
  const uint32_t high = pid >> 16, low = pid & 0xFFFF;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass swaps the PID's halves, so all normal-order lines come before the reversed
    // ones.
    const uint32_t top = pass == 0 ? high : low, other = pass == 0 ? low : high;
    ::testing_support::ForEachCallRun(top, other, [&](const uint32_t* s, uint32_t) {
      for (const auto& l : kLayouts) {
        const uint32_t word = rng::MakeIvWord(s[l.p] >> 16, s[l.q] >> 16);
        out.push_back(pass == 0 ? PidToIvsLine(word, l.normal, "")
                                : PidToIvsLine(word, l.reversed, s[0] < 0xF000 ? "(Restricted)" : "(UnRestricted)"));
      }
    });
  }
  return out;
}

TEST(PidToIvs, StartUpPidGivesTwoNormalRunsAndOneReversed) {
  EXPECT_EQ(PidToIvsHeader(2034429810), "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114");
  const auto lines = RunPid(2034429810);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[5], "HP 31 攻撃 31 防御 31 特攻 31 特防 31 素早さ 31 , めざめるパワー:あく 70 , Normal GBA/DP");
  EXPECT_EQ(lines[14], "HP 23 攻撃 29 防御 02 特攻 17 特防 27 素早さ 23 , めざめるパワー:ドラゴン 58 , Ultra Rare GBA "
                       "Event(UnRestricted)");
  const std::vector<std::string_view> labels = {
      "Normal GBA/DP",         "Normal GBA",     "Non-Event D/P or GBA", "Rare GBA",
      "Ultra Rare GBA",        "Normal GBA/DP",  "Normal GBA",           "Non-Event D/P or GBA",
      "Rare GBA",              "Ultra Rare GBA", "Uncommon GBA Event(UnRestricted)",
      "Rare GBA Event(UnRestricted)", "Rare GBA Event(UnRestricted)", "Rare GBA Event(UnRestricted)",
      "Ultra Rare GBA Event(UnRestricted)"};
  for (size_t i = 0; i < labels.size(); ++i) {
    const std::string& l = lines[i];
    EXPECT_EQ(l.substr(l.size() - labels[i].size()), labels[i]) << i;
    // "Rare GBA" is also the tail of "Ultra Rare GBA"; the separator in front proves that the
    // label is whole.
    EXPECT_EQ(l.substr(l.size() - labels[i].size() - 3, 3), " , ") << i;
  }
}

TEST(PidToIvs, HeaderPadsNumbersAndLineKeepsTypeNamesUnpadded) {
  EXPECT_EQ(PidToIvsHeader(5), "性格値          5 , 05(ずぶとい)  ,特性２ , 性別値   5");
  // The nature number is hex: 4294967295 % 25 = 20, shown as 14. The gender value is the PID's low
  // byte, 255.
  EXPECT_EQ(PidToIvsHeader(0xFFFFFFFF), "性格値 4294967295 , 14(おだやか)  ,特性２ , 性別値 255");
  // All six 0: "かくとう" 30; the type name stands without padding; IVs zero-padded to two digits.
  EXPECT_EQ(PidToIvsLine(0, "Rare GBA", ""), "HP 00 攻撃 00 防御 00 特攻 00 特防 00 素早さ 00 , めざめるパワー:かくとう 30 , Rare GBA");
  // Spe is the fourth IV of the word and the last of the line.
  EXPECT_EQ(PidToIvsLine(rng::PackIvs({1, 2, 3, 4, 5, 6}), "X", "(Restricted)"),
            "HP 01 攻撃 02 防御 03 特攻 05 特防 06 素早さ 04 , めざめるパワー:むし 54 , X(Restricted)");
}

TEST(PidToIvs, RestrictedPatternSevenCreatureWithNoNormalRun) {
  // The first Restricted origin seed whose pattern-7 PID no normal-order run gives.
  const rng::PatternLayout seven{7, rng::PidOrder::Reversed, 3, 4};
  for (uint32_t origin = 0; origin < 0xF000; ++origin) {
    const rng::Creature c = rng::Generate(origin, seven);
    const auto oracle = PlainReverse(c.pid);
    if (oracle.size() != 5) continue;  // it has a normal-order run (or a second reversed one)
    const auto lines = RunPid(c.pid);
    ASSERT_EQ(lines, oracle);
    EXPECT_EQ(lines[0], PidToIvsLine(c.ivWord, "Uncommon GBA Event", "(Restricted)"));
    // Twelve characters tell the marks apart: "(UnRestricted)" would end in "nRestricted)".
    for (const std::string& l : lines) EXPECT_EQ(l.substr(l.size() - 12), "(Restricted)") << l;
    return;
  }
  FAIL() << "no such creature";
}

TEST(PidToIvs, PidThatNoRunGivesWritesNothing) {
  ASSERT_TRUE(PlainReverse(17).empty());
  EXPECT_TRUE(RunPid(17).empty());
}

TEST(PidToIvs, TableLookUpsMatchThePlainScan) {
  std::mt19937 gen(7);
  for (int trial = 0; trial < 60; ++trial) {
    // Half random PIDs, half PIDs that a run surely gives.
    const uint32_t seed = gen();
    const uint32_t pid = trial % 2 ? gen() : rng::MakePid(rng::PrngNext(seed), rng::PrngNext(rng::PrngNext(seed)));
    EXPECT_EQ(RunPid(pid), PlainReverse(pid)) << pid;
  }
}

TEST(IvWord, TextIsZeroPaddedUpperCaseHex) {
  EXPECT_EQ(IvWordText(0x3FFFFFFF), "0x3FFFFFFF");
  // Six IVs of five bits fill bits 0 to 29; bit 30 lies above them and still shows.
  EXPECT_EQ(IvWordText(0x40000000), "0x40000000");
  EXPECT_EQ(IvWordText(0xab), "0x000000AB");
}

}  // namespace
}  // namespace engine
