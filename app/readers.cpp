/*
 * Turns the text of a field into a number, or into a ConvertError whose message quotes that text.
 * The three integer readers share ParseInteger, which reports failure as an empty optional;
 * ReadInt and ReadInt64 turn that into a throw, ReadIntDef into its default. ReadHex and
 * ReadDecimal scan for themselves, since they also take trailing blanks. Nothing is kept between
 * calls, but ReadDecimal depends on the C library's current locale for its separator.
 */
#include "app/readers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/lang.h"

namespace app {

namespace {

// One grammar for all integer readers; `bits` is 32 or 64. Returns the bit pattern (low `bits`).
std::optional<uint64_t> ParseInteger(std::string_view t, int bits) {
  if (t.empty()) return std::nullopt;
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negative = t[i] == '-';
    ++i;
  }
  // Catches a text of blanks only or a lone sign; the test also makes t[i] below valid.
  if (i >= t.size()) return std::nullopt;
  uint64_t value = 0;
  const bool hex = t[i] == '$' || t[i] == 'x' || t[i] == 'X' ||
                   (t[i] == '0' && i + 1 < t.size() && (t[i + 1] == 'x' || t[i + 1] == 'X'));
  if (hex) {
    i += t[i] == '0' ? 2 : 1;
    if (i >= t.size()) return std::nullopt;
    // The largest value that can take one more hex digit without losing bits. The test comes
    // before the multiplication, so leading zeros are free and a ninth significant digit fails at
    // 32 bits.
    const uint64_t limit = bits == 32 ? 0x0FFFFFFFull : 0x0FFFFFFFFFFFFFFFull;
    for (; i < t.size(); ++i) {
      const char c = t[i];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return std::nullopt;
      if (value > limit) return std::nullopt;
      value = value * 16 + static_cast<uint64_t>(d);
    }
    // Hexadecimal names a bit pattern, so the full width is accepted and the sign wraps: at 32
    // bits both $FFFFFFFF and -$1 give 0xFFFFFFFF, which ReadInt returns as -1.
    if (negative) value = 0 - value;
    if (bits == 32) value &= 0xFFFFFFFFull;
    return value;
  }
  // The signed maximum divided by ten: a value that passes can still end slightly above the
  // maximum (2147483649 at 32 bits), which fits in uint64_t and is left to the range test after
  // the loop.
  const uint64_t limit = bits == 32 ? 214748364ull : 922337203685477580ull;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c < '0' || c > '9') return std::nullopt;
    if (value > limit) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  const uint64_t maxPositive = bits == 32 ? 0x7FFFFFFFull : 0x7FFFFFFFFFFFFFFFull;
  // The negative side reaches one further: -2147483648 is accepted at 32 bits, 2147483648 is not.
  if (value > maxPositive + (negative ? 1 : 0)) return std::nullopt;
  if (negative) value = 0 - value;
  if (bits == 32) value &= 0xFFFFFFFFull;
  return value;
}

// The message of a format with one %s, the typed text put in its place as it stands (any bytes,
// a % or a NUL among them).
std::string WithText(std::string_view format, std::string_view text) {
  // Only the first %s is replaced, and the inserted text is not searched again. A format without
  // one is returned unchanged.
  const size_t at = format.find("%s");
  if (at == std::string_view::npos) return std::string(format);
  std::string out;
  out.reserve(format.size() + text.size());
  out.append(format.substr(0, at)).append(text).append(format.substr(at + 2));
  return out;
}

}  // namespace

std::string IntErrorMessage(std::string_view text) {
  return WithText(rng::Tr("'%s' は整数ではありません"), text);
}
std::string FloatErrorMessage(std::string_view text) {
  return WithText(rng::Tr("'%s' は浮動小数点数ではありません"), text);
}
std::string HexErrorMessage(std::string_view text) {
  return WithText(rng::Tr("'%s' は16進数ではありません（seedは16進数で、0xや$は付けても付けなくてもかまいません）"), text);
}

uint32_t ReadHex(std::string_view text) {
  // Quotes the text as typed, not the trimmed t.
  const auto fail = [&]() -> uint32_t { throw ConvertError(HexErrorMessage(text)); };
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.starts_with("0x") || t.starts_with("0X")) t.remove_prefix(2);
  else if (t.starts_with("$") || t.starts_with("x") || t.starts_with("X")) t.remove_prefix(1);
  if (t.empty()) return fail();
  uint64_t value = 0;
  for (const char c : t) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return fail();
    value = value * 16 + static_cast<uint64_t>(d);
    // Tested after every digit, so value never exceeds 32 bits before the next multiplication and
    // cannot overflow 64, however long the text.
    if (value > 0xFFFFFFFFull) return fail();
  }
  return static_cast<uint32_t>(value);
}

int32_t ReadInt(std::string_view text) {
  const auto v = ParseInteger(text, 32);
  if (!v) throw ConvertError(IntErrorMessage(text));
  return static_cast<int32_t>(static_cast<uint32_t>(*v));
}

int32_t ReadIntDef(std::string_view text, int32_t def) {
  const auto v = ParseInteger(text, 32);
  return v ? static_cast<int32_t>(static_cast<uint32_t>(*v)) : def;
}

int64_t ReadInt64(std::string_view text) {
  const auto v = ParseInteger(text, 64);
  if (!v) throw ConvertError(IntErrorMessage(text));
  return static_cast<int64_t>(*v);
}

double ReadDecimal(std::string_view text) {
  const auto fail = [&]() -> double { throw ConvertError(FloatErrorMessage(text)); };
  const std::string_view t = text;
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  std::string digits;  // a plain C-locale rendering of the number, for strtod
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) digits += t[i++];
  // The decimal separator of the user's number format; the C library's locale gives it.
  const char* point = std::localeconv()->decimal_point;
  const char sep = point && point[0] ? point[0] : '.';
  bool mantissa = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    digits += t[i++];
    mantissa = true;
  }
  if (i < t.size() && t[i] == sep) {
    digits += '.';
    ++i;
    mantissa = true;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') digits += t[i++];
  }
  if (!mantissa) return fail();
  // strtod wants a digit on each side of the point: ".5" and "5." become "0.5" and "5.0".
  const size_t dot = digits.find('.');
  // Must run before the exponent is appended, because back() has to be the mantissa's last
  // character. "-.5" becomes "-0.5".
  if (dot != std::string::npos) {
    const bool noLeading = dot == 0 || digits[dot - 1] == '+' || digits[dot - 1] == '-';
    if (noLeading) digits = digits.substr(0, dot) + "0" + digits.substr(dot);
    if (digits.back() == '.') digits += '0';
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
    int exponent = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      // Tested before each further digit, so the exponent stays at 4999 or below and the int
      // cannot overflow. An "e" without digits counts as exponent 0.
      if (exponent >= 500) return fail();
      exponent = exponent * 10 + (t[i++] - '0');
    }
    digits += 'e';
    digits += expNegative ? '-' : '+';
    digits += std::to_string(exponent);
  }
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size()) return fail();
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  if (errno == ERANGE && std::isinf(value)) return fail();
  if (std::isinf(value)) return fail();
  // A result too small for a normal double is not an error: where strtod reports ERANGE for it, it
  // reads as 0.
  return errno == ERANGE ? (std::fabs(value) < 1.0 ? 0.0 : value) : value;
}

uint32_t DecimalLow32(double value) {
  const double t = std::trunc(value);
  // Written as a negated range test so that NaN also gives 0; converting a value outside the range
  // to int64_t would be undefined. -1.5 truncates to -1 and gives 0xFFFFFFFF.
  if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
}

std::string WithFullStop(std::string_view message) {
  std::string out(message);
  // Compared as unsigned bytes, so a message ending in a multi-byte UTF-8 character gets the stop
  // even where char is signed. One ending in '.' or ')' does not.
  if (!out.empty() && static_cast<unsigned char>(out.back()) > static_cast<unsigned char>('.')) out += '.';
  return out;
}

}  // namespace app
