/*
 * Checks the search that turns two 15-bit IV words back into the PIDs that could have come with
 * them. PlainScan does it by brute force: it places the first word at call 3, 4 or 5, tries each
 * low half, walks the generator both ways and formats lines wherever the second word fits a later
 * call. The engine's list must equal that text in content and order. Other tests start from
 * generated creatures and look for their lines, or try the line filter alone.
 */
#include "creatures/ivs_to_pid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

strFilter OpenFilter() {
  strFilter f;
  f.natureText = "指定無し";
  f.abilityText = "指定無し";
  for (size_t id = 1; id <= 8; ++id) {
    f.patternOn[id] = true;
    f.labels[id] = std::string(kPidLineLabels[id]);
  }
  return f;
}

// The literal three passes over all 65,536 low halves, as the oracle for the table look-ups.
std::vector<std::string> PlainScan(uint32_t first, uint32_t second, const strFilter& f) {
  std::vector<std::string> out;
  std::string line;
  const auto emit = [&](uint32_t pid, const std::string& suffix) {
    if (FormatPidLine(f, pid, suffix, line)) out.push_back(line);
  };
  const auto label = [&](int id) { return f.labels[static_cast<size_t>(id)]; };
  // `at` is the call whose output must equal the second word. normal and reversed are label ids
  // for the two PID orders; seed adds the origin to normal lines, restricted a suffix to reversed
  // ones.
  struct Test {
    int at, normal, reversed;
    bool seed, restricted;
  };
  const std::vector<std::vector<Test>> passes = {
      {{4, 1, 7, true, true}, {5, 3, 4, false, true}},
      {{5, 2, 4, false, false}, {6, 5, 4, false, true}},
      {{6, 6, 8, false, true}},
  };
  for (size_t p = 0; p < passes.size(); ++p) {
    const int firstCall = 3 + static_cast<int>(p);
    for (uint32_t i = 0; i < 65536; ++i) {
      uint32_t s[8];
      // s[k] is the state after call k. The first word has only 15 bits, so bit 31 of this state
      // is taken as clear; the twin lines below cover the states with it set.
      s[firstCall] = (first << 16) + i;
      for (int k = firstCall + 1; k <= 6; ++k) s[k] = rng::PrngNext(s[k - 1]);
      for (int k = firstCall - 1; k >= 1; --k) s[k] = rng::PrngPrev(s[k + 1]);
      // Adding 0x80000000 to a state changes only bit 31 of its neighbours, as the multiplier is
      // odd, so both origins give the same 15-bit words. The twin PID differs in the top bit of
      // each half, 0x80008000.
      const uint32_t o = rng::PrngPrev(s[1]), ot = rng::PrngPrev(s[1] + 0x80000000u);
      for (const Test& t : passes[p]) {
        if (((s[t.at] >> 16) & 0x7FFF) != second) continue;
        const auto normal = [&](uint32_t origin) {
          return t.seed ? label(t.normal) + " - シード " + std::to_string(origin) + " " : label(t.normal);
        };
        const auto reversed = [&](uint32_t origin) {
          return label(t.reversed) + (t.restricted ? std::string(RestrictedSuffix(origin)) : "");
        };
        // The order of these four calls counts, because the lists are compared entry by entry.
        emit(rng::MakePid(s[1], s[2]), normal(o));
        emit(rng::MakeTwinPid(s[1], s[2]), normal(ot));
        emit(rng::MakePid(s[2], s[1]), reversed(o));
        emit(rng::MakeTwinPid(s[2], s[1]), reversed(ot));
      }
    }
  }
  return out;
}

TEST(ReverseIvsToPid, MatchesThePlainScanOnRandomAndGeneratedIvs) {
  std::mt19937 gen(99);
  const strFilter f = OpenFilter();
  std::vector<uint32_t> words = {0x3FFFFFFF, 0};
  for (int i = 0; i < 4; ++i) words.push_back(gen() & 0x3FFFFFFF);
  // IVs that some creature really has, under each layout, so that every kind of hit occurs.
  for (const rng::PatternLayout& layout : rng::kPatternCatalogue) words.push_back(rng::Generate(gen(), layout).ivWord);
  for (uint32_t w : words) {
    Lines got;
    ReverseIvsToPid(w & 0x7FFF, w >> 15, f, got);
    EXPECT_EQ(got.lines, PlainScan(w & 0x7FFF, w >> 15, f)) << std::hex << w;
  }
}

TEST(ReverseIvsToPid, EveryGeneratedCreatureIsListedWithItsOwnRestrictedText) {
  // Restricted origins, with bit 31 set and clear, under the reversed-order layouts.
  const strFilter f = OpenFilter();
  for (uint32_t origin : {0x0000EFFFu, 0x1234u, 0x8000EFFFu, 0x0000F000u}) {
    for (const rng::PatternLayout& layout : rng::kPatternCatalogue) {
      if (layout.order != rng::PidOrder::Reversed) continue;
      const rng::Creature c = rng::Generate(origin, layout);
      Lines got;
      ReverseIvsToPid(c.ivWord & 0x7FFF, c.ivWord >> 15, f, got);
      // IV calls 4 and 5 are the one pair in PlainScan's table with restricted false, so no suffix
      // is expected.
      const bool bare = layout.firstIvCall == 4 && layout.secondIvCall == 5;
      std::string want;
      FormatPidLine(f, c.pid, std::string(kPidLineLabels[static_cast<size_t>(layout.id)]) +
                                  (bare ? "" : std::string(RestrictedSuffix(origin))), want);
      EXPECT_NE(std::find(got.lines.begin(), got.lines.end(), want), got.lines.end())
          << "origin " << std::hex << origin << " layout " << layout.firstIvCall << layout.secondIvCall << " " << want;
      if (!bare) {
        // The twin origin has bit 31 flipped and needs its own suffix: 0xEFFF is restricted while
        // 0x8000EFFF is not.
        std::string twin;
        FormatPidLine(f, c.pid ^ 0x80008000u, std::string(kPidLineLabels[static_cast<size_t>(layout.id)]) +
                                                  std::string(RestrictedSuffix(origin ^ 0x80000000u)), twin);
        EXPECT_NE(std::find(got.lines.begin(), got.lines.end(), twin), got.lines.end()) << twin;
      }
    }
  }
  EXPECT_EQ(RestrictedSuffix(0xEFFF), " : Restricted");
  EXPECT_EQ(RestrictedSuffix(0x8000EFFFu), " : UnRestricted");
}

TEST(ReverseIvsToPid, SecondHalfBeyond15BitsFindsNothing) {
  Lines got;
  // The low 15 bits of 0x8000 are 0, so masking the word instead of refusing it would list the
  // PIDs for a second word of 0.
  ReverseIvsToPid(0x7FFF, 0x8000, OpenFilter(), got);
  EXPECT_TRUE(got.lines.empty());
}

TEST(FormatPidLine, Filters) {
  strFilter f = OpenFilter();
  std::string line;
  // 2034429810 % 25 is 10, printed in hexadecimal as 0A, and the low byte is 114.
  const uint32_t pid = 2034429810u;  // 0A(おくびょう), 特性１, gender 114
  ASSERT_TRUE(FormatPidLine(f, pid, "Normal-GBA", line));
  EXPECT_EQ(line, "性格値:2034429810 , 性格:0A(おくびょう) , 特性１ , 性別値:114 , Normal-GBA");
  // A gender value passes when it is at least the threshold: 114 keeps this PID, 115 drops it. The
  // nature may be given by name or by its printed number, 0A.
  struct Case {
    std::string nature, ability;
    uint8_t threshold;
    int off;  // pattern id switched off, 0 for none
    bool kept;
  } cases[] = {
      {"おくびょう", "指定無し", 0, 0, true},   {"ようき", "指定無し", 0, 0, false},
      {"", "指定無し", 0, 0, false},            {"0A", "指定無し", 0, 0, true},
      {"指定無し", "特性２", 0, 0, false},      {"指定無し", "特性１", 114, 0, true},
      {"指定無し", "指定無し", 115, 0, false},  {"指定無し", "指定無し", 0, 3, false},
      {"指定無し", "指定無し", 0, 5, true},  // "Rare GBA" is not inside "Normal-GBA"
  };
  for (const Case& c : cases) {
    strFilter g = f;
    g.natureText = c.nature;
    g.abilityText = c.ability;
    g.genderThreshold = c.threshold;
    if (c.off) g.patternOn[static_cast<size_t>(c.off)] = false;
    EXPECT_EQ(FormatPidLine(g, pid, "Normal-GBA", line), c.kept)
        << c.nature << "/" << c.ability << "/" << int(c.threshold) << "/" << c.off;
  }
}

}  // namespace
}  // namespace engine
