/*
 * Checks the chain shiny search, which turns two 15-bit IV halves and a pair of IDs into PIDs,
 * against fixed rows and a brute-force scan. List runs the search in list mode and hands its text
 * rows to Pids, which reads the numbers back, so results are compared as PID vectors, order
 * included. PlainScan builds the same kind of vector by trying each seed whose upper half is the
 * first IV half.
 */
#include "creatures/chain_shiny.h"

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

std::vector<uint32_t> Pids(const std::vector<std::string>& lines) {
  std::vector<uint32_t> out;
  // The label's length is taken in bytes, since it is multi-byte text. Ten characters hold the
  // largest 32-bit value, 4294967295, and for a shorter number stoul stops at the space after it.
  for (const std::string& l : lines) out.push_back(static_cast<uint32_t>(std::stoul(l.substr(std::string("性格値:").size(), 10))));
  return out;
}

std::vector<uint32_t> List(uint32_t iv1, uint32_t iv2, int32_t tid, int32_t sid) {
  Lines out;
  EXPECT_FALSE(ChainShinyScan(iv1, iv2, tid, sid, 0, ChainShinyMode::List, &out));
  return Pids(out.lines);
}

// The plain scan over all 65,536 seeds of the call that gives the first IV half: the oracle.
std::vector<uint32_t> PlainScan(uint32_t iv1, uint32_t iv2, int32_t tid, int32_t sid) {
  const uint32_t tsv = static_cast<uint32_t>(tid ^ sid);
  std::vector<uint32_t> out;
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t s = iv1 * 65536 + c;
    // The drawn half is masked to 15 bits but iv2 is not, so an iv2 of 0x8000 or more matches no
    // seed.
    if (((rng::PrngNext(s) >> 16) & 0x7FFF) != iv2) continue;
    out.push_back(::testing_support::PlainChainShinyPid(s, tsv));
  }
  return out;
}

TEST(ChainShiny, StartUpFieldsGiveThreePids) {
  EXPECT_EQ(ChainShinyHeader(0x3FFFFFFF, 31, 31, 31, 31, 31, 31, 34132, 20589),
            "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31, ID:8554  裏ID:506D");
  Lines out;
  ChainShinyScan(0x7FFF, 0x7FFF, 34132, 20589, 0, ChainShinyMode::List, &out);
  ASSERT_EQ(out.lines.size(), 3u);
  EXPECT_EQ(out.lines[0], "性格値:2433238071 , 性格:15(おとなしい) , 特性２ , 性別値:055 , Chain Shiny");
  EXPECT_EQ(out.lines[1], "性格値:4121895063 , 性格:0D(ようき) , 特性２ , 性別値:151 , Chain Shiny");
  EXPECT_EQ(out.lines[2], "性格値:1188205549 , 性格:18(きまぐれ) , 特性２ , 性別値:237 , Chain Shiny");
}

TEST(ChainShiny, TestModeFindsListedPidsOnly) {
  for (const uint32_t pid : List(0x7FFF, 0x7FFF, 34132, 20589)) {
    EXPECT_TRUE(IsChainShiny(0x7FFF, 0x7FFF, 34132, 20589, pid)) << pid;
    // Flipping that bit changes the shiny value by 8, so a value of 0 to 7 becomes 8 to 15 and the
    // PID stops being shiny.
    EXPECT_FALSE(IsChainShiny(0x7FFF, 0x7FFF, 34132, 20589, pid ^ (1u << 19))) << pid;  // bit 3 of the high half
  }
  Lines none;  // test mode writes nothing, even with a sink at hand
  EXPECT_TRUE(ChainShinyScan(0x7FFF, 0x7FFF, 34132, 20589, 2433238071u, ChainShinyMode::Test, &none));
  EXPECT_TRUE(none.lines.empty());
}

TEST(ChainShiny, EveryPidIsShinyAndOnlyBitsThreeToFifteenOfTheIdsCount) {
  std::mt19937 gen(11);
  for (int trial = 0; trial < 20; ++trial) {
    const uint32_t iv1 = gen() & 0x7FFF, iv2 = gen() & 0x7FFF;
    const int32_t tid = static_cast<int32_t>(gen() & 0xFFFF), sid = static_cast<int32_t>(gen() & 0xFFFF);
    const auto pids = List(iv1, iv2, tid, sid);
    for (const uint32_t pid : pids) EXPECT_TRUE(rng::IsShiny(pid, static_cast<uint32_t>(tid), static_cast<uint32_t>(sid)));
    // IDs above 65535, and other bits 0-2: the same PIDs.
    EXPECT_EQ(List(iv1, iv2, tid + 0x10000 * 5, sid ^ 7), pids);
  }
}

TEST(ChainShiny, SecondHalfAbove15BitsFindsNothing) {
  EXPECT_TRUE(List(0x7FFF, 0x8000, 1, 1).empty());
  EXPECT_TRUE(List(0x7FFF, rng::PackIvs({31, 31, 31, 31, 31, 32}) >> 15, 1, 1).empty());
}

TEST(ChainShiny, TableLookUpsMatchThePlainScan) {
  std::mt19937 gen(5);
  for (int trial = 0; trial < 40; ++trial) {
    // Mostly 15-bit halves; now and then a first half past 16 bits that wraps as iv1 * 65536 does.
    const uint32_t iv1 = trial % 8 == 7 ? gen() : gen() & 0x7FFF;
    const uint32_t iv2 = gen() & 0x7FFF;
    // The IDs span all 32 bits here, negative values included, so both sides must treat the high
    // bits alike.
    const int32_t tid = static_cast<int32_t>(gen()), sid = static_cast<int32_t>(gen());
    EXPECT_EQ(List(iv1, iv2, tid, sid), PlainScan(iv1, iv2, tid, sid)) << iv1 << " " << iv2;
  }
}

}  // namespace
}  // namespace engine
