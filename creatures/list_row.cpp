#include "creatures/list_row.h"

#include <stdexcept>

#include "core/cp932.h"
#include "core/rng.h"

namespace engine {

RowTables::RowTables() {
  const auto put = [](char* dst, size_t room, const std::string& bytes, size_t expected) {
    if (bytes.size() != expected || bytes.size() > room) throw std::logic_error("row cell of unexpected width");
    std::memcpy(dst, bytes.data(), bytes.size());
  };
  kaime = rng::ToCp932("回目,");
  char buf[32];
  for (int x = 0; x < 1024; ++x) {
    std::snprintf(buf, sizeof buf, "%02d,%02d,", x & 31, x >> 5);
    put(ivPair[static_cast<size_t>(x)].data(), 8, buf, 6);
  }
  for (int i = 0; i < 32; ++i) {
    std::snprintf(buf, sizeof buf, "%02d,", i);
    put(iv[static_cast<size_t>(i)].data(), 4, buf, 3);
  }
  for (size_t n = 0; n < 25; ++n)
    put(nature[n].data(), 16, rng::ToCp932(rng::PadCp932(rng::kNatureNames[n], 10, true) + ","), 11);
  for (uint32_t z = 0; z < rng::kFolds; ++z) {
    const std::string_view type = rng::kHiddenPowerTypes[rng::Unfold(z) * 15 / 63];
    put(hiddenType[z].data(), 16, rng::ToCp932(rng::PadCp932(type, 10, true) + ","), 11);
    std::snprintf(buf, sizeof buf, "%02d,", static_cast<int>(rng::Unfold(z) * 40 / 63 + 30));
    put(hiddenPower[z].data(), 4, buf, 3);
  }
  for (int g = 0; g < 256; ++g) {
    std::snprintf(buf, sizeof buf, "%d,%03d \r\n", (g & 1) + 1, g);
    put(abilityGender[static_cast<size_t>(g)].data(), 8, buf, 8);
  }
  star = rng::ToCp932(",★");
  for (int v = 0; v < 8; ++v)
    put(mark[static_cast<size_t>(v)].data(), 8, star + static_cast<char>('0' + v) + "\r\n", 6);
}

ListRowFormatter::ListRowFormatter() : tables_(std::make_unique<RowTables>()) {}
ListRowFormatter::~ListRowFormatter() = default;
void ListRowFormatter::Append(std::string& out, uint32_t frame, uint32_t pid, uint32_t ivWord, int32_t idPair) const {
  const size_t at = out.size();
  out.resize(at + kMaxRow + kSlack);  // the cells' fixed-size copies run past the row
  const Counter counter(tables_->kaime, frame);
  const char* end =
      FormatRow(out.data() + at, *tables_, counter, pid, rng::NatureIndex(pid), ivWord, static_cast<uint32_t>(idPair));
  out.resize(static_cast<size_t>(end - out.data()));
}

std::string ShinyMark(int32_t idPair, uint32_t pid) {
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ static_cast<uint32_t>(idPair));
  return v <= 7 ? ",★" + std::to_string(v) : " ";
}

}  // namespace engine
