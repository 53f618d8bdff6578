// The coin flips of a start-up seed: the wristwatch's coin-toss app, right after Continue, shows
// the outputs of the Mersenne Twister seeded with the start-up seed, one flip each, odd heads
// ("H"), even tails ("T"). The coin check writes them for every pair of the calibration's grid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/sink.h"
#include "timing/calibrate.h"

namespace engine {

inline constexpr int kCoinFlipsMax = 100;   // flips that can be entered
inline constexpr int kCoinFlipsShown = 20;  // flips on each line
inline constexpr std::string_view kCoinFlipsBox = "コインは表(H)か裏(T)で、100回まで入力してください";

// The first n flips of `seed` as 'H' and 'T' (0 <= n <= kCoinFlipsMax).
std::string CoinFlips(uint32_t seed, int n);

// The flips typed: H or T in either case (also full width), 表 (H) or 裏 (T), blanks and commas
// skipped; as 'H' and 'T', empty when none were typed. nullopt for anything else or more than
// kCoinFlipsMax flips (the box kCoinFlipsBox).
std::optional<std::string> ParseCoinFlips(std::string_view utf8);

struct CoinCheckResult {
  int lines = 0;                 // grid pairs written
  int matches = 0;               // lines marked
  std::optional<int> hitDelay;   // the delay of the one marked line, when exactly one is
  bool stopped = false;          // the check was stopped: no last line, no hit
};

// One line per pair of the calibration's grid, in its order: the calibration's line text up to
// the seed, a blank and the seed's first 20 flips; with flips entered (as ParseCoinFlips gives
// them), the lines whose flips begin with them end with " ← 一致", and a last line follows:
// "一致なし（範囲を広げるか、コインを確かめてください）", "一致 %d件", or for exactly one match
// "当たった遅延 %d をタイマーの補正に入れました" when `reportHit` (the caller writes hitDelay into
// the timer's correction) and "一致 1件" when not. With `progress` it can be stopped: then it
// writes the lines of the pairs walked so far and nothing after them.
CoinCheckResult CoinCheck(const CalibrationGrid& grid, std::string_view flips, rng::LineSink& out,
                          bool reportHit = true, rng::Progress* progress = nullptr);

}  // namespace engine
