// Finds characters of Japanese script in a text the program shows or writes in English: kana,
// the CJK ideographs and punctuation, and the full-width and half-width forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app::testing_support {

inline bool IsJapaneseScript(uint32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The first line of `text` (UTF-8) that holds a character of Japanese script, or "" when none does.
inline std::string FirstJapaneseLine(std::string_view text) {
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    uint32_t c = b;
    size_t len = 1;
    if (b >= 0xF0 && i + 3 < text.size()) {
      c = (b & 0x07u) << 18 | (text[i + 1] & 0x3Fu) << 12 | (text[i + 2] & 0x3Fu) << 6 | (text[i + 3] & 0x3Fu);
      len = 4;
    } else if (b >= 0xE0 && i + 2 < text.size()) {
      c = (b & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
      len = 3;
    } else if (b >= 0xC0 && i + 1 < text.size()) {
      c = (b & 0x1Fu) << 6 | (text[i + 1] & 0x3Fu);
      len = 2;
    }
    if (c == '\n') lineStart = i + 1;
    if (IsJapaneseScript(c)) {
      const size_t end = text.find('\n', i);
      return std::string(text.substr(lineStart, end == std::string_view::npos ? std::string_view::npos : end - lineStart));
    }
    i += len;
  }
  return "";
}

}  // namespace app::testing_support
