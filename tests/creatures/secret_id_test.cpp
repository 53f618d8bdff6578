#include "creatures/secret_id.h"

#include <gtest/gtest.h>

#include <random>

#include "core/rng.h"

namespace engine {
namespace {

TEST(SecretId, LinesAndFieldText) {
  struct Case {
    uint32_t tid, pid;
    const char* line;
    const char* sid;
  };
  const Case cases[] = {
      {8, 0, "計算終わり 裏IDは 00008～00015 ", "8"},
      {0, 0, "計算終わり 裏IDは 00000～00007 ", "0"},
      // c = 0x1234 ^ 0xFFFF = 0xEDCB; 0xEDCB ^ 54321 (0xD431) = 0x39FA, low three bits cleared
      {54321, 0xFFFF1234u, "計算終わり 裏IDは 14840～14847 ", "14840"},
      // A trainer ID outside 0..65535 keeps its 32-bit pattern: %d shows it signed, the field unsigned.
      {0xFFFFFFFFu, 0, "計算終わり 裏IDは -0008～-0001 ", "4294967288"},
  };
  for (const Case& c : cases) {
    const SidRange r = SidFromShinyPid(c.tid, c.pid);
    EXPECT_EQ(r.memoLine, c.line) << c.tid << " " << c.pid;
    EXPECT_EQ(r.sidText, c.sid);
    EXPECT_EQ(std::to_string(r.low), c.sid);
  }
}

TEST(SecretId, ExactlyTheEightIdsOfTheRangeMakeThePidShiny) {
  std::mt19937 gen(20240607);
  for (int n = 0; n < 2000; ++n) {
    const uint32_t pid = gen();
    const uint32_t tid = gen() & 0xFFFFu;
    const uint32_t low = SidFromShinyPid(tid, pid).low;
    ASSERT_EQ(low % 8, 0u);
    ASSERT_LE(low, 0xFFF8u);
    for (uint32_t sid = low; sid <= low + 7; ++sid) ASSERT_TRUE(rng::IsShiny(pid, tid, sid)) << pid << " " << tid;
    ASSERT_FALSE(rng::IsShiny(pid, tid, low - 1)) << pid << " " << tid;
    ASSERT_FALSE(rng::IsShiny(pid, tid, low + 8)) << pid << " " << tid;
  }
}

}  // namespace
}  // namespace engine
