// The seed that a date, a time and a delay give, and the texts of the date and time fields.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

// The fields as read; an unreadable field has already taken its default (year 2000, month 1,
// day 1, everything else 0).
struct DateTimeDelay {
  int32_t delay = 0, year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The date formula: (top << 24) + (hour << 16) + (year + delay - 2000), with 32-bit wrap-around,
// where top is month * day + minute + second. The parts are added, not masked, and no date is
// validated. HourDelayOf (timing/seed_times.h) is its inverse for the low three bytes.
constexpr uint32_t StartSeed(uint32_t top, uint32_t hour, int32_t year, int32_t delay) {
  return (top << 24) + (hour << 16) + (static_cast<uint32_t>(year) + static_cast<uint32_t>(delay) - 2000u);
}

// The date formula on the fields.
uint32_t DateSeed(const DateTimeDelay& d);

// The seed as the seed field shows it: "0x%08X".
std::string SeedFieldText(uint32_t seed);

// The six date fields for one moment: year with four digits, then month, day, hour (00 to 23),
// minute and second with two digits each.
std::array<std::string, 6> DateFieldTexts(const std::tm& local);

}  // namespace engine
