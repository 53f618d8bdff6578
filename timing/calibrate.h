// Calibration: the seeds of the dates, times and delays around an aimed one, each marked when the
// seed found after the encounter lies a few calls after it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/sink.h"
#include "timing/calendar.h"

namespace engine {

// The dates, times and delays tried around an aimed one.
struct CalibrationGrid {
  DateTime aim;          // a real date and time of a year 2000..2099
  int delay = 0;         // 0..65535
  int secondRange = 0;   // 0..60: the seconds tried on either side
  int delayRange = 0;    // 0..1000: the delays tried on either side
};

// One pair of the grid: the time and delay tried, their offsets from the aimed ones, the seed.
struct CalibrationPoint {
  DateTime time;
  int delay;
  int secondOffset, delayOffset;
  uint32_t seed;
};

// Every pair of second and delay offsets, seconds outer, both ascending, leaving out delays
// outside 0..65535 and times outside the years 2000..2099. With `progress` the walk reports the
// pairs visited of all now and then, and ends early when it asks to stop; true when it so ended
// (every pair visited before was visited whole).
bool WalkCalibrationGrid(const CalibrationGrid& grid, const std::function<void(const CalibrationPoint&)>& visit,
                         rng::Progress* progress = nullptr);
// The number of pairs WalkCalibrationGrid visits.
uint64_t CalibrationGridPairs(const CalibrationGrid& grid);

// How many pairs WalkCalibrationGrid visits.
int64_t CalibrationGridSize(const CalibrationGrid& grid);

// The format of a pair's memo line, up to and including the seed. The line is put together by
// hand (the largest grids write 242,121 lines); the format gives its words.
inline constexpr const char* kCalibrationLineFormat = "%04d/%02d/%02d %02d:%02d:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X";
// The mark of a line whose seed leads to the found one: the number of calls between them.
inline constexpr const char* kCalibrationCallsMark = " ← %u回目で一致";

// The most bytes the words of a grid line (the text between its numbers), or a mark after it, may
// take in a language; a longer translation is not used (the Japanese stands instead).
inline constexpr size_t kCalibrationWordsMax = 64;
// Room enough for a grid line (CalibrationLineText) and a mark of kCalibrationWordsMax bytes.
inline constexpr size_t kCalibrationLineMax = 192;

// The text between the conversions of kCalibrationLineFormat (11 pieces) and of
// kCalibrationCallsMark (2), in the current language: looked up once per run, not per line.
struct CalibrationLineWords {
  std::array<std::string_view, 11> line;
  std::array<std::string_view, 2> callsMark;
};
CalibrationLineWords CurrentCalibrationLineWords();

// The current language's translation of `text` when it takes at most kCalibrationWordsMax bytes,
// otherwise `text` itself.
std::string_view CalibrationWords(std::string_view text);

// The start of a pair's memo line, up to and including the seed
// ("2009/03/07 09:30:15 遅延 602 (秒+0 遅延+0) 0x42090263"), in the words given, into `line` of
// kCalibrationLineMax bytes at least; its length.
int CalibrationLineText(const CalibrationPoint& p, const CalibrationLineWords& words, char* line, size_t size);

struct CalibrationSettings {
  DateTime aim;              // a real date and time of a year 2000..2099
  int delay = 0;             // 0..65535
  int secondRange = 0;       // 0..60: the seconds tried on either side
  int delayRange = 0;        // 0..1000: the delays tried on either side
  std::optional<uint32_t> found;  // the seed the game was at, if known
  int32_t frameMax = 0;      // the most calls from a tried seed to the found one that still mark it

  CalibrationGrid Grid() const { return {aim, delay, secondRange, delayRange}; }
};

// One memo line per pair of the grid; with a found seed, the lines that
// reach it within frameMax calls end with their count, and a last line sums them up. With
// `progress` it can be stopped: then it writes the lines of the pairs walked so far, no last line,
// and returns true.
bool Calibrate(const CalibrationSettings& s, rng::LineSink& out, rng::Progress* progress = nullptr);

}  // namespace engine
