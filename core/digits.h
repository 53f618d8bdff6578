// Decimal and hexadecimal numbers written straight into a character buffer, for the writers of
// large files (the shiny search's lines, the IV lists' rows, the frame lists' rows): each puts the
// text of one printf conversion at p and returns its end. The text is the conversion's to the
// byte; nothing is looked up in the locale and no terminating zero is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rng {

// "00" to "99", for writing numbers two digits at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// "%02u" of 0 to 99.
inline char* PutPair(char* p, uint32_t twoDigits) {
  std::memcpy(p, &kDigitPairs[2 * twoDigits], 2);
  return p + 2;
}

// The room PutUnsigned and PutSigned need at p: the digits are copied with one fixed-size move,
// and the bytes past the number are left for what follows to overwrite.
inline constexpr size_t kPutNumberRoom = 16;

// "%u": v without leading zeros. The digits are gathered from the end and copied with one
// fixed-size move of kPutNumberRoom bytes; the bytes past the number land beyond its end.
inline char* PutUnsigned(char* p, uint32_t v) {
  char digits[26] = {};
  char* q = digits + 10;
  for (; v >= 100; v /= 100) {
    q -= 2;
    PutPair(q, v % 100);
  }
  if (v >= 10) {
    q -= 2;
    PutPair(q, v);
  } else {
    *--q = static_cast<char>('0' + v);
  }
  std::memcpy(p, q, kPutNumberRoom);
  return p + (digits + 10 - q);
}

// "%d": as PutUnsigned, with a '-' before a negative value (then one byte more of room).
inline char* PutSigned(char* p, int32_t v) {
  if (v >= 0) return PutUnsigned(p, static_cast<uint32_t>(v));
  *p = '-';
  return PutUnsigned(p + 1, 0u - static_cast<uint32_t>(v));
}

// "%010u".
inline char* PutTenDigits(char* p, uint32_t v) {
  const uint32_t top = v / 100000000, rest = v % 100000000;  // top: 0 to 42
  p = PutPair(p, top);
  p = PutPair(p, rest / 1000000);
  p = PutPair(p, rest / 10000 % 100);
  p = PutPair(p, rest / 100 % 100);
  return PutPair(p, rest % 100);
}

// "%0*u": v with at least `width` digits, zeros in front; writes its text and nothing past it.
inline char* PutZeroPadded(char* p, uint32_t v, int width) {
  char digits[kPutNumberRoom];
  const int size = static_cast<int>(PutUnsigned(digits, v) - digits);
  for (; width > size; --width) *p++ = '0';
  std::memcpy(p, digits, static_cast<size_t>(size));
  return p + size;
}

// "%08X".
inline char* PutHex8(char* p, uint32_t v) {
  for (int i = 7; i >= 0; --i, v >>= 4) p[i] = "0123456789ABCDEF"[v & 15u];
  return p + 8;
}

}  // namespace rng
