// The blanks and commas that lists typed into a field may be separated by.
#pragma once

#include <cstddef>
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

}  // namespace rng
