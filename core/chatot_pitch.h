// Chatot's pitch of an RNG call: the value v = ((p mod 8192) x 100) >> 13 of the call's output p
// (the state's upper 16 bits), 0..99, heard as "L" below 20, "ML" below 40, "M" below 60, "MH"
// below 80, otherwise "H".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rng {

inline constexpr std::array<std::string_view, 5> kChatotPitchNames = {"L", "ML", "M", "MH", "H"};

// The value 0..99 of the call whose output (upper 16 bits of the state) is `output`.
constexpr int ChatotValueOfOutput(uint32_t output) { return static_cast<int>(((output & 0x1FFFu) * 100u) >> 13); }
// The pitch class of a value: 0 "L", 1 "ML", 2 "M", 3 "MH", 4 "H".
constexpr int ChatotClass(int value) { return value < 80 ? value / 20 : 4; }
constexpr std::string_view ChatotPitchName(int value) {
  return kChatotPitchNames[static_cast<size_t>(ChatotClass(value))];
}

}  // namespace rng
