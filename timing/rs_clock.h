// Ruby/Sapphire's start-up seed from the cartridge's clock: the day counter and the time of day,
// folded to 16 bits. A dead battery gives the seed of 2000-01-01 00:00, 0x5A0.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sink.h"
#include "timing/calendar.h"

namespace engine {

inline constexpr uint32_t kRsDeadBatterySeed = 0x5A0;

// The day counter of a date: the days from 2000-01-01 to it, less 366 for a year after 2000, plus 1.
int32_t RsDayCount(int year, int month, int day);

// The seed of a real date (2000..2099) and a time of day: v = 1440 d + 60 BCD(hour) + BCD(minute)
// with BCD(x) = 16 (x / 10) + x % 10, then (v >> 16) ^ (v & 0xFFFF).
uint32_t RsClockSeed(int year, int month, int day, int hour, int minute);

// Every date and time (to the minute) of `year` whose seed is `seed`, in time order.
std::vector<DateTime> RsClockTimes(uint32_t seed, int year);

// The lines of RsClockTimes: "%04d/%02d/%02d %02d:%02d" each, then "%d件" (in the current language).
void ListRsClockTimes(uint32_t seed, int year, rng::LineSink& out);

}  // namespace engine
