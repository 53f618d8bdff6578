// Calibration: the seeds of the dates, times and delays around an aimed one, each marked when the
// seed found after the encounter lies a few calls after it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/sink.h"
#include "timing/calendar.h"

namespace engine {

struct CalibrationSettings {
  DateTime aim;              // a real date and time of a year 2000..2099
  int delay = 0;             // 0..65535
  int secondRange = 0;       // 0..60: the seconds tried on either side
  int delayRange = 0;        // 0..1000: the delays tried on either side
  std::optional<uint32_t> found;  // the seed the game was at, if known
  int32_t frameMax = 0;      // the most calls from a tried seed to the found one that still mark it
};

// One memo line per pair of second and delay offsets (seconds outer, both ascending), leaving out
// delays outside 0..65535 and times outside the years 2000..2099; with a found seed, the lines that
// reach it within frameMax calls end with their count, and a last line sums them up.
void Calibrate(const CalibrationSettings& s, rng::LineSink& out);

}  // namespace engine
