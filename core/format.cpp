#include "core/format.h"

#include <cstdarg>
#include <cstdio>

namespace rng {

std::string Format(const char* format, ...) {
  // Most lines fit in the first try, which also measures a longer one; that one is written again
  // into a string of its length.
  char small[256];
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string text;
  if (length >= 0 && static_cast<size_t>(length) < sizeof small) {
    text.assign(small, static_cast<size_t>(length));
  } else if (length > 0) {
    text.resize(static_cast<size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

}  // namespace rng
