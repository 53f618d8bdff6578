#include "timing/calibrate.h"

#include <cstdio>

#include "core/rng.h"
#include "timing/date_seed.h"

namespace engine {

void WalkCalibrationGrid(const CalibrationGrid& grid, const std::function<void(const CalibrationPoint&)>& visit) {
  for (int ds = -grid.secondRange; ds <= grid.secondRange; ++ds) {
    const DateTime t = AddSeconds(grid.aim, ds);
    if (!IsGameYear(t.year)) continue;
    for (int dd = -grid.delayRange; dd <= grid.delayRange; ++dd) {
      const int delay = grid.delay + dd;
      if (delay < 0 || delay > 65535) continue;
      visit({t, delay, ds, dd, DateSeed({delay, t.year, t.month, t.day, t.hour, t.minute, t.second})});
    }
  }
}

int CalibrationLineText(const CalibrationPoint& p, char* line, size_t size) {
  const DateTime& t = p.time;
  return std::snprintf(line, size, "%04d/%02d/%02d %02d:%02d:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X", t.year, t.month,
                       t.day, t.hour, t.minute, t.second, p.delay, p.secondOffset, p.delayOffset, p.seed);
}

void Calibrate(const CalibrationSettings& s, rng::LineSink& out) {
  char line[128];
  int marked = 0;
  WalkCalibrationGrid(s.Grid(), [&](const CalibrationPoint& p) {
    const int n = CalibrationLineText(p, line, sizeof line);
    if (s.found) {
      const uint32_t calls = rng::CallsBetween(p.seed, *s.found);
      if (calls <= static_cast<uint32_t>(s.frameMax)) {
        std::snprintf(line + n, sizeof line - n, " ← %u回目で一致", calls);
        ++marked;
      }
    }
    out.Line(line);
  });
  if (!s.found) return;
  if (marked > 0) {
    std::snprintf(line, sizeof line, "一致 %d件", marked);
    out.Line(line);
  } else {
    out.Line("一致なし（範囲か回数を広げてください）");
  }
}

}  // namespace engine
