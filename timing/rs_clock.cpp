/*
 * Computes a 16-bit seed from a day counter and the time of day, and inverts it by trying every
 * minute of a year.
 */
#include "timing/rs_clock.h"

#include <cstdio>

#include "core/format.h"
#include "core/lang.h"

namespace engine {

namespace {

constexpr int32_t Bcd(int x) { return 16 * (x / 10) + x % 10; }

constexpr uint32_t Fold(int32_t day, int hour, int minute) {
  // BCD leaves gaps and makes a day's values overlap the next day's: 23:59 adds 60 * 35 + 89 =
  // 2189, more than 1440. Different times can therefore share a seed.
  const uint32_t v = static_cast<uint32_t>(1440 * day + 60 * Bcd(hour) + Bcd(minute));
  return (v >> 16) ^ (v & 0xFFFFu);
}

}  // namespace

int32_t RsDayCount(int year, int month, int day) {
  int32_t days = 0;
  for (int y = 2000; y < year; ++y) days += IsLeapYear(y) ? 366 : 365;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  days += day - 1;
  // Makes 2001-01-01 count as 1, the same as 2000-01-01, so those two dates give equal seeds.
  if (year > 2000) days -= 366;
  return days + 1;
}

uint32_t RsClockSeed(int year, int month, int day, int hour, int minute) {
  return Fold(RsDayCount(year, month, day), hour, minute);
}

std::vector<DateTime> RsClockTimes(uint32_t seed, int year) {
  std::vector<DateTime> times;
  // Advanced once per day across month ends, which saves calling RsDayCount for each date.
  int32_t count = RsDayCount(year, 1, 1);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(year, month); ++day, ++count) {
      for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute)
          if (Fold(count, hour, minute) == seed) times.push_back({year, month, day, hour, minute, 0});
    }
  }
  return times;
}

void ListRsClockTimes(uint32_t seed, int year, rng::LineSink& out) {
  const std::vector<DateTime> times = RsClockTimes(seed, year);
  char line[64];
  for (const DateTime& t : times) {
    std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    out.Line(line);
  }
  out.Line(rng::Format(rng::Tr("%zu件"), times.size()));
}

}  // namespace engine
