// Lists typed into a field: the blanks and commas they may be separated by, and the full-width
// forms of letters and signs that an input method gives, read as their ASCII ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rng {

// The length of the blank or comma that `text` starts with (ASCII space, tab, line breaks, the
// ideographic space, the ASCII, full-width and ideographic commas), or 0.
inline size_t SeparatorLength(std::string_view text) {
  if (text.empty()) return 0;
  switch (text.front()) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case ',':
      return 1;
    default:
      break;
  }
  for (const std::string_view wide : {"　", "，", "、"})
    if (text.starts_with(wide)) return wide.size();
  return 0;
}

// The words of `text` between its blanks and commas, in order.
inline std::vector<std::string_view> SeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    if (const size_t blank = SeparatorLength(text)) {
      text.remove_prefix(blank);
      continue;
    }
    size_t end = 0;
    while (end < text.size() && SeparatorLength(text.substr(end)) == 0) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// One way of typing one letter of a list (a letter in either case, a kanji...).
struct Spelling {
  std::string_view text;
  char letter;
};

// n letters (n kept to 0..most) that write(out, n) puts at out: a list of letters an RNG gives, as
// the typed lists are compared with.
template <class Write>
std::string WrittenLetters(int n, int most, Write write) {
  n = std::clamp(n, 0, most);
  std::string letters(static_cast<size_t>(n), ' ');
  write(letters.data(), n);
  return letters;
}

// A list typed with letters of `spellings`, blanks and commas skipped, as their letters; empty when
// none were typed. nullopt for anything else or more than `most` letters.
inline std::optional<std::string> ParseSpelledLetters(std::string_view text, std::span<const Spelling> spellings,
                                                      size_t most) {
  std::string letters;
  while (!text.empty()) {
    if (const size_t blank = SeparatorLength(text)) {
      text.remove_prefix(blank);
      continue;
    }
    const auto s = std::find_if(spellings.begin(), spellings.end(),
                                [&](const Spelling& sp) { return text.starts_with(sp.text); });
    if (s == spellings.end() || letters.size() == most) return std::nullopt;
    letters += s->letter;
    text.remove_prefix(s->text.size());
  }
  return letters;
}

// The text with every full-width form of an ASCII character (U+FF01..U+FF5E: Ｈ, ｍ, ／, ＊, ，)
// replaced by that character; everything else as it stands.
inline std::string FoldFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // U+FF01..U+FF5E are EF BC 81..BF and EF BD 80..9E in UTF-8.
    if (i + 2 < text.size() && text[i] == '\xEF' && (text[i + 1] == '\xBC' || text[i + 1] == '\xBD')) {
      const unsigned low = static_cast<unsigned char>(text[i + 2]);
      const unsigned cp = 0xFF00u + ((text[i + 1] == '\xBD' ? 1u : 0u) << 6) + (low & 0x3Fu);
      if ((low & 0xC0u) == 0x80u && cp >= 0xFF01u && cp <= 0xFF5Eu) {
        out += static_cast<char>(cp - 0xFEE0u);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace rng
