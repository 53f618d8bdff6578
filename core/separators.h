// The blanks and commas that lists typed into a field may be separated by.
#pragma once

#include <cstddef>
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

}  // namespace rng
