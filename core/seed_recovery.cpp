#include "core/seed_recovery.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace rng {

RecoveryTable::RecoveryTable(uint32_t mul) : mul_(mul), start_(65537, 0), xs_(65536) {
  for (uint32_t x = 0; x < 65536; ++x) ++start_[((mul * x) >> 16) + 1];
  for (uint32_t b = 0; b < 65536; ++b) {
    largest_ = std::max(largest_, static_cast<int>(start_[b + 1]));
    start_[b + 1] += start_[b];
  }
  // Four look-ups (two buckets, two wanted values) must fit one LowHalves.
  if (largest_ * 4 > LowHalves::kCapacity) throw std::invalid_argument("multiplier unsuitable for seed recovery");
  std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
  for (uint32_t x = 0; x < 65536; ++x) xs_[fill[(mul * x) >> 16]++] = static_cast<uint16_t>(x);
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
