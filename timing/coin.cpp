#include "timing/coin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/mt.h"
#include "core/separators.h"

namespace engine {

static_assert(kCoinFlipsMax <= rng::kMtFirstMax, "every flip that can be entered is one of the first outputs");

namespace {

void WriteFlips(uint32_t seed, int n, char* out) {
  uint32_t outputs[kCoinFlipsMax];
  rng::MtFirst(seed, n, outputs);
  for (int k = 0; k < n; ++k) out[k] = (outputs[k] & 1u) ? 'H' : 'T';
}

}  // namespace

std::string CoinFlips(uint32_t seed, int n) {
  n = std::clamp(n, 0, kCoinFlipsMax);
  std::string flips(static_cast<size_t>(n), ' ');
  WriteFlips(seed, n, flips.data());
  return flips;
}

std::optional<std::string> ParseCoinFlips(std::string_view text) {
  struct Spelling {
    std::string_view text;
    char flip;
  };
  static constexpr Spelling kSpellings[] = {{"H", 'H'},  {"h", 'H'},  {"T", 'T'},  {"t", 'T'},  {"表", 'H'},
                                            {"裏", 'T'}, {"Ｈ", 'H'}, {"ｈ", 'H'}, {"Ｔ", 'T'}, {"ｔ", 'T'}};
  std::string flips;
  while (!text.empty()) {
    if (const size_t blank = rng::SeparatorLength(text)) {
      text.remove_prefix(blank);
      continue;
    }
    const Spelling* s = std::find_if(std::begin(kSpellings), std::end(kSpellings),
                                     [&](const Spelling& sp) { return text.starts_with(sp.text); });
    if (s == std::end(kSpellings) || flips.size() == kCoinFlipsMax) return std::nullopt;
    flips += s->flip;
    text.remove_prefix(s->text.size());
  }
  return flips;
}

CoinCheckResult CoinCheck(const CalibrationGrid& grid, std::string_view flips, rng::LineSink& out, bool reportHit) {
  CoinCheckResult r;
  const int entered = static_cast<int>(std::min<size_t>(flips.size(), kCoinFlipsMax));
  const int computed = std::max(entered, kCoinFlipsShown);
  char line[128 + kCoinFlipsMax];
  WalkCalibrationGrid(grid, [&](const CalibrationPoint& p) {
    int n = CalibrationLineText(p, line, sizeof line - kCoinFlipsMax - 16);
    char seen[kCoinFlipsMax];
    WriteFlips(p.seed, computed, seen);
    line[n++] = ' ';
    std::memcpy(line + n, seen, kCoinFlipsShown);
    n += kCoinFlipsShown;
    if (entered > 0 && std::memcmp(seen, flips.data(), static_cast<size_t>(entered)) == 0) {
      static constexpr std::string_view kMark = " ← 一致";
      std::memcpy(line + n, kMark.data(), kMark.size());
      n += static_cast<int>(kMark.size());
      if (++r.matches == 1) r.hitDelay = p.delay;
    }
    ++r.lines;
    out.Line(std::string_view(line, static_cast<size_t>(n)));
  });
  if (r.matches != 1) r.hitDelay.reset();
  if (entered == 0) return r;
  char last[128];
  if (r.matches == 0) {
    out.Line("一致なし（範囲を広げるか、コインを確かめてください）");
  } else if (r.matches == 1 && reportHit) {
    std::snprintf(last, sizeof last, "当たった遅延 %d をタイマーの補正に入れました", *r.hitDelay);
    out.Line(last);
  } else {
    std::snprintf(last, sizeof last, "一致 %d件", r.matches);
    out.Line(last);
  }
  return r;
}

}  // namespace engine
