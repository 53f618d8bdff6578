#include "searches/seed_from_ivs.h"

#include <cstdio>

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

std::vector<SeedCandidate> FindSeedFromIvs(uint32_t ivWord, int32_t natureIndex) {
  const uint32_t h1 = ivWord & 0x7FFFu;
  const uint32_t h2 = (ivWord >> 15) & 0x7FFFu;
  // S2, the seed right after the second IV call, has the second IV half in bits 16..30; bit 31
  // and the low half are free. S1 = PrngPrev(S2) must carry the first IV half in bits 16..30.
  const rng::LcgStep back = rng::Jump(-1);
  const rng::RecoveryTable& table = rng::TableFor(back);
  const rng::LowHalves lows[2] = {table.FindHalf(h2, back, h1), table.FindHalf(0x8000u | h2, back, h1)};

  std::vector<SeedCandidate> out;
  const auto take = [&](uint32_t bit31, uint32_t low) {
    const uint32_t s2 = bit31 | (h2 << 16) | low;
    const uint32_t s1 = rng::PrngPrev(s2);
    const uint32_t pidHigh = rng::PrngPrev(s1);
    const uint32_t pid = rng::MakePid(rng::PrngPrev(pidHigh), pidHigh);
    if (natureIndex < 0 || rng::NatureIndex(pid) != static_cast<uint32_t>(natureIndex)) return;
    out.push_back({rng::PrngNext(s2), pid});
  };
  // Merge the two ascending lists by low half; for the same low half, bit 31 clear comes first.
  const uint16_t *a = lows[0].begin(), *b = lows[1].begin();
  while (a != lows[0].end() || b != lows[1].end()) {
    if (b == lows[1].end() || (a != lows[0].end() && *a <= *b))
      take(0, *a++);
    else
      take(0x80000000u, *b++);
  }
  return out;
}

std::string SeedSearchHeader(uint32_t ivWord, int32_t natureIndex) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "IVs %08x , %02X", ivWord, static_cast<uint32_t>(natureIndex));
  return buf;
}

std::string SeedCandidateLine(int number, const SeedCandidate& c) {
  const std::string nature = rng::NatureText(c.pid, rng::NatureForm::Plain);
  return rng::Format(rng::Tr("候補%d = 0x%08X , PID = 0x%08X %s, 特性値 = %d 性別値 = %d"), number, c.seed, c.pid,
                     nature.c_str(), static_cast<int>(c.pid & 1u) + 1, static_cast<int>(c.pid & 0xFFu));
}

std::string Hex32(uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", value);
  return buf;
}

}  // namespace engine
