/*
 * Writes the hour and delay behind a seed, then each matching date as ForEachSeedTime visits it,
 * and last their count.
 */
#include "timing/seed_times.h"

#include <cstdio>

#include "core/format.h"
#include "core/lang.h"

namespace engine {

void ListSeedTimes(uint32_t seed, int year, rng::LineSink& out) {
  char line[64];
  std::snprintf(line, sizeof line, "seed 0x%08X", seed);
  out.Line(line);
  // Seed 0x0A100005 in 2010 less 10 is 0x0A0FFFFB: hour 15, delay 65531.
  const std::optional<HourDelay> hd = HourDelayOf(seed, year);
  if (!hd) {
    out.Line(rng::Tr("この年にこのseedになる日時はありません"));
    return;
  }
  out.Line(rng::Format(rng::Tr("時 %d , 遅延 %d"), hd->hour, hd->delay));
  int count = 0;
  ForEachSeedTime(seed, year, [&](int month, int day, int minute, int second) {
    std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hd->hour, minute, second);
    out.Line(line);
    ++count;
  });
  out.Line(rng::Format(rng::Tr("%d件"), count));
}

}  // namespace engine
