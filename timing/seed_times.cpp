#include "timing/seed_times.h"

#include <cstdio>

#include "core/format.h"
#include "core/lang.h"
#include "timing/calendar.h"

namespace engine {

void ListSeedTimes(uint32_t seed, int year, rng::LineSink& out) {
  char line[64];
  std::snprintf(line, sizeof line, "seed 0x%08X", seed);
  out.Line(line);
  const std::optional<HourDelay> hd = HourDelayOf(seed, year);
  if (!hd) {
    out.Line(rng::Tr("この年にこのseedになる日時はありません"));
    return;
  }
  out.Line(rng::Format(rng::Tr("時 %d , 遅延 %d"), hd->hour, hd->delay));
  const int top = static_cast<int>(seed >> 24);
  int count = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1, days = DaysInMonth(year, month); day <= days; ++day) {
      for (int minute = 0; minute < 60; ++minute) {
        // month x day + minute + second ≡ top (mod 256): the seconds that fit, one at most per
        // 256, so at most one in 0..59.
        const int second = ((top - month * day - minute) % 256 + 256) % 256;
        if (second > 59) continue;
        std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hd->hour, minute, second);
        out.Line(line);
        ++count;
      }
    }
  }
  out.Line(rng::Format(rng::Tr("%d件"), count));
}

}  // namespace engine
