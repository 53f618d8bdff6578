/*
 * Turns a date and time into one count of seconds, adds the shift and splits the sum back into
 * fields, using two inverse conversions that must keep the same day offset and March-based years.
 */
#include "timing/calendar.h"

namespace engine {

namespace {

// Days from 1970-01-01 to the date, in the proleptic Gregorian calendar; shifting the year to
// start in March puts the leap day at its end.
int64_t DaysFromCivil(int year, int month, int day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;  // March = 0
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t days, DateTime& t) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  // Takes the leap days out of the day of the era before dividing; the last term keeps day 146096
  // in year 399, where 146000 / 365 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
}

// Rounds down, so that one second before 1970 is day -1 with 86399 seconds left, 23:59:59, not day
// 0 with a negative rest.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

DateTime AddSeconds(const DateTime& t, int64_t seconds) {
  const int64_t total = DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second +
                        seconds;
  const int64_t days = FloorDiv(total, 86400);
  int64_t rest = total - days * 86400;
  DateTime out;
  CivilFromDays(days, out);
  out.hour = static_cast<int>(rest / 3600);
  rest %= 3600;
  out.minute = static_cast<int>(rest / 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

}  // namespace engine
