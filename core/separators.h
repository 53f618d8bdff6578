// The blanks and commas that lists typed into a field may be separated by.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// One way of typing one letter of a list (a half-width letter, its full-width form, a kanji...).
struct Spelling {
  std::string_view text;
  char letter;
};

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

}  // namespace rng
