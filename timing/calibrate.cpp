#include "timing/calibrate.h"

#include <cstdio>

#include "core/rng.h"
#include "timing/date_seed.h"

namespace engine {

void Calibrate(const CalibrationSettings& s, rng::LineSink& out) {
  char line[128];
  int marked = 0;
  for (int ds = -s.secondRange; ds <= s.secondRange; ++ds) {
    const DateTime t = AddSeconds(s.aim, ds);
    if (!IsGameYear(t.year)) continue;
    for (int dd = -s.delayRange; dd <= s.delayRange; ++dd) {
      const int delay = s.delay + dd;
      if (delay < 0 || delay > 65535) continue;
      const uint32_t seed = DateSeed({delay, t.year, t.month, t.day, t.hour, t.minute, t.second});
      int n = std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X", t.year,
                            t.month, t.day, t.hour, t.minute, t.second, delay, ds, dd, seed);
      if (s.found) {
        const uint32_t calls = rng::CallsBetween(seed, *s.found);
        if (calls <= static_cast<uint32_t>(s.frameMax)) {
          std::snprintf(line + n, sizeof line - n, " ← %u回目で一致", calls);
          ++marked;
        }
      }
      out.Line(line);
    }
  }
  if (!s.found) return;
  if (marked > 0) {
    std::snprintf(line, sizeof line, "一致 %d件", marked);
    out.Line(line);
  } else {
    out.Line("一致なし（範囲か回数を広げてください）");
  }
}

}  // namespace engine
