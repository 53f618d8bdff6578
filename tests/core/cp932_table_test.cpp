// The table codec of the WebAssembly build gives the bytes of the iconv codec of this build.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/cp932.h"
#include "core/cp932_table.h"
#include "core/utf8.h"

namespace {

TEST(Cp932Table, EncodesEveryCharacterAsIconv) {
  // All of Unicode in runs of 64 characters, one conversion per run; "a" between characters
  // shows where a dropped or replaced one stood.
  for (char32_t start = 0; start <= 0x10FFFF; start += 64) {
    std::string text;
    for (char32_t cp = start; cp < start + 64 && cp <= 0x10FFFF; ++cp)
      if (cp < 0xD800 || cp > 0xDFFF) text += rng::Utf8(cp) + "a";
    ASSERT_EQ(rng::cp932_table::Encode(text), rng::ToCp932(text)) << "from U+" << std::hex << static_cast<uint32_t>(start);
  }
  EXPECT_EQ(rng::cp932_table::Encode("～裏ID★"), "\x81\x60\x97\xA0ID\x81\x9A");
}

TEST(Cp932Table, DecodesEveryPairAsIconv) {
  for (int b1 = 0; b1 < 256; ++b1) {
    std::string text;
    for (int b2 = 0; b2 < 256; ++b2) text += {static_cast<char>(b1), static_cast<char>(b2), 'a'};
    text += static_cast<char>(b1);  // a lead byte at the very end
    ASSERT_EQ(rng::cp932_table::Decode(text), rng::FromCp932(text)) << "lead " << b1;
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
    ASSERT_EQ(rng::cp932_table::Encode(text), rng::ToCp932(text)) << testing::PrintToString(text);
    ASSERT_EQ(rng::cp932_table::Decode(text), rng::FromCp932(text)) << testing::PrintToString(text);
  }
}

}  // namespace
