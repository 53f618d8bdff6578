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
// As "%0Nd" for 0 <= v < 10^N.
char* PutFixed(char* p, int v, int width) {
  for (int k = width - 1; k >= 0; --k, v /= 10) p[k] = static_cast<char>('0' + v % 10);
  return p + width;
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
char* Put(char* p, std::string_view text) { return std::copy(text.begin(), text.end(), p); }

}  // namespace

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

int64_t CalibrationGridSize(const CalibrationGrid& grid) {
  const int64_t delays = std::min(grid.delay + grid.delayRange, 65535) - std::max(grid.delay - grid.delayRange, 0) + 1;
  int64_t seconds = 0;
  for (int ds = -grid.secondRange; ds <= grid.secondRange; ++ds) seconds += IsGameYear(AddSeconds(grid.aim, ds).year);
  return seconds * std::max<int64_t>(delays, 0);
}

// "%04d/%02d/%02d %02d:%02d:%02d 遅延 %d (秒%+d 遅延%+d) 0x%08X". The lines are many, so they are put
// together by hand.
int CalibrationLineText(const CalibrationPoint& p, char* line, size_t size) {
  if (size < 96) return 0;  // the longest line is well under this
  const DateTime& t = p.time;
  char* q = PutFixed(line, t.year, 4);
  *q++ = '/';
  q = PutFixed(q, t.month, 2);
  *q++ = '/';
  q = PutFixed(q, t.day, 2);
  *q++ = ' ';
  q = PutFixed(q, t.hour, 2);
  *q++ = ':';
  q = PutFixed(q, t.minute, 2);
  *q++ = ':';
  q = PutFixed(q, t.second, 2);
  q = Put(q, " 遅延 ");
  q = PutDecimal(q, static_cast<uint32_t>(p.delay));
  q = Put(q, " (秒");
  q = PutSigned(q, p.secondOffset);
  q = Put(q, " 遅延");
  q = PutSigned(q, p.delayOffset);
  q = Put(q, ") 0x");
  q = PutHex8(q, p.seed);
  *q = '\0';
  return static_cast<int>(q - line);
}

// A line, and " ← %u回目で一致" when the found seed is reached.
void Calibrate(const CalibrationSettings& s, rng::LineSink& out) {
  constexpr std::string_view kMatch = " ← ", kCalls = "回目で一致";
  char line[128];
  int marked = 0;
  WalkCalibrationGrid(s.Grid(), [&](const CalibrationPoint& p) {
    char* q = line + CalibrationLineText(p, line, sizeof line);
    if (s.found) {
      const uint32_t calls = rng::CallsBetween(p.seed, *s.found);
      if (calls <= static_cast<uint32_t>(s.frameMax)) {
        q = Put(q, kMatch);
        q = PutDecimal(q, calls);
        q = Put(q, kCalls);
        ++marked;
      }
    }
    out.Line(std::string_view(line, static_cast<size_t>(q - line)));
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
