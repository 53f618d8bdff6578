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
// (2000..2099), if any: the inverse of the date formula (StartSeed in timing/date_seed.h). A delay
// that carries into the hour byte is taken from the hour below.
constexpr std::optional<HourDelay> HourDelayOf(uint32_t seed, int year) {
  const int low = static_cast<int>(seed & 0xFFFFu);
  const int high = static_cast<int>((seed >> 16) & 0xFFu);
  const int base = year - 2000;
  HourDelay r{};
  if (low >= base) {
    r = {high, low - base};
  } else {
    if (high < 1) return std::nullopt;
    r = {high - 1, low + 65536 - base};
  }
  if (r.hour < 0 || r.hour > 23) return std::nullopt;
  return r;
}

// The memo of "日時を列挙": the seed, then the hour and delay and every date and time of the year
// with that hour whose month x day + minute + second gives the top byte, ascending, and their
// number; or the line that says no date of the year gives the seed.
void ListSeedTimes(uint32_t seed, int year, rng::LineSink& out);

}  // namespace engine
