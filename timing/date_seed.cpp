/*
 * Packs date, time and delay fields into a 32-bit seed and formats the seed and a calendar moment
 * as fixed-width field texts.
 */
#include "timing/date_seed.h"

#include <cstdio>

namespace engine {

uint32_t DateSeed(const DateTimeDelay& d) {
  const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
  // May exceed a byte; StartSeed's shift keeps only the low eight bits. 12/31 with 59 minutes and
  // 59 seconds gives 490, kept as 234.
  const uint32_t top = u(d.month) * u(d.day) + u(d.minute) + u(d.second);
  return StartSeed(top, u(d.hour), d.year, d.delay);
}

std::string SeedFieldText(uint32_t seed) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", seed);
  return buf;
}

std::array<std::string, 6> DateFieldTexts(const std::tm& local) {
  const auto fmt = [](int width, int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return std::string(buf);
  };
  return {fmt(4, local.tm_year + 1900), fmt(2, local.tm_mon + 1), fmt(2, local.tm_mday),
          fmt(2, local.tm_hour),        fmt(2, local.tm_min),     fmt(2, local.tm_sec)};
}

}  // namespace engine
