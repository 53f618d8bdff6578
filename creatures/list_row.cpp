/*
 * Builds the constant cells of a list row once and puts single rows together from them. The text
 * widths are checked while the tables are filled, because FormatRow later copies fixed sizes and
 * steps by fixed column widths. A formatter keeps its own tables, so its texts stay in the
 * language that was current when it was made.
 */
#include "creatures/list_row.h"

#include <stdexcept>

#include "core/cp932.h"
#include "core/digits.h"
#include "core/lang.h"
#include "core/shown_names.h"
#include "core/rng.h"

namespace engine {

// Built once per writer and per formatter: digits are put by hand, and each text is taken in the
// current language and encoded once.
RowTables::RowTables() {
  // A cell of another width would shift every later column, so it throws instead of cutting or
  // padding.
  const auto put = [](char* dst, size_t room, const std::string& bytes, size_t expected) {
    if (bytes.size() != expected || bytes.size() > room) throw std::logic_error("row cell of unexpected width");
    std::memcpy(dst, bytes.data(), bytes.size());
  };
  kaime = rng::ToCp932(rng::Tr("回目,"));
  if (kaime.empty() || kaime.size() > kMaxCounterSuffix) throw std::logic_error("counter suffix of unexpected width");
  // For x = 993 the low five bits give 1 and the upper five 31: "01,31,".
  for (uint32_t x = 0; x < 1024; ++x) {  // "%02d,%02d,"
    char* cell = ivPair[x].data();
    rng::PutPair(cell, x & 31);
    cell[2] = ',';
    rng::PutPair(cell + 3, x >> 5);
    cell[5] = ',';
  }
  for (uint32_t i = 0; i < 32; ++i) {  // "%02d,"
    rng::PutPair(iv[i].data(), i);
    iv[i][2] = ',';
  }
  const std::array<std::string_view, 25> natures = rng::ShownNatureNames();
  for (size_t n = 0; n < 25; ++n) put(nature[n].data(), 16, rng::ToCp932(rng::PadCp932(natures[n], 10, true) + ","), 11);
  const std::array<std::string_view, 16> types = rng::ShownHiddenPowerTypes();
  std::array<std::string, 16> typeCells;
  for (size_t t = 0; t < typeCells.size(); ++t) typeCells[t] = rng::ToCp932(rng::PadCp932(types[t], 10, true) + ",");
  // An unfolded value of 32 gives type 480 / 63 = 7 and power 1280 / 63 + 30 = 50.
  for (uint32_t z = 0; z < rng::kFolds; ++z) {
    put(hiddenType[z].data(), 16, typeCells[rng::Unfold(z) * 15 / 63], 11);
    rng::PutPair(hiddenPower[z].data(), rng::Unfold(z) * 40 / 63 + 30);  // "%02d,"
    hiddenPower[z][2] = ',';
  }
  // g = 137 is odd, so its cell is "2,137" and the line end; a shiny mark overwrites from the
  // blank on.
  for (uint32_t g = 0; g < 256; ++g) {  // "%d,%03d \r\n"
    char* cell = abilityGender[g].data();
    cell[0] = static_cast<char>('1' + (g & 1));
    cell[1] = ',';
    cell[2] = static_cast<char>('0' + g / 100);
    rng::PutPair(cell + 3, g % 100);
    std::memcpy(cell + 5, " \r\n", 3);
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
  // Cuts the slack off again, leaving the text that ends at the row's CR LF.
  out.resize(static_cast<size_t>(end - out.data()));
}

// The comparison is signed as in FormatRow, so a negative value is marked too. PID 0x00050003 with
// pair 0 gives 5 xor 3 = 6.
std::string ShinyMark(int32_t idPair, uint32_t pid) {
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ static_cast<uint32_t>(idPair));
  return v <= 7 ? ",★" + std::to_string(v) : " ";
}

}  // namespace engine
