// The field readers on any text: no crash, and the rules that tie them together.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "app/readers.h"
#include "fuzz/fuzz_check.h"

namespace {

// Runs a reader; a rejection must carry exactly `message`, and nothing but ConvertError may leave.
// The message travels as what(), a C string, so a NUL byte in the text ends it there (the
// error box shows it up to that byte); no field gets a NUL from the keyboard or the command line.
template <typename T, typename Read>
std::optional<T> Attempt(Read read, const std::string& message) {
  try {
    return read();
  } catch (const app::ConvertError& e) {
    FUZZ_CHECK(std::string_view(e.what()) == std::string_view(message.c_str()));
    return std::nullopt;
  }
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckText(const std::string& text) {
  const std::string intMessage = "'" + text + "' は整数ではありません";
  const std::string floatMessage = "'" + text + "' は浮動小数点数ではありません";
  FUZZ_CHECK(app::IntErrorMessage(text) == intMessage);
  FUZZ_CHECK(app::FloatErrorMessage(text) == floatMessage);

  const auto i32 = Attempt<int32_t>([&] { return app::ReadInt(text); }, intMessage);
  const auto i64 = Attempt<int64_t>([&] { return app::ReadInt64(text); }, intMessage);
  const auto dec = Attempt<double>([&] { return app::ReadDecimal(text); }, floatMessage);
  const auto hex = Attempt<uint32_t>([&] { return app::ReadHex(text); }, app::HexErrorMessage(text));

  // A seed as printed is the integer reader's hexadecimal number with 0x put before its digits.
  if (hex) {
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    if (digits.find_first_of("$xX") == std::string_view::npos) {
      const auto again = Attempt<int64_t>([&] { return app::ReadInt64("0x" + std::string(digits)); },
                                          "'0x" + std::string(digits) + "' は整数ではありません");
      FUZZ_CHECK(again.has_value() && static_cast<uint64_t>(*again) == *hex);
    }
  }

  // The reader with a default gives the strict reader's value, or the default where it fails;
  // two different defaults tell a read value from a default that happens to match it.
  for (const int32_t def : {int32_t{0}, int32_t{-1}, INT32_MIN}) {
    const int32_t got = app::ReadIntDef(text, def);
    FUZZ_CHECK(got == (i32 ? *i32 : def));
  }
  // One grammar: a text the 32-bit reader takes, the 64-bit reader takes too, with the same
  // low 32 bits (0xFFFFFFFF is -1 for the one and 4294967295 for the other).
  if (i32) {
    FUZZ_CHECK(i64.has_value());
    FUZZ_CHECK(static_cast<uint32_t>(*i64) == static_cast<uint32_t>(*i32));
  }
  // And the other way round: what only the 64-bit reader takes lies outside the 32-bit limits
  // (the signed range for a decimal text, eight hexadecimal digits for a hexadecimal one).
  if (i64 && !i32) {
    const std::string_view t = text;
    const size_t first = t.find_first_not_of(' ');
    const bool negative = first != std::string_view::npos && t[first] == '-';
    if (t.find_first_of("$xX") == std::string_view::npos) {
      FUZZ_CHECK(*i64 < INT32_MIN || *i64 > INT32_MAX);
    } else {
      const uint64_t bits = static_cast<uint64_t>(*i64);
      FUZZ_CHECK((negative ? 0 - bits : bits) > 0xFFFFFFFFull);
    }
  }

  // Leading blanks are skipped: a blank in front changes nothing for an accepted text.
  const std::string blank = " " + text;
  const std::string blankInt = "'" + blank + "' は整数ではありません";
  const std::string blankFloat = "'" + blank + "' は浮動小数点数ではありません";
  if (i32) FUZZ_CHECK(Attempt<int32_t>([&] { return app::ReadInt(blank); }, blankInt) == i32);
  if (i64) FUZZ_CHECK(Attempt<int64_t>([&] { return app::ReadInt64(blank); }, blankInt) == i64);
  if (dec) {
    const auto again = Attempt<double>([&] { return app::ReadDecimal(blank); }, blankFloat);
    FUZZ_CHECK(again.has_value() && SameDouble(*again, *dec));
  }
  if (dec) {
    FUZZ_CHECK(*dec == *dec);  // never NaN
    (void)app::DecimalLow32(*dec);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
