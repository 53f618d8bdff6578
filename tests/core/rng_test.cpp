/*
 * Checks the 32-bit generator's step, its inverse and its jumps, then what is built from the
 * outputs: PIDs, IV words, nature text, shininess, Hidden Power, and last the code page 932
 * helpers. The constant cases are settled at compile time, so a break there stops the build.
 * Random cases come from std::mt19937 with fixed seeds, so a failure repeats on every run.
 */
#include "core/rng.h"

#include <gtest/gtest.h>

#include <random>

#include "core/cp932.h"
#include "core/hidden_power.h"

namespace rng {
namespace {

static_assert(PrngNext(0) == 0x00006073u);
static_assert(PrngPrev(0) == 0x0A3561A1u);
static_assert(PrngPrev(PrngNext(0xFFFFFFFFu)) == 0xFFFFFFFFu);
static_assert(MakeIvWord(0xFFFF, 0xFFFF) == 0x3FFFFFFFu);
static_assert(NatureIndex(2034429810u) == 10 && GenderValue(2034429810u) == 114);
static_assert(AbilityText(2034429810u) == kAbility1 && AbilityText(1u) == kAbility2);
// A sixth value of 32 is not masked to five bits: 32 << 25 carries into bit 30, giving 0x41FFFFFF.
static_assert(PackIvs({31, 31, 31, 31, 31, 32}) == 0x3FFFFFFFu + 0x2000000u);
static_assert(IsRestricted(0xEFFF) && !IsRestricted(0xF000) && !IsRestricted(0x8000EFFFu));
static_assert(Jump(3)(12345) == PrngNext(PrngNext(PrngNext(12345))));
static_assert(Jump(-2)(Jump(2)(777)) == 777);
static_assert(Generate(0, kPatternCatalogue[0]).pid % 0x10000 == 0);  // origin 0: first output is 0

TEST(Rng, JumpEqualsSingleCallsBothWays) {
  constexpr uint32_t kSeed = 0x12345678u;
  uint32_t ahead = kSeed, behind = kSeed;
  for (int n = 0; n < 300; ++n, ahead = PrngNext(ahead), behind = PrngPrev(behind)) {
    EXPECT_EQ(Jump(n)(kSeed), ahead) << n;
    EXPECT_EQ(Jump(-n)(kSeed), behind) << n;
  }
  // The period is 2^32: a full turn comes back, and n calls back are 2^32 - n forward.
  EXPECT_EQ(Jump(0x80000000u)(Jump(0x80000000u)(kSeed)), kSeed);
  EXPECT_EQ(Jump(0xFFFFFFFFu)(kSeed), PrngPrev(kSeed));
  // The ll suffix keeps the count negative; a 32-bit unsigned literal would wrap to 1 before the
  // call. Modulo 2^32 the count is 1, hence one step forward.
  EXPECT_EQ(Jump(-0xFFFFFFFFll)(kSeed), PrngNext(kSeed));
}

TEST(Rng, CallsBetweenOnLowBitsFindsThePlaceInTheirCycle) {
  std::mt19937 gen(16);
  for (int i = 0; i < 1000; ++i) {
    // The low 16 bits repeat every 65,536 calls, so only n modulo 65,536 can be recovered: n =
    // 0x12345 comes back as 0x2345.
    const uint32_t from = gen(), n = gen();
    // The high bits of either state do not matter, only the low 16.
    EXPECT_EQ(CallsBetween(from ^ (gen() << 16), Jump(n)(from) ^ (gen() << 16), 16), n & 0xFFFFu) << from << " " << n;
  }
}

TEST(Rng, StepsInvertAndTwinsFlipBit31OnRandomSeeds) {
  std::mt19937 gen(7);
  for (int i = 0; i < 10000; ++i) {
    const uint32_t s = gen();
    ASSERT_EQ(PrngPrev(PrngNext(s)), s) << s;
    ASSERT_EQ(PrngNext(PrngPrev(s)), s) << s;
    // The multiplier is odd, so adding 2^31 to the state adds 2^31 to the result modulo 2^32: only
    // bit 31 flips.
    ASSERT_EQ(PrngNext(s ^ 0x80000000u), PrngNext(s) ^ 0x80000000u) << s;
    ASSERT_EQ(PrngPrev(s ^ 0x80000000u), PrngPrev(s) ^ 0x80000000u) << s;
    const uint32_t a = gen(), b = gen();
    ASSERT_EQ(MakeTwinPid(a, b), MakePid(a, b) ^ 0x80008000u);
    ASSERT_EQ(MakeIvWord(a >> 16, b >> 16) >> 30, 0u);
  }
}

TEST(Rng, TwinCreatureHasSameIvsAndFlippedPid) {
  std::mt19937 gen(11);
  for (const PatternLayout& layout : kPatternCatalogue) {
    const uint32_t o = gen();
    // Origins differing in bit 31 give outputs differing in their top bit alone. The PID keeps
    // that bit in both halves, hence 0x80008000, while the IV word drops it.
    const Creature c = Generate(o, layout), t = Generate(o ^ 0x80000000u, layout);
    EXPECT_EQ(c.ivWord, t.ivWord);
    EXPECT_EQ(c.pid ^ 0x80008000u, t.pid);
  }
}

// The code is pid % 25 in two hex digits: 24 gives 18, and 25 wraps to 00.
TEST(Rng, NatureTextIsHexCoded) {
  struct Case {
    uint32_t pid;
    NatureForm form;
    std::string expected;
  } cases[] = {
      {2034429810u, NatureForm::Coded, "0A(おくびょう)"},
      {2034429810u, NatureForm::Plain, "おくびょう"},
      {16, NatureForm::Coded, "10(おっとり)"},
      {24, NatureForm::Coded, "18(きまぐれ)"},
      {25, NatureForm::Coded, "00(がんばりや)"},
  };
  for (const Case& c : cases) EXPECT_EQ(NatureText(c.pid, c.form), c.expected) << c.pid;
}

TEST(Rng, ShinyBoundary) {
  EXPECT_TRUE(IsShiny(0x00000007u, 0, 0));
  EXPECT_FALSE(IsShiny(0x00000008u, 0, 0));
  // The halves and both ids are XORed: the ids cancel the PID's halves and leave 7, the highest
  // value that still counts as shiny.
  EXPECT_TRUE(IsShiny(0x12345678u, 0x1234, 0x5678 ^ 7));
}

TEST(HiddenPower, KnownIvSets) {
  struct Case {
    Ivs ivs;
    std::string_view type;
    int power;
  } cases[] = {
      {{31, 31, 31, 31, 31, 31}, "あく", 70},
      {{0, 0, 0, 0, 0, 0}, "かくとう", 30},
      {{30, 30, 30, 30, 30, 30}, "かくとう", 70},
      {{31, 30, 31, 30, 31, 30}, "むし", 70},
      {{17, 19, 20, 16, 13, 12}, "いわ", 31},
      {{1, 1, 0, 1, 1, 1}, "ドラゴン", 30},  // t = 59
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const strMezapa m = GetMezapa(cases[i].ivs);
    EXPECT_EQ(m.type, cases[i].type) << i;
    EXPECT_EQ(m.power, cases[i].power) << i;
  }
  // Only t = 63 reaches the last type.
  for (int t = 0; t < 64; ++t) {
    // IVs of 0 or 1 make t their parity bits, first IV lowest. The type is t * 15 / 63 rounded
    // down, so 62 still gives 14.
    const Ivs v{t & 1, (t >> 1) & 1, (t >> 2) & 1, (t >> 3) & 1, (t >> 4) & 1, (t >> 5) & 1};
    EXPECT_EQ(GetMezapa(v).typeIndex == 15, t == 63) << t;
  }
}

TEST(Cp932, WidthsAndEncoding) {
  EXPECT_EQ(Cp932Width("abc"), 3u);
  EXPECT_EQ(Cp932Width("きまぐれ"), 8u);
  EXPECT_EQ(Cp932Width("特性１"), 6u);
  EXPECT_EQ(Cp932Width("ｱ"), 1u);  // half-width katakana
  EXPECT_EQ(PadCp932("ようき", 10, true), "ようき    ");
  EXPECT_EQ(PadCp932("7", 4, false), "   7");
  // The literal is split because A is a hex digit and would otherwise be read into the \xA0
  // escape.
  EXPECT_EQ(ToCp932("あA"), std::string("\x82\xA0" "A"));
  EXPECT_EQ(ToCp932Crlf("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(FromCp932(ToCp932("性格値:0A(おくびょう)")), "性格値:0A(おくびょう)");
  EXPECT_EQ(ToCp932("x\xF0\x9F\x98\x80y"), "x?y");  // a character code page 932 cannot hold
}

}  // namespace
}  // namespace rng
