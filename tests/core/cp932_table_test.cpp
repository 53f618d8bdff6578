// The table codec, which the program and its WebAssembly build use, gives the bytes of this
// machine's iconv, with the replacements the program has always made for what iconv cannot take.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <stdexcept>
#include <string>

#include "core/cp932.h"
#include "core/cp932_table.h"
#include "core/utf8.h"

namespace {

// iconv between the two encodings; a character it cannot convert, or a broken sequence, becomes
// `replacement` (a broken UTF-8 sequence is skipped for the length its lead byte announces).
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
        skip = std::min(rng::ReadUtf8(in, at).length, in.size() - at);
      }
      src += skip;
      srcLeft -= std::min(skip, srcLeft);
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
      std::copy(replacement.begin(), replacement.end(), out.begin() + static_cast<std::ptrdiff_t>(used));
      used += replacement.size();
    }
  }
  out.resize(used);
  iconv_close(cd);
  return out;
}

std::string IconvToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", "?"); }
std::string IconvFromCp932(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932", "\xEF\xBF\xBD"); }

TEST(Cp932Table, EncodesEveryCharacterAsIconv) {
  // All of Unicode in runs of 64 characters, one conversion per run; "a" between characters
  // shows where a dropped or replaced one stood.
  for (char32_t start = 0; start <= 0x10FFFF; start += 64) {
    std::string text;
    for (char32_t cp = start; cp < start + 64 && cp <= 0x10FFFF; ++cp)
      if (cp < 0xD800 || cp > 0xDFFF) text += rng::Utf8(cp) + "a";
    ASSERT_EQ(rng::cp932_table::Encode(text), IconvToCp932(text)) << "from U+" << std::hex << static_cast<uint32_t>(start);
  }
  EXPECT_EQ(rng::cp932_table::Encode("～裏ID★"), "\x81\x60\x97\xA0ID\x81\x9A");
}

TEST(Cp932Table, DecodesEveryPairAsIconv) {
  for (int b1 = 0; b1 < 256; ++b1) {
    std::string text;
    for (int b2 = 0; b2 < 256; ++b2) text += {static_cast<char>(b1), static_cast<char>(b2), 'a'};
    text += static_cast<char>(b1);  // a lead byte at the very end
    ASSERT_EQ(rng::cp932_table::Decode(text), IconvFromCp932(text)) << "lead " << b1;
  }
}

TEST(Cp932Table, TreatsBrokenInputAsIconv) {
  std::mt19937 gen(932);
  std::uniform_int_distribution<int> byte(0, 255), length(1, 12);
  // Bytes biased towards UTF-8 lead and continuation bytes, so broken sequences of every kind come up.
  const std::string pool = "\x80\xBF\xC0\xC1\xC2\xDF\xE0\xED\xEF\xF0\xF4\xF5\xFF\xA0\x9F\x8F""a";
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    for (int n = length(gen); n > 0; --n)
      text += byte(gen) < 128 ? pool[static_cast<size_t>(byte(gen)) % pool.size()] : static_cast<char>(byte(gen));
    ASSERT_EQ(rng::cp932_table::Encode(text), IconvToCp932(text)) << testing::PrintToString(text);
    ASSERT_EQ(rng::cp932_table::Decode(text), IconvFromCp932(text)) << testing::PrintToString(text);
  }
}

}  // namespace
