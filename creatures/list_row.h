// The text of an IV list's rows: frame counter, IVs, nature, hidden power, ability, gender value
// and the shiny column, in code page 932 with CR LF. Rows are put together from constant pieces
// encoded once (RowTables), with fixed-size copies, for the list writer's speed; the target search
// writes its rows with the same text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/digits.h"
#include "core/hidden_power.h"

namespace engine {

// Every constant piece of a row, already in code page 932 and padded to its column width.
struct RowTables {
  std::string kaime;                                      // "回目," (in English ","): at most 5 bytes
  std::array<std::array<char, 8>, 1024> ivPair{};         // "%02d,%02d," of (x & 31, x >> 5)
  std::array<std::array<char, 4>, 32> iv{};               // "%02d,"
  std::array<std::array<char, 16>, 25> nature{};          // "%-10s,"
  std::array<std::array<char, 16>, rng::kFolds> hiddenType{};  // "%-10s," by FoldBits(w)
  std::array<std::array<char, 4>, rng::kFolds> hiddenPower{};  // "%02d," by FoldBits(w >> 1)
  std::array<std::array<char, 8>, 256> abilityGender{};   // "%d,%03d" by PID & 0xFF, then " " and CR LF
  std::array<std::array<char, 8>, 8> mark{};              // ",★%d" for 0..7, then CR LF
  std::string star;                                       // ",★"

  RowTables();
};

// The frame counter as decimal digits, at least five ("%05d"), followed by the "回目," that
// comes after it in a row. The last digit is kept apart and put into each row after the copy of
// the rest, so the text itself changes only on every tenth row: a copy that reads bytes just
// changed one at a time would wait for those stores on every row.
class Counter {
 public:
  Counter(const std::string& kaime, uint32_t start) {
    char digits[16];
    digits_ = static_cast<int>(rng::PutZeroPadded(digits, start, 5) - digits);
    len_ = digits_ + static_cast<int>(kaime.size());
    std::memcpy(text_, digits, static_cast<size_t>(digits_));
    std::memcpy(text_ + digits_, kaime.data(), kaime.size());
    last_ = start % 10;
    text_[digits_ - 1] = '0';
  }
  // Writes the counter and "回目," at p (reads and may write 24 bytes); returns the end.
  char* Put(char* p) const {
    std::memcpy(p, text_, sizeof text_);
    p[digits_ - 1] = static_cast<char>('0' + last_);
    return p + len_;
  }
  void Increment() {
    if (++last_ < 10) return;
    last_ = 0;
    for (int i = digits_ - 2; i >= 0; --i) {
      if (text_[i] != '9') {
        ++text_[i];
        return;
      }
      text_[i] = '0';
    }
    std::memmove(text_ + 1, text_, static_cast<size_t>(len_));
    text_[0] = '1';
    ++digits_;
    ++len_;
  }

 private:
  char text_[24] = {};  // the last digit's place holds '0'
  int digits_;
  int len_;  // digits and "回目,"
  uint32_t last_;
};

// The longest counter suffix: "回目," in code page 932 (English has "," alone).
constexpr size_t kMaxCounterSuffix = 5;
// The longest row: 10 digits, the counter suffix, 18 bytes of IVs, 11 of nature, 14 of hidden
// power, 5 of ability and gender value, a shiny mark of a negative value (",★-2147483648") and
// CR LF.
constexpr size_t kMaxRow = 10 + kMaxCounterSuffix + 18 + 11 + 14 + 5 + 14 + 2;
// The shortest row: 5 digits, a suffix of one byte, the cells, and the blank and CR LF of a row
// that is not shiny.
constexpr size_t kMinRow = 5 + 1 + 18 + 11 + 14 + 5 + 1 + 2;
// Room behind the last row: the fixed-size copies of a row's cells write beyond its end.
constexpr size_t kSlack = 128;

// Copies a row of kMinRow to kMaxRow bytes, exactly, with two fixed-size moves that overlap.
inline void CopyRow(char* dst, const char* src, size_t size) {
  static_assert(kMinRow >= 48 && kMaxRow <= 48 + 32);
  std::memcpy(dst, src, 48);
  std::memcpy(dst + size - 32, src + size - 32, 32);
}

// Formats one row at p; returns its end. Cells are copied with fixed sizes that may run past
// them; each next cell, or the slack behind the last row, takes the excess.
[[gnu::always_inline]] inline char* FormatRow(char* p, const RowTables& t, const Counter& c, uint32_t pid,
                                              uint32_t natureIndex, uint32_t w, uint32_t idPair) {
  p = c.Put(p);
  // H, A, B, C, D, S: HP, Atk, Def, SpA, SpD, then Spe.
  std::memcpy(p, t.ivPair[w & 1023u].data(), 8);
  std::memcpy(p + 6, t.iv[(w >> 10) & 31u].data(), 4);
  std::memcpy(p + 9, t.ivPair[(w >> 20) & 1023u].data(), 8);
  std::memcpy(p + 15, t.iv[(w >> 15) & 31u].data(), 4);
  p += 18;
  std::memcpy(p, t.nature[natureIndex].data(), 16);
  p += 11;
  std::memcpy(p, t.hiddenType[rng::FoldBits(w)].data(), 16);
  std::memcpy(p + 11, t.hiddenPower[rng::FoldBits(w >> 1)].data(), 4);
  p += 14;
  // Ability and gender value, with the blank and CR LF of a row that is not shiny.
  std::memcpy(p, t.abilityGender[pid & 0xFFu].data(), 8);
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFFu) ^ idPair);
  if (v > 7) return p + 8;
  p += 5;
  if (v >= 0) {
    std::memcpy(p, t.mark[static_cast<size_t>(v)].data(), 8);
    return p + 6;
  }
  std::memcpy(p, t.star.data(), t.star.size());
  p += t.star.size();
  p = rng::PutSigned(p, v);
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

// The rows of the list files, one at a time: the text the writer puts into a list file for a
// frame.
class ListRowFormatter {
 public:
  ListRowFormatter();
  ~ListRowFormatter();
  ListRowFormatter(const ListRowFormatter&) = delete;
  ListRowFormatter& operator=(const ListRowFormatter&) = delete;

  // Appends the row of frame `frame`, code page 932 with CR LF.
  void Append(std::string& out, uint32_t frame, uint32_t pid, uint32_t ivWord, int32_t idPair) const;

 private:
  std::unique_ptr<const RowTables> tables_;
};

// The shiny column of a row, from the ID pair (TID xor SID).
std::string ShinyMark(int32_t idPair, uint32_t pid);

}  // namespace engine
