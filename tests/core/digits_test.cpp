// The digit writers give printf's text to the byte, at the edges where a digit is added or the
// pairs change (9/10, 99/100, ...), at both ends of the range, and leave the bytes before p alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

#include "core/digits.h"

namespace rng {
namespace {

constexpr uint32_t kUnsigned[] = {0u,         1u,         9u,         10u,        11u,         99u,
                                  100u,       101u,       999u,       1000u,      9999u,       10000u,
                                  99999u,     100000u,    999999u,    1000000u,   9999999u,    10000000u,
                                  99999999u,  100000000u, 999999999u, 1000000000u, 0x89ABCDEFu, 4294967295u};

// The text a writer puts at an offset into a buffer of marks, and the check that nothing before
// the offset was touched.
template <class Put>
std::string Written(Put put) {
  char buffer[64];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  char* const at = buffer + 3;
  char* const end = put(at);
  EXPECT_EQ(std::string(buffer, at), "###");
  return std::string(at, end);
}

// What printf writes (the formats stay literals, so the compiler checks them).
#define PRINTED(...)                                                  \
  [&] {                                                               \
    char text[32];                                                    \
    const int n = std::snprintf(text, sizeof text, __VA_ARGS__);      \
    return std::string(text, static_cast<size_t>(n));                 \
  }()

TEST(Digits, UnsignedWritersGivePrintfsText) {
  for (const uint32_t v : kUnsigned) {
    EXPECT_EQ(Written([&](char* p) { return PutUnsigned(p, v); }), PRINTED("%u", v)) << v;
    EXPECT_EQ(Written([&](char* p) { return PutTenDigits(p, v); }), PRINTED("%010u", v)) << v;
    EXPECT_EQ(Written([&](char* p) { return PutHex8(p, v); }), PRINTED("%08X", v)) << v;
    for (const int width : {0, 1, 5, 10, 12})
      EXPECT_EQ(Written([&](char* p) { return PutZeroPadded(p, v, width); }), PRINTED("%0*u", width, v))
          << v << " width " << width;
  }
  for (uint32_t v = 0; v < 100; ++v) EXPECT_EQ(Written([&](char* p) { return PutPair(p, v); }), PRINTED("%02u", v));
}

TEST(Digits, SignedWriterGivesPrintfsText) {
  for (const uint32_t u : kUnsigned) {
    const int32_t v = static_cast<int32_t>(u);
    EXPECT_EQ(Written([&](char* p) { return PutSigned(p, v); }), PRINTED("%d", v)) << v;
    if (v > 0) {
      EXPECT_EQ(Written([&](char* p) { return PutSigned(p, -v); }), PRINTED("%d", -v)) << -v;
    }
  }
  const int32_t lowest = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(Written([&](char* p) { return PutSigned(p, lowest); }), "-2147483648");
}

}  // namespace
}  // namespace rng
