// What the checks of the calibration's grid by what the game shows right after Continue share
// (the coin flips, the phone answers and roaming creatures): the mark of a matching seed, the
// tally, and the last line, so that a player reads every such check alike.
#pragma once

#include <optional>
#include <string_view>

#include "core/sink.h"

namespace engine {

// Ends the line of a seed whose check begins with what was seen.
inline constexpr std::string_view kSeenMatchMark = " ← 一致";
// kSeenMatchMark in the current language, at most kCalibrationWordsMax bytes (timing/calibrate.h):
// looked up once per run.
std::string_view SeenMatchMark();

struct SeenCheckResult {
  int lines = 0;                 // grid pairs written
  int matches = 0;               // lines marked
  std::optional<int> hitDelay;   // the delay of the one marked line, when exactly one is
  bool stopped = false;          // the run was stopped before the grid's end (no last line)
};

// Counts a marked line of `delay` into `r`.
void CountSeenMatch(SeenCheckResult& r, int delay);

// After the grid, when something seen was entered: `noMatch` (the check's own line, which names
// what was typed, its Japanese text shown in the current language), "一致 %d件", or for exactly
// one match "当たった遅延 %d をタイマーの補正に入れました" when `reportHit` (the caller writes
// hitDelay into the timer's correction) and "一致 1件" when not. Clears hitDelay unless exactly
// one line matched; a stopped check gets no last line and no hit.
void EndSeenCheck(SeenCheckResult& r, bool entered, bool reportHit, std::string_view noMatch, rng::LineSink& out);

}  // namespace engine
