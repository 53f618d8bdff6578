// The other way round from the date seed: for a seed and a year, the hour and delay that make it
// and every date and time of that year whose top byte matches.
#pragma once

#include <cstdint>
#include <optional>

#include "core/sink.h"

namespace engine {

struct HourDelay {
  int hour;
  int delay;  // 0..65535
};

// The one hour (0..23) and delay (0..65535) that give the low three bytes of `seed` in `year`
// (2000..2099), if any. A delay that carries into the hour byte is taken from the hour below.
std::optional<HourDelay> HourDelayOf(uint32_t seed, int year);

// The memo of "日時を列挙": the seed, then the hour and delay and every date and time of the year
// with that hour whose month x day + minute + second gives the top byte, ascending, and their
// number; or the line that says no date of the year gives the seed.
void ListSeedTimes(uint32_t seed, int year, rng::LineSink& out);

}  // namespace engine
