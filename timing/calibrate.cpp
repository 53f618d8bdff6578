#include "timing/calibrate.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "core/format.h"
#include "core/lang.h"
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

// The text before, between and after the conversions of a printf format, into `pieces` (one more
// than the conversions); false when the format has another number of conversions, or "%%".
bool SplitFormat(std::string_view format, std::span<std::string_view> pieces) {
  size_t n = 0, start = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (n + 1 >= pieces.size()) return false;
    pieces[n++] = format.substr(start, i - start);
    size_t end = format.find_first_not_of("-+ #0123456789.hlLjzt", i + 1);
    if (end == std::string_view::npos || format[end] == '%') return false;
    start = end + 1;
    i = end;
  }
  if (n + 1 != pieces.size()) return false;
  pieces[n] = format.substr(start);
  return true;
}

// The pieces of `format` in the current language, or of the Japanese where its translation does not
// split into as many or its pieces take more than kCalibrationWordsMax bytes.
template <size_t N>
void SplitWords(const char* format, std::array<std::string_view, N>& pieces) {
  if (SplitFormat(rng::Tr(std::string_view(format)), pieces)) {
    size_t bytes = 0;
    for (const std::string_view piece : pieces) bytes += piece.size();
    if (bytes <= kCalibrationWordsMax) return;
  }
  SplitFormat(format, pieces);
}

}  // namespace

std::string_view CalibrationWords(std::string_view text) {
  const std::string_view translated = rng::Tr(text);
  return translated.size() <= kCalibrationWordsMax ? translated : text;
}

CalibrationLineWords CurrentCalibrationLineWords() {
  CalibrationLineWords w;
  SplitWords(kCalibrationLineFormat, w.line);
  SplitWords(kCalibrationCallsMark, w.callsMark);
  return w;
}

namespace {

// The delays of the grid that lie in 0..65535.
int FirstDelay(const CalibrationGrid& g) { return std::max(g.delay - g.delayRange, 0); }
int LastDelay(const CalibrationGrid& g) { return std::min(g.delay + g.delayRange, 65535); }

// How many pairs a walk visits between two asks whether to stop: a few milliseconds of lines.
constexpr uint64_t kPairsBetweenPolls = 1024;

}  // namespace

uint64_t CalibrationGridPairs(const CalibrationGrid& grid) {
  const int delays = std::max(LastDelay(grid) - FirstDelay(grid) + 1, 0);
  uint64_t seconds = 0;
  for (int ds = -grid.secondRange; ds <= grid.secondRange; ++ds) seconds += IsGameYear(AddSeconds(grid.aim, ds).year);
  return seconds * static_cast<uint64_t>(delays);
}

bool WalkCalibrationGrid(const CalibrationGrid& grid, const std::function<void(const CalibrationPoint&)>& visit,
                         rng::Progress* progress) {
  const uint64_t total = progress ? CalibrationGridPairs(grid) : 0;
  uint64_t done = 0;
  for (int ds = -grid.secondRange; ds <= grid.secondRange; ++ds) {
    const DateTime t = AddSeconds(grid.aim, ds);
    if (!IsGameYear(t.year)) continue;
    for (int delay = FirstDelay(grid); delay <= LastDelay(grid); ++delay) {
      if (progress && done % kPairsBetweenPolls == 0) {
        if (progress->Stopped()) return true;
        progress->Advance(done, total);
      }
      visit({t, delay, ds, delay - grid.delay, DateSeed({delay, t.year, t.month, t.day, t.hour, t.minute, t.second})});
      ++done;
    }
  }
  if (progress) progress->Advance(done, total);
  return false;
}

int64_t CalibrationGridSize(const CalibrationGrid& grid) {
  const int64_t delays = std::min(grid.delay + grid.delayRange, 65535) - std::max(grid.delay - grid.delayRange, 0) + 1;
  int64_t seconds = 0;
  for (int ds = -grid.secondRange; ds <= grid.secondRange; ++ds) seconds += IsGameYear(AddSeconds(grid.aim, ds).year);
  return seconds * std::max<int64_t>(delays, 0);
}

// kCalibrationLineFormat in the given words. The lines are many, so they are put together by hand.
int CalibrationLineText(const CalibrationPoint& p, const CalibrationLineWords& words, char* line, size_t size) {
  // The numbers take at most 4 + 5 x 2 + 10 + 2 x 11 + 8 bytes and the words kCalibrationWordsMax,
  // which leaves room for a mark after the line.
  static_assert(4 + 5 * 2 + 10 + 2 * 11 + 8 + kCalibrationWordsMax + 1 <= kCalibrationLineMax - kCalibrationWordsMax);
  if (size < kCalibrationLineMax) return 0;
  const std::array<std::string_view, 11>& w = words.line;
  const DateTime& t = p.time;
  // The date and time: the year in four digits, the rest in two, each followed by its word.
  const int fields[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  char* q = Put(line, w[0]);
  for (size_t i = 0; i < 6; ++i) q = Put(PutFixed(q, fields[i], i == 0 ? 4 : 2), w[i + 1]);
  q = PutDecimal(q, static_cast<uint32_t>(p.delay));
  q = Put(q, w[7]);
  q = PutSigned(q, p.secondOffset);
  q = Put(q, w[8]);
  q = PutSigned(q, p.delayOffset);
  q = Put(q, w[9]);
  q = PutHex8(q, p.seed);
  q = Put(q, w[10]);
  *q = '\0';
  return static_cast<int>(q - line);
}

// A line, and kCalibrationCallsMark when the found seed is reached.
bool Calibrate(const CalibrationSettings& s, rng::LineSink& out, rng::Progress* progress) {
  const CalibrationLineWords words = CurrentCalibrationLineWords();
  char line[kCalibrationLineMax + 16];
  int marked = 0;
  const bool stopped = WalkCalibrationGrid(s.Grid(), [&](const CalibrationPoint& p) {
    char* q = line + CalibrationLineText(p, words, line, sizeof line);
    if (s.found) {
      const uint32_t calls = rng::CallsBetween(p.seed, *s.found);
      if (calls <= static_cast<uint32_t>(s.frameMax)) {
        q = Put(q, words.callsMark[0]);
        q = PutDecimal(q, calls);
        q = Put(q, words.callsMark[1]);
        ++marked;
      }
    }
    out.Line(std::string_view(line, static_cast<size_t>(q - line)));
  }, progress);
  if (stopped || !s.found) return stopped;
  if (marked > 0) {
    out.Line(rng::Format(rng::Tr("一致 %d件"), marked));
  } else {
    out.Line(rng::Tr("一致なし（範囲か回数を広げてください）"));
  }
  return false;
}

}  // namespace engine
