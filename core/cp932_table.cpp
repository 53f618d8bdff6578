/*
 * Converts text between UTF-8 and code page 932 by binary search in the constant tables included
 * below, which must be sorted by their first column. Encode and Decode each walk the input once,
 * copy ASCII directly and put a replacement where a character has no entry, so neither reports an
 * error.
 */
#include "core/cp932_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/utf8.h"

namespace rng::cp932_table {

namespace {

#include "cp932_table.inc"

// ASCII is itself both ways, so the rows' digits and commas are copied as they come, without a
// search of the tables.
constexpr bool AsciiIsItself() {
  for (uint32_t c = 0; c < 0x80; ++c)
    if (kCp932Encode[c][0] != c || kCp932Encode[c][1] != (0x10000u | c) || kCp932Single[c] != c) return false;
  return true;
}
static_assert(AsciiIsItself());

}  // namespace

std::string Encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    // A broken sequence: the iconv codec skips the length its lead byte announces.
    const Utf8Char ch = ReadUtf8(utf8, i);
    i += ch.length;
    if (!ch.valid) {
      out += '?';
      continue;
    }
    const uint32_t cp = ch.cp;
    const auto* e = std::lower_bound(std::begin(kCp932Encode), std::end(kCp932Encode), cp,
                                     [](const uint32_t(&row)[2], uint32_t key) { return row[0] < key; });
    // lower_bound stops at the first row not below cp, so a character missing from the table lands
    // on a neighbour or the end.
    if (e == std::end(kCp932Encode) || (*e)[0] != cp) {
      out += '?';
      continue;
    }
    // The count sits above the bytes: 0x10041 writes 0x41, 0x282A0 writes 0x82 then 0xA0, and a
    // count of 0 writes nothing.
    const uint32_t bytes = (*e)[1] & 0xFFFF, count = (*e)[1] >> 16;
    if (count == 2) out += static_cast<char>(bytes >> 8);
    if (count >= 1) out += static_cast<char>(bytes & 0xFF);
  }
  return out;
}

std::string Decode(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  for (size_t i = 0; i < cp932.size();) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (b < 0x80) {
      out += cp932[i++];
      continue;
    }
    const uint32_t single = kCp932Single[b];
    if (single != kCp932Lead && single != kCp932Bad) {
      AppendUtf8(out, single);
      ++i;
      continue;
    }
    if (single == kCp932Lead && i + 1 < cp932.size()) {
      const uint32_t key = static_cast<uint32_t>(b) << 8 | static_cast<unsigned char>(cp932[i + 1]);
      const auto* d = std::lower_bound(std::begin(kCp932Double), std::end(kCp932Double), key,
                                       [](const uint32_t(&row)[2], uint32_t k) { return row[0] < k; });
      if (d != std::end(kCp932Double) && (*d)[0] == key) {
        AppendUtf8(out, (*d)[1]);
        i += 2;
        continue;
      }
    }
    // Only one byte is consumed, so the byte after a failed lead is decoded by itself: 0x82 0x20
    // gives U+FFFD and a space.
    out += "\xEF\xBF\xBD";
    ++i;
  }
  return out;
}

}  // namespace rng::cp932_table
