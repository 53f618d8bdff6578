#include "core/cp932_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/utf8.h"

namespace rng::cp932_table {

namespace {

#include "cp932_table.inc"

// Reads one well-formed UTF-8 sequence at s[i] (shortest form, no surrogate, at most U+10FFFF)
// into cp and returns its length; 0 when there is none.
size_t ReadUtf8(std::string_view s, size_t i, uint32_t& cp) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t len;
  uint32_t min;
  if (c >= 0xC2 && c <= 0xDF) len = 2, min = 0x80, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, min = 0x800, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, min = 0x10000, cp = c & 0x07u;
  else return 0;
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (at(i + k) & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The length the iconv codec skips over a broken sequence: the one its lead byte announces.
size_t BrokenLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

}  // namespace

std::string Encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    const size_t len = ReadUtf8(utf8, i, cp);
    if (len == 0) {
      out += '?';
      i += BrokenLength(static_cast<unsigned char>(utf8[i]));
      continue;
    }
    i += len;
    const auto* e = std::lower_bound(std::begin(kCp932Encode), std::end(kCp932Encode), cp,
                                     [](const uint32_t(&row)[2], uint32_t key) { return row[0] < key; });
    if (e == std::end(kCp932Encode) || (*e)[0] != cp) {
      out += '?';
      continue;
    }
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
    out += "\xEF\xBF\xBD";
    ++i;
  }
  return out;
}

}  // namespace rng::cp932_table
