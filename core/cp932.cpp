#include "core/cp932.h"

#include "core/utf8.h"

// The C library of the WebAssembly build has no code page 932 converter: there the tables made
// from the host's iconv at build time stand in for it (core/cp932_table.h).
#if defined(__EMSCRIPTEN__)
#define RNG_CP932_BY_TABLES 1
#include "core/cp932_table.h"
#else
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#endif

namespace rng {

namespace {

#if !RNG_CP932_BY_TABLES
std::string Convert(std::string_view in, const char* to, const char* from, std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("code page 932 converter unavailable");
  std::string out;
  out.resize(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  size_t used = 0;
  while (srcLeft > 0) {
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else {
      // Skip one unconvertible or broken input character and put the replacement in its place.
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        const size_t at = static_cast<size_t>(src - in.data());
        skip = std::min(ReadUtf8(in, at).length, in.size() - at);
      }
      src += skip;
      srcLeft -= std::min(skip, srcLeft);
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
      out.replace(used, replacement.size(), replacement);
      used += replacement.size();
    }
  }
  out.resize(used);
  iconv_close(cd);
  return out;
}
#endif

}  // namespace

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

#if RNG_CP932_BY_TABLES
std::string ToCp932(std::string_view utf8) { return cp932_table::Encode(utf8); }
std::string FromCp932(std::string_view cp932) { return cp932_table::Decode(cp932); }
#else
std::string ToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", "?"); }
std::string FromCp932(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932", "\xEF\xBF\xBD"); }
#endif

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
