#include "core/cp932.h"

#include "core/utf8.h"

// Both ways go by the tables that core/gen/cp932_table_gen.cpp makes from the host's iconv at
// build time (core/cp932_table.h): constant data, so no converter is loaded at run time, and the
// WebAssembly build, whose C library has none, gives the same bytes.
#include "core/cp932_table.h"

namespace rng {

size_t Cp932Width(std::string_view utf8) {
  size_t width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char ch = ReadUtf8(utf8, i);
    i += ch.length;
    width += (ch.cp < 0x80 || (ch.cp >= 0xFF61 && ch.cp <= 0xFF9F)) ? 1 : 2;
  }
  return width;
}

std::string PadCp932(std::string_view utf8, size_t width, bool leftAlign) {
  const size_t w = Cp932Width(utf8);
  if (w >= width) return std::string(utf8);
  std::string pad(width - w, ' ');
  return leftAlign ? std::string(utf8) + pad : pad + std::string(utf8);
}

std::string ToCp932(std::string_view utf8) { return cp932_table::Encode(utf8); }
std::string FromCp932(std::string_view cp932) { return cp932_table::Decode(cp932); }

std::string ToCp932Crlf(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 16);
  size_t start = 0;
  for (size_t nl; (nl = utf8.find('\n', start)) != std::string_view::npos; start = nl + 1) {
    out += ToCp932(utf8.substr(start, nl - start));
    out += "\r\n";
  }
  out += ToCp932(utf8.substr(start));
  return out;
}

}  // namespace rng
