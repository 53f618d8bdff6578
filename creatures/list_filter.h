// The IV list's filter: which rows of a list are copied to the filter file (nature, gender value,
// ability slot, shiny, hidden power and IV minimums). The target search tests its rows with it too.
#pragma once

#include <array>
#include <cstdint>

#include "core/hidden_power.h"
#include "core/rng.h"
#include "core/shiny_filter.h"

namespace engine {

// The filter record turned into tables once, so that a row is tested without any text: nature,
// gender value and ability slot (bit 0 of the gender value) by one look-up, the rest only when
// the record asks for them.
struct RowFilter {
  std::array<uint8_t, 25 * 256> byNatureGender{};  // 1: passes, by nature index * 256 + (PID & 0xFF)
  bool shinyOnly;
  uint32_t idPair;
  bool hiddenTested;  // a type is asked for, or a power above the least there is
  int hiddenType;     // -1 any; 16 no row (a text that is no type name)
  int32_t hiddenMin;
  std::array<int, rng::kFolds> typeOf{};       // by FoldBits of the word
  std::array<int32_t, rng::kFolds> powerOf{};  // by FoldBits of the word shifted by one
  // The IV minimums as six 6-bit lanes (packing order), for one subtraction; a minimum above 31
  // lets no row pass.
  bool ivMinAny = false, ivMinNone = false;
  uint64_t ivMinLanes = 0;
  static constexpr uint64_t kLaneTops = 0x820820820820ull;  // bit 5 of every lane

  explicit RowFilter(const rng::strShinyFilter& f);

  // The tests are joined without branches on the row: whether a row passes is as hard to predict
  // as the rows themselves; what the record asks for is the same for every row.
  bool Passes(uint32_t pid, uint32_t natureIndex, uint32_t w) const {
    return (static_cast<unsigned>(PidPasses(pid, natureIndex)) & static_cast<unsigned>(IvWordPasses(w))) != 0;
  }
  // Nature, gender value, ability slot and shiny.
  bool PidPasses(uint32_t pid, uint32_t natureIndex) const {
    bool ok = byNatureGender[natureIndex * 256 + (pid & 0xFFu)];
    if (shinyOnly) ok &= ((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair) <= 7u;
    return ok;
  }
  // Hidden power and the IV minimums.
  bool IvWordPasses(uint32_t w) const {
    bool ok = true;
    if (hiddenTested) {
      ok &= (hiddenType < 0) | (typeOf[rng::FoldBits(w)] == hiddenType);
      ok &= powerOf[rng::FoldBits(w >> 1)] >= hiddenMin;
    }
    if (ivMinAny) ok &= !ivMinNone & IvsReach(w);
    return ok;
  }
  // Each IV at least its minimum: the IVs spread to 6-bit lanes with the lane's top bit set, less
  // the minimums; a lane keeps its top bit exactly when its IV reaches the minimum.
  bool IvsReach(uint32_t w) const {
    const uint64_t x = w;
    const uint64_t lanes = (x & 0x1Fu) | (x & 0x3E0u) << 1 | (x & 0x7C00u) << 2 | (x & 0xF8000u) << 3 |
                           (x & 0x1F00000u) << 4 | (x & 0x3E000000u) << 5;
    return (((lanes | kLaneTops) - ivMinLanes) & kLaneTops) == kLaneTops;
  }
};

// The filter test of one row, from the filter record.
bool ListRowPasses(const rng::strShinyFilter& filter, uint32_t pid, uint32_t ivWord);

// The filter record made ready once for many rows: the same test as ListRowPasses, and its two
// halves (a row passes when both do).
class ListRowFilter {
 public:
  explicit ListRowFilter(const rng::strShinyFilter& filter) : filter_(filter) {}

  bool Passes(uint32_t pid, uint32_t ivWord) const { return filter_.Passes(pid, rng::NatureIndex(pid), ivWord); }
  // Nature, gender value, ability slot and shiny.
  bool PidPasses(uint32_t pid) const { return filter_.PidPasses(pid, rng::NatureIndex(pid)); }
  // Hidden power and the IV minimums.
  bool IvWordPasses(uint32_t ivWord) const { return filter_.IvWordPasses(ivWord); }
  // Whether a PID of this nature index and gender value (PID & 0xFF) passes the nature, gender
  // and ability tests.
  bool NatureGenderPasses(uint32_t natureIndex, uint32_t genderValue) const {
    return natureIndex < 25 && filter_.byNatureGender[natureIndex * 256 + (genderValue & 0xFFu)] != 0;
  }

 private:
  RowFilter filter_;
};

}  // namespace engine
