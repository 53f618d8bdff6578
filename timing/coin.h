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
#include "timing/seen_check.h"

namespace engine {

inline constexpr int kCoinFlipsMax = 100;   // flips that can be entered
inline constexpr int kCoinFlipsShown = 20;  // flips on each line
inline constexpr std::string_view kCoinFlipsBox = "コインは表(H)か裏(T)で、100回まで入力してください";
// The last line when no seed of the grid begins with the flips typed.
inline constexpr std::string_view kCoinNoMatch = "一致なし（範囲を広げるか、コインを確かめてください）";

// The first n flips of `seed` as 'H' and 'T' (0 <= n <= kCoinFlipsMax).
std::string CoinFlips(uint32_t seed, int n);

// The flips typed: H or T in either case (full-width forms read as these), 表 (H) or 裏 (T), blanks and commas
// skipped; as 'H' and 'T', empty when none were typed. nullopt for anything else or more than
// kCoinFlipsMax flips (the box kCoinFlipsBox).
std::optional<std::string> ParseCoinFlips(std::string_view utf8);

using CoinCheckResult = SeenCheckResult;

// One line per pair of the calibration's grid, in its order: the calibration's line text up to
// the seed, a blank and the seed's first 20 flips; with flips entered (as ParseCoinFlips gives
// them), the lines whose flips begin with them end with " ← 一致", and the last line of
// EndSeenCheck follows. With `progress` it can be stopped: then it writes the lines of the pairs
// walked so far and nothing after them (no last line, no hit).
CoinCheckResult CoinCheck(const CalibrationGrid& grid, std::string_view flips, rng::LineSink& out,
                          bool reportHit = true, rng::Progress* progress = nullptr);

}  // namespace engine
