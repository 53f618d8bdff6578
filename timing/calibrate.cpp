#include "timing/calibrate.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/rng.h"
#include "timing/date_seed.h"

namespace engine {

namespace {

// Decimal digits of v at p, as "%u"; returns the end.
char* PutDecimal(char* p, uint32_t v) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) *p++ = digits[--n];
  return p;
}
// As "%+d".
char* PutSigned(char* p, int v) {
  *p++ = v < 0 ? '-' : '+';
  return PutDecimal(p, v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v));
}
// As "%08X".
char* PutHex8(char* p, uint32_t v) {
  for (int k = 7; k >= 0; --k) *p++ = "0123456789ABCDEF"[(v >> (4 * k)) & 0xFu];
  return p;
}

}  // namespace

// A line: "%04d/%02d/%02d %02d:%02d:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X", and " ← %u回目で一致" when
// the found seed is reached. The lines are many, so they are put together by hand from the part
// that one second shares.
void Calibrate(const CalibrationSettings& s, rng::LineSink& out) {
  constexpr std::string_view kDelay = " (秒", kDelayOffset = " 遅延", kSeed = ") 0x", kMatch = " ← ", kCalls = "回目で一致";
  char line[128];
  int marked = 0;
  for (int ds = -s.secondRange; ds <= s.secondRange; ++ds) {
    const DateTime t = AddSeconds(s.aim, ds);
    if (!IsGameYear(t.year)) continue;
    const int shared = std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d 遅延 ", t.year, t.month, t.day,
                                     t.hour, t.minute, t.second);
    for (int dd = -s.delayRange; dd <= s.delayRange; ++dd) {
      const int delay = s.delay + dd;
      if (delay < 0 || delay > 65535) continue;
      const uint32_t seed = DateSeed({delay, t.year, t.month, t.day, t.hour, t.minute, t.second});
      char* p = PutDecimal(line + shared, static_cast<uint32_t>(delay));
      p = std::copy(kDelay.begin(), kDelay.end(), p);
      p = PutSigned(p, ds);
      p = std::copy(kDelayOffset.begin(), kDelayOffset.end(), p);
      p = PutSigned(p, dd);
      p = std::copy(kSeed.begin(), kSeed.end(), p);
      p = PutHex8(p, seed);
      if (s.found) {
        const uint32_t calls = rng::CallsBetween(seed, *s.found);
        if (calls <= static_cast<uint32_t>(s.frameMax)) {
          p = std::copy(kMatch.begin(), kMatch.end(), p);
          p = PutDecimal(p, calls);
          p = std::copy(kCalls.begin(), kCalls.end(), p);
          ++marked;
        }
      }
      out.Line(std::string_view(line, static_cast<size_t>(p - line)));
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
