#include "timing/chatot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/rng.h"
#include "creatures/iv_list.h"
#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

constexpr ChatotToken L = 1, ML = 2, M = 4, MH = 8, H = 16, kAny = 31;

// The values of frames 0..count-1, by stepping the generator once per frame.
std::vector<int> PlainValues(uint32_t seed, uint32_t count) {
  std::vector<int> values;
  for (uint32_t n = 0; n < count; ++n) {
    seed = rng::PrngNext(seed);
    values.push_back(static_cast<int>(((seed >> 16) % 8192 * 100) >> 13));
  }
  return values;
}

bool Admits(ChatotToken token, int value) {
  const int c = value < 20 ? 0 : value < 40 ? 1 : value < 60 ? 2 : value < 80 ? 3 : 4;
  return token >> c & 1;
}

TEST(ChatotValue, FollowsTheCallsAfterTheSeed) {
  EXPECT_EQ(PlainValues(0, 10), (std::vector<int>{0, 29, 57, 55, 44, 8, 49, 24, 88, 47}));
  for (const uint32_t seed : {0u, 0x12345678u, 0xFFFFFFFFu}) {
    const std::vector<int> values = PlainValues(seed, 300);
    for (uint32_t n = 0; n < values.size(); n += 37) EXPECT_EQ(ChatotValue(seed, n), values[n]) << seed << " " << n;
  }
  // The pitch classes at their borders.
  const std::pair<int, std::string_view> names[] = {{0, "L"},  {19, "L"},  {20, "ML"}, {39, "ML"}, {40, "M"},
                                                    {59, "M"}, {60, "MH"}, {79, "MH"}, {80, "H"},  {99, "H"}};
  for (const auto& [value, name] : names) EXPECT_EQ(ChatotPitchName(value), name) << value;
}

// Frame n's cry is the first call of the IV list's row n: the plain rule's row n takes its PID's
// low half from that call.
TEST(ChatotValue, IsTheFirstCallOfTheIvListsRowOfTheSameFrame) {
  const uint32_t seed = 0x5A5A1234u;
  ListFrames rows(ListKind::Plain, 0, 64);
  ListCreature made[64];
  rows.Make(seed, 64, made);
  for (uint32_t n = 0; n < 64; ++n)
    EXPECT_EQ(ChatotValue(seed, n), ChatotValueOfOutput(made[n].pid & 0xFFFFu)) << n;
}

TEST(ParseChatotPitches, ReadsEveryPitchPairAndWildcard) {
  struct Case {
    std::string_view text;
    std::optional<std::vector<ChatotToken>> tokens;
  };
  using T = std::vector<ChatotToken>;
  const Case cases[] = {
      {"", T{}},
      {" ,　", T{}},
      {"L ML M MH H", T{L, ML, M, MH, H}},
      {"l,ml,m,mh,h", T{L, ML, M, MH, H}},
      {"H/MH MH/M M/ML ML/L", T{H | MH, MH | M, M | ML, ML | L}},
      {"MH/H,M/MH、ML/M，L/ML", T{H | MH, MH | M, M | ML, ML | L}},
      {"* ＊\tH\r\nL", T{kAny, kAny, H, L}},
      // Full-width letters, slash, asterisk, blanks and commas, as an input method gives them.
      {"Ｈ Ｌ ＭＨ", T{H, L, MH}},
      {"ｈ／ｍｈ＊", std::nullopt},  // the asterisk joined to the pair: one unknown token
      {"ｈ／ｍｈ　＊，ＭＬ、ｍ／Ｍｈ", T{H | MH, kAny, ML, M | MH}},
      {"Ｈ／Ｌ", std::nullopt},
      {"Ｑ", std::nullopt},
      {"X", std::nullopt},
      {"H L Q", std::nullopt},
      {"HM", std::nullopt},
      {"MHH", std::nullopt},
      {"H/L", std::nullopt},
      {"H/M", std::nullopt},
      {"H/", std::nullopt},
      {"/", std::nullopt},
      {"H/MH/M", std::nullopt},
      {"**", std::nullopt},
      {"H;L", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseChatotPitches(c.text), c.tokens) << c.text;
}

TEST(ChatotCheck, ListsTheFirstThousandFramesWithoutPitches) {
  const uint32_t seed = 0xC0FFEE11u;
  const std::vector<int> values = PlainValues(seed, 1000);
  for (const int32_t frameMax : {0, 7, 999, 1000, 100000000}) {
    Lines out;
    EXPECT_EQ(ChatotCheck({seed, frameMax, {}}, out), 0u);
    const size_t listed = static_cast<size_t>(std::min(frameMax, 999)) + 1;
    ASSERT_EQ(out.lines.size(), listed + (frameMax > 999)) << frameMax;
    for (size_t n = 0; n < listed; ++n)
      EXPECT_EQ(out.lines[n], std::to_string(n) + "回目 " + std::string(ChatotPitchName(values[n])) + " " +
                                  std::to_string(values[n]));
    if (frameMax > 999) {
      EXPECT_EQ(out.lines.back(), "（最初の1000フレームまで）");
    }
  }
}

// The lines a plain scan gives: every frame n whose last k frames admit the pitches in order.
std::vector<std::string> PlainSearch(uint32_t seed, uint32_t frameMax, const std::vector<ChatotToken>& pitches) {
  const std::vector<int> values = PlainValues(seed, frameMax + 1);
  const size_t k = pitches.size();
  std::vector<std::string> lines;
  uint64_t matches = 0;
  for (size_t n = k - 1; n <= frameMax; ++n) {
    bool all = true;
    for (size_t j = 0; j < k && all; ++j) all = Admits(pitches[j], values[n - k + 1 + j]);
    if (!all) continue;
    if (++matches <= 1000) lines.push_back(std::to_string(n) + "回目まで一致　次は" + std::to_string(n + 1) + "回目");
  }
  if (matches > 1000) lines.push_back("…ほか " + std::to_string(matches - 1000) + "件");
  lines.push_back(matches ? "一致 " + std::to_string(matches) + "件" : "一致なし");
  return lines;
}

// The search against the plain scan: short and long pitch lists (beyond the 64 the scan's word
// holds), pairs and wildcards, matches near frame 0 and at the last frame, more than 1,000
// matches, none.
TEST(ChatotCheck, FindsTheSameFramesAsAPlainScan) {
  const uint32_t seed = 0x9E3779B9u;
  const uint32_t frameMax = 20000;
  const std::vector<int> values = PlainValues(seed, frameMax + 1);
  const auto heard = [&](uint32_t from, uint32_t count) {  // the exact classes of frames from..
    std::vector<ChatotToken> t;
    for (uint32_t n = from; n < from + count; ++n)
      for (ChatotToken c = 1; c <= H; c <<= 1)
        if (Admits(c, values[n])) t.push_back(c);
    return t;
  };
  std::vector<ChatotToken> long70 = heard(5000, 70), long70Loose = long70;
  for (size_t j = 0; j < 70; j += 3) long70Loose[j] = kAny;
  const std::vector<std::vector<ChatotToken>> cases = {
      {H},
      {kAny},
      {kAny, kAny, kAny},
      {L, H},
      {H | MH, M, M | ML, kAny, L},
      heard(0, 5),
      heard(frameMax - 7, 8),
      heard(12345, 12),
      std::vector<ChatotToken>(64, kAny),
      heard(300, 64),
      long70,
      long70Loose,
      std::vector<ChatotToken>(100, kAny),
      std::vector<ChatotToken>(14, H),
  };
  for (const std::vector<ChatotToken>& pitches : cases) {
    for (const uint32_t max : {frameMax, 0u, static_cast<uint32_t>(pitches.size()) - 1}) {
      Lines out;
      const uint64_t matches = ChatotCheck({seed, static_cast<int32_t>(max), pitches}, out);
      const std::vector<std::string> expected = PlainSearch(seed, max, pitches);
      EXPECT_EQ(out.lines, expected) << pitches.size() << " pitches, frames to " << max;
      EXPECT_EQ(matches > 0, expected.back() != "一致なし");
    }
  }
}

}  // namespace
}  // namespace engine
