// Dates and times of the game's clock: which ones are real, and moving one by a number of seconds
// as a clock would (no time zone, no daylight saving).
#pragma once

#include <cstdint>

namespace engine {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A date that exists in the calendar and a time of day from 00:00:00 to 23:59:59 (any year).
constexpr bool IsRealDateTime(const DateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// The years whose dates the game's clock can be set to.
constexpr bool IsGameYear(int year) { return year >= 2000 && year <= 2099; }

// `t` (a real date and time) moved by `seconds`, forward or back, across minutes, hours, days,
// months and years.
DateTime AddSeconds(const DateTime& t, int64_t seconds);

}  // namespace engine
