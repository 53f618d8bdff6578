/*
 * Checks the text-to-number readers with tables: each row pairs an input with the value expected
 * from it, or with nullopt when the reader must throw ConvertError. Accepted rows compare the
 * value; refused rows go through a helper that also compares the exact message, or, for the 64-bit
 * reader, through a plain throw check. The cut of large numbers to their low 32 bits and the full
 * stop added to error texts are checked apart from the tables.
 */
#include "app/readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace app {
namespace {

// `read(text)` refuses the text with the message `message`.
template <class Read>
void ExpectRefused(Read&& read, const std::string& text, const std::string& message) {
  try {
    read(text);
    // Reached only when the reader returned normally. ADD_FAILURE records the failure without
    // ending the test, so the remaining rows still run.
    ADD_FAILURE() << "accepted '" << text << "'";
  } catch (const ConvertError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

// The integer grammar, shared by all three integer readers. nullopt: rejected.
TEST(Readers, ReadIntGrammar) {
  // Hexadecimal digits may fill all 32 bits, so 0xFFFFFFFF reads as -1, while decimal 2147483648
  // is already refused. Leading zeros do not count towards the width.
  struct Case {
    std::string text;
    std::optional<int32_t> value;
  } cases[] = {
      {" 42", 42},          {"42 ", std::nullopt},      {"+42", 42},
      {"+-42", std::nullopt}, {"- 42", std::nullopt},   {"4 2", std::nullopt},
      {"012", 12},          {"0", 0},                   {"-0", 0},
      {"$ff", 255},         {"x1F", 31},                {"X1f", 31},
      {"0x1F", 31},         {"0X1F", 31},               {"-$1", -1},
      {"0x", std::nullopt}, {"$", std::nullopt},        {"0x00000000FF", 255},
      {"0x7FFFFFFF", 2147483647}, {"0xFFFFFFFF", -1},   {"0x100000000", std::nullopt},
      {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN}, {"-2147483649", std::nullopt},
      {"1e3", std::nullopt}, {"1.0", std::nullopt},     {"", std::nullopt},
      {"   ", std::nullopt}, {"-", std::nullopt},       {"\t1", std::nullopt},
      {"１２", std::nullopt}, {"0x-1", std::nullopt},   {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.value) {
      EXPECT_EQ(ReadInt(c.text), *c.value) << "'" << c.text << "'";
    } else {
      ExpectRefused([](const std::string& t) { ReadInt(t); }, c.text, "'" + c.text + "' は整数ではありません");
    }
    // No accepted row has the value 77, so the fallback cannot be mistaken for a number that was
    // read.
    EXPECT_EQ(ReadIntDef(c.text, 77), c.value.value_or(77)) << "'" << c.text << "'";
  }
}

TEST(Readers, ReadInt64Limits) {
  struct Case {
    std::string text;
    std::optional<int64_t> value;
  } cases[] = {
      {"4294967295", 4294967295LL},
      {"4294967296", 4294967296LL},
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"0x10000000000000000", std::nullopt},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"0x25A", 602},
      {"x", std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.value) {
      EXPECT_EQ(ReadInt64(c.text), *c.value) << c.text;
    } else {
      EXPECT_THROW(ReadInt64(c.text), ConvertError) << c.text;
    }
  }
  EXPECT_EQ(static_cast<uint32_t>(ReadInt64("4294967295")), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<uint32_t>(ReadInt64("4294967296")), 0u);
}

TEST(Readers, ReadDecimal) {
  // Underflow and overflow differ: 1e-400 becomes 0, but 1e999 is refused.
  struct Case {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"2034429810", 2034429810.0}, {" 1.5E3 ", 1500.0}, {".", 0.0},   {"-2.5", -2.5}, {"1e", 1.0},
      {"+.5", 0.5},                 {"1e-400", 0.0},     {"0x10", std::nullopt},       {"", std::nullopt},
      {"e5", std::nullopt},         {"1e999", std::nullopt}, {"1e5000", std::nullopt}, {"1.5x", std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.value) {
      EXPECT_DOUBLE_EQ(ReadDecimal(c.text), *c.value) << c.text;
    } else {
      ExpectRefused([](const std::string& t) { ReadDecimal(t); }, c.text, "'" + c.text + "' は浮動小数点数ではありません");
    }
  }
  // The fraction is cut towards zero before the low bits are taken: -1.9 becomes -1, hence
  // 0xFFFFFFFF, and 4294967301 leaves 5.
  EXPECT_EQ(DecimalLow32(2034429810.0), 2034429810u);
  EXPECT_EQ(DecimalLow32(-1.9), 0xFFFFFFFFu);
  EXPECT_EQ(DecimalLow32(4294967296.0 + 5), 5u);
  EXPECT_EQ(DecimalLow32(1e30), 0u);
}

TEST(Readers, ErrorBoxAddsFullStopAfterJapaneseText) {
  EXPECT_EQ(WithFullStop("'' は整数ではありません"), "'' は整数ではありません.");
  EXPECT_EQ(WithFullStop("abc"), "abc.");
  EXPECT_EQ(WithFullStop("done."), "done.");
  EXPECT_EQ(WithFullStop("x!"), "x!");
  EXPECT_EQ(WithFullStop(""), "");
}

}  // namespace
}  // namespace app
