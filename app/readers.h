// Reading numbers from field texts, with the program's one grammar and its conversion errors.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// A field text that is not a number. The message is shown in the error box.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Strict integer: decimal or hexadecimal ($, x, X, 0x, 0X), leading blanks, one sign.
int32_t ReadInt(std::string_view text);
// Same grammar; returns `def` where ReadInt would fail.
int32_t ReadIntDef(std::string_view text, int32_t def);
// The 64-bit integer; fails with ReadInt's message.
int64_t ReadInt64(std::string_view text);
// A seed as the tools print it: hexadecimal digits with or without 0x, 0X, $, x or X before them,
// blanks around; at most 8 significant digits (leading zeros free), no sign. Fails with
// HexErrorMessage.
uint32_t ReadHex(std::string_view text);
// The decimal (floating-point) number.
double ReadDecimal(std::string_view text);
// A decimal number truncated toward zero to 64 bits, low 32 bits kept (0 outside the 64-bit range).
uint32_t DecimalLow32(double value);

std::string IntErrorMessage(std::string_view text);
std::string FloatErrorMessage(std::string_view text);
std::string HexErrorMessage(std::string_view text);

// The error box's text: a full stop is added when the last character sorts after '.'.
std::string WithFullStop(std::string_view message);

}  // namespace app
