// Writes the code page 932 tables that builds without a code page 932 converter (the WebAssembly
// build) encode and decode with. Every entry is what this machine's iconv makes of one Unicode
// character or of one byte sequence, so a table codec gives the very bytes of the iconv one.
//
// Output (C++ source, to stdout):
//   kCp932Encode[]  {code point, length << 16 | bytes} for every character iconv encodes, by code
//                   point; length is 0 (iconv drops the character, as it does the tag characters),
//                   1 or 2 (bytes is lead << 8 | trail)
//   kCp932Single[]  256 entries: the code point of a one-byte character, kCp932Lead for the lead
//                   byte of a two-byte character, kCp932Bad for a byte iconv refuses
//   kCp932Double[]  {bytes, code point} for every two-byte sequence iconv decodes, by bytes
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/utf8.h"

namespace {

// Converts `in` whole; false when iconv refuses it or leaves part of it.
bool Convert(iconv_t cd, const std::string& in, std::string& out, int& error) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[16];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  error = r == static_cast<size_t>(-1) ? errno : 0;
  out.assign(buffer, dst);
  return r != static_cast<size_t>(-1) && srcLeft == 0;
}

// The one code point of UTF-8 text, or -1 when it holds another number of characters.
int64_t OneCodePoint(const std::string& u) {
  if (u.empty()) return -1;
  const auto c = static_cast<unsigned char>(u[0]);
  const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (u.size() != len) return -1;
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
  for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(u[i]) & 0x3Fu);
  return cp;
}

}  // namespace

int main() {
  iconv_t enc = iconv_open("CP932", "UTF-8");
  iconv_t dec = iconv_open("UTF-8", "CP932");
  if (enc == reinterpret_cast<iconv_t>(-1) || dec == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "cp932_table_gen: this machine's iconv has no CP932\n");
    return 1;
  }
  std::string out;
  int error = 0;

  std::printf("// Made by core/gen/cp932_table_gen.cpp from this machine's iconv; do not edit.\n");
  std::printf("inline constexpr uint32_t kCp932Lead = 0xFFFFFFFEu, kCp932Bad = 0xFFFFFFFFu;\n");
  std::printf("inline constexpr uint32_t kCp932Encode[][2] = {\n");
  size_t count = 0;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (!Convert(enc, rng::Utf8(cp), out, error)) continue;
    if (out.size() > 2) {
      std::fprintf(stderr, "cp932_table_gen: U+%04X gives %zu bytes\n", static_cast<unsigned>(cp), out.size());
      return 1;
    }
    uint32_t bytes = 0;
    for (const char b : out) bytes = (bytes << 8) | static_cast<unsigned char>(b);
    bytes |= static_cast<uint32_t>(out.size()) << 16;
    std::printf("{0x%X,0x%X},%s", static_cast<unsigned>(cp), bytes, ++count % 8 ? "" : "\n");
  }
  std::printf("};\n");

  bool lead[256] = {};
  std::printf("inline constexpr uint32_t kCp932Single[256] = {\n");
  for (int b = 0; b < 256; ++b) {
    const std::string in(1, static_cast<char>(b));
    uint32_t value = 0xFFFFFFFFu;
    if (Convert(dec, in, out, error)) {
      const int64_t cp = OneCodePoint(out);
      if (cp < 0) {
        std::fprintf(stderr, "cp932_table_gen: byte %02X gives %zu bytes of UTF-8\n", b, out.size());
        return 1;
      }
      value = static_cast<uint32_t>(cp);
    } else if (error == EINVAL) {  // the start of a longer sequence
      value = 0xFFFFFFFEu;
      lead[b] = true;
    }
    std::printf("0x%X,%s", value, (b + 1) % 8 ? "" : "\n");
  }
  std::printf("};\n");

  std::printf("inline constexpr uint32_t kCp932Double[][2] = {\n");
  count = 0;
  for (int b1 = 0; b1 < 256; ++b1) {
    if (!lead[b1]) continue;
    for (int b2 = 0; b2 < 256; ++b2) {
      const std::string in{static_cast<char>(b1), static_cast<char>(b2)};
      if (!Convert(dec, in, out, error)) continue;
      const int64_t cp = OneCodePoint(out);
      if (cp < 0) {
        std::fprintf(stderr, "cp932_table_gen: %02X %02X gives %zu bytes of UTF-8\n", b1, b2, out.size());
        return 1;
      }
      std::printf("{0x%X,0x%X},%s", static_cast<unsigned>(b1 << 8 | b2), static_cast<unsigned>(cp),
                  ++count % 8 ? "" : "\n");
    }
  }
  std::printf("};\n");
  iconv_close(enc);
  iconv_close(dec);
  return 0;
}
