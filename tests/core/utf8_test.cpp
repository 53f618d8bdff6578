// The one UTF-8 reader: well-formed text both ways, and how it takes broken sequences.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/utf8.h"

namespace {

using rng::ReadUtf8;

TEST(Utf8, ReadsBackEveryCodePointItWrites) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string s = rng::Utf8(cp) + "a";
    const rng::Utf8Char ch = ReadUtf8(s, 0);
    ASSERT_TRUE(ch.valid && ch.cp == cp && ch.length == s.size() - 1) << std::hex << static_cast<uint32_t>(cp);
  }
}

TEST(Utf8, BrokenSequencesKeepTheLengthOfTheirLeadByte) {
  struct Case {
    std::string_view bytes;
    char32_t cp;
    size_t length;
  };
  const Case cases[] = {
      {"\x80", 0x00, 2},                  // a continuation byte as lead, at the end
      {"\xC0\x80", 0x00, 2},              // overlong
      {"\xE0\x80\x80", 0x00, 3},          // overlong
      {"\xED\xA0\x80", 0xD800, 3},        // a surrogate
      {"\xF4\x90\x80\x80", 0x110000, 4},  // above U+10FFFF
      {"\xF5\x80\x80\x80", 0x140000, 4},  // no lead byte
      {"\xE3\x81", 0x3041 >> 6, 3},       // cut short: the bits that are there
      {"\xE3\x41\x81", 0x3041, 3},        // a byte that does not continue, read as one
  };
  for (const Case& c : cases) {
    const rng::Utf8Char ch = ReadUtf8(c.bytes, 0);
    EXPECT_FALSE(ch.valid) << c.bytes;
    EXPECT_EQ(ch.cp, c.cp) << c.bytes;
    EXPECT_EQ(ch.length, c.length) << c.bytes;
  }
}

}  // namespace
