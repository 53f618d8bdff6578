// The other way round from the date seed: for a seed and a year, the hour and delay that make it
// and every date and time of that year whose top byte matches.
#pragma once

#include <cstdint>
#include <optional>

#include "core/sink.h"
#include "timing/calendar.h"

namespace engine {

struct HourDelay {
  int hour;
  int delay;  // 0..65535
};

// The inverse of the date formula (StartSeed in timing/date_seed.h) for the low three bytes: the
// seed less the year's part (year 2000..2099) holds the hour in its third byte and the delay in its
// low two; a delay that carries into the hour byte is taken from the hour below.
constexpr uint32_t HourAndDelayBytes(uint32_t seed, int year) { return seed - static_cast<uint32_t>(year - 2000); }
constexpr int HourByte(uint32_t bytes) { return static_cast<int>((bytes >> 16) & 0xFFu); }
constexpr int DelayBytes(uint32_t bytes) { return static_cast<int>(bytes & 0xFFFFu); }

// The one hour (0..23) and delay (0..65535) that give the low three bytes of `seed` in `year`
// (2000..2099), if any.
constexpr std::optional<HourDelay> HourDelayOf(uint32_t seed, int year) {
  const uint32_t bytes = HourAndDelayBytes(seed, year);
  if (HourByte(bytes) > 23) return std::nullopt;
  return HourDelay{HourByte(bytes), DelayBytes(bytes)};
}

// Every date and time of `year` with the hour `hour` whose month x day + minute + second gives the
// top byte of `seed` (mod 256), ascending, to visit(month, day, minute, second).
template <class Visit>
void ForEachSeedTime(uint32_t seed, int year, Visit&& visit) {
  const int top = static_cast<int>(seed >> 24);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1, days = DaysInMonth(year, month); day <= days; ++day) {
      for (int minute = 0; minute < 60; ++minute) {
        // month x day + minute + second ≡ top (mod 256): the seconds that fit, one at most per
        // 256, so at most one in 0..59.
        const int second = ((top - month * day - minute) % 256 + 256) % 256;
        if (second <= 59) visit(month, day, minute, second);
      }
    }
  }
}

// The memo of "日時を列挙": the seed, then the hour and delay and every date and time of the year
// with that hour whose month x day + minute + second gives the top byte, ascending, and their
// number; or the line that says no date of the year gives the seed.
void ListSeedTimes(uint32_t seed, int year, rng::LineSink& out);

}  // namespace engine
