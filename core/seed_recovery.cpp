#include "core/seed_recovery.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/portable.h"

namespace rng {

// A counting sort that touches as little memory as it can (the table is built on first use, often
// in a short run): the counts become the ends of the runs, and the x, put in from the highest
// down, move each run's end to its start.
RecoveryTable::RecoveryTable(uint32_t mul)
    : mul_(mul), start_(std::make_unique<uint16_t[]>(65537)), xs_(MakeBuffer<uint16_t>(65536)) {
  for (uint32_t x = 0; x < 65536; ++x) ++start_[(mul * x) >> 16];
  uint32_t end = 0;
  for (uint32_t b = 0; b < 65536; ++b) {
    largest_ = std::max(largest_, static_cast<int>(start_[b]));
    end += start_[b];
    start_[b] = static_cast<uint16_t>(end);
  }
  // Four look-ups (two buckets, two wanted values) must fit one LowHalves.
  if (largest_ * 4 > LowHalves::kCapacity) throw std::invalid_argument("multiplier unsuitable for seed recovery");
  for (uint32_t x = 65536; x-- > 0;) xs_[--start_[(mul * x) >> 16]] = static_cast<uint16_t>(x);
}

namespace {

// The least x >= 0 with l <= (a * x) mod m <= r, for 0 <= l <= r < m and a < m; -1 when there is
// none. Either a multiple of a lies in [l, r], or the window is narrower than a and the question
// turns into one modulo a: a * x - m * y in [l, r] means m * y mod a in [-r mod a, -l mod a].
int64_t LeastInWindow(uint64_t a, uint64_t m, uint64_t l, uint64_t r) {
  if (l == 0) return 0;
  if (a == 0) return -1;
  const uint64_t x = (l + a - 1) / a;
  if (a * x <= r) return static_cast<int64_t>(x);
  const int64_t y = LeastInWindow(m % a, a, a - r % a, a - l % a);
  if (y < 0) return -1;
  const unsigned __int128 reach = static_cast<unsigned __int128>(m) * static_cast<uint64_t>(y) + l + a - 1;
  return static_cast<int64_t>(reach / a);
}

constexpr uint64_t kStates = uint64_t{1} << 32;

// Appends every x < 65536 with (mul * x) mod 2^32 in [lo, hi] (no wrap-around), ascending.
void CollectInWindow(uint32_t mul, uint32_t lo, uint32_t hi, LowHalves& out) {
  for (uint32_t start = 0; start < 65536;) {
    // mul * (start + t) in [lo, hi]: mul * t in the window moved back by mul * start.
    const uint32_t shift = mul * start, l = lo - shift, r = hi - shift;
    int64_t t;
    if (l <= r) {
      t = LeastInWindow(mul, kStates, l, r);
    } else {
      const int64_t upper = LeastInWindow(mul, kStates, l, kStates - 1), lower = LeastInWindow(mul, kStates, 0, r);
      t = upper < 0 ? lower : lower < 0 ? upper : std::min(upper, lower);
    }
    if (t < 0 || start + static_cast<uint64_t>(t) >= 65536) return;
    start += static_cast<uint32_t>(t);
    out.x[static_cast<size_t>(out.count++)] = static_cast<uint16_t>(start);
    ++start;
  }
}

// As RecoveryTable::Collect.
void CollectWithoutTable(uint32_t hi16, LcgStep step, uint32_t target16, LowHalves& out) {
  const uint32_t base = step.mul * (hi16 << 16) + step.add;
  const uint32_t lo = (target16 << 16) - base, hi = lo + 0xFFFFu;
  if (lo <= hi) {
    CollectInWindow(step.mul, lo, hi, out);
  } else {
    CollectInWindow(step.mul, lo, 0xFFFFFFFFu, out);
    CollectInWindow(step.mul, 0, hi, out);
  }
}

}  // namespace

LowHalves FindWithoutTable(uint32_t hi16, LcgStep step, uint32_t target16) {
  return FindOutput([&](uint32_t t, LowHalves& out) { CollectWithoutTable(hi16, step, t, out); }, target16);
}

LowHalves FindHalfWithoutTable(uint32_t hi16, LcgStep step, uint32_t half15) {
  return FindHalfOutput([&](uint32_t t, LowHalves& out) { CollectWithoutTable(hi16, step, t, out); }, half15);
}

const RecoveryTable& TableFor(uint32_t mul) {
  static std::mutex mutex;
  static std::vector<std::pair<uint32_t, std::unique_ptr<RecoveryTable>>> tables;
  std::lock_guard<std::mutex> lock(mutex);
  for (auto& [m, table] : tables)
    if (m == mul) return *table;
  tables.emplace_back(mul, std::make_unique<RecoveryTable>(mul));
  return *tables.back().second;
}

}  // namespace rng
