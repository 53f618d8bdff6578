// UTF-8: reading one character, and writing one code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rng {

// One UTF-8 character read at s[i].
struct Utf8Char {
  char32_t cp;    // from the bits of the lead byte and of the bytes after it that the text holds
  size_t length;  // the bytes the lead byte announces (1 to 4); may run past the text's end
  bool valid;     // a well-formed sequence: shortest form, no surrogate, at most U+10FFFF, whole
};

// Reads the character at s[i] (i < s.size()). A broken sequence still gives the code point and
// length its lead byte announces, as a lenient reader takes it; `valid` tells it apart.
constexpr Utf8Char ReadUtf8(std::string_view s, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) return {c, 1, true};
  const size_t length = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  char32_t cp = length == 2 ? (c & 0x1Fu) : length == 3 ? (c & 0x0Fu) : (c & 0x07u);
  bool valid = c >= 0xC2 && c <= 0xF4 && i + length <= s.size();
  for (size_t k = 1; k < length && i + k < s.size(); ++k) {
    valid = valid && (at(i + k) & 0xC0) == 0x80;
    cp = (cp << 6) | (at(i + k) & 0x3Fu);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  valid = valid && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  return {cp, length, valid};
}

inline void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline std::string Utf8(char32_t cp) {
  std::string s;
  AppendUtf8(s, cp);
  return s;
}

}  // namespace rng
