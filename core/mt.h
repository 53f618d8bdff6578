// The 32-bit Mersenne Twister (MT19937 with its standard initialisation, as std::mt19937) cut
// down to the first outputs of a seed, without building the whole 624-word state.
//
// The initialisation fills words x_0 = seed, x_i = 1812433253 * (x_{i-1} ^ (x_{i-1} >> 30)) + i.
// The first twist makes word k from words k, k + 1 and k + 397; for k <= 226 all three are still
// words of the initialisation (word k + 397 <= 623 is twisted only later), so output k needs
// only the initialisation up to word k + 397. Output k >= 227 would need a twisted word, so the
// cut-down generator stops at kMtFirstMax outputs.
//
// The steps are templates that take a plain uint32_t or a vector of them (GCC and Clang vector
// extensions), so the searches run the same arithmetic on many seeds at once.
#pragma once

#include <cstdint>

namespace rng {

inline constexpr uint32_t kMtInitMul = 1812433253u;
inline constexpr uint32_t kMtMatrix = 0x9908B0DFu;
inline constexpr int kMtShift = 397;    // the twist of word k reads word k + 397
inline constexpr int kMtFirstMax = 227;  // outputs 0..226: all that read only initialisation words

// Word i of the initialisation from word i - 1.
template <class T>
[[gnu::always_inline]] inline T MtInitStep(const T& previous, uint32_t i) {
  return kMtInitMul * (previous ^ (previous >> 30)) + i;
}

// The twist of word k from words k, k + 1 and k + 397.
template <class T>
[[gnu::always_inline]] inline T MtTwist(const T& k, const T& k1, const T& k397) {
  const T y = (k & 0x80000000u) | (k1 & 0x7FFFFFFFu);
  return k397 ^ (y >> 1) ^ ((0u - (y & 1u)) & kMtMatrix);
}

template <class T>
[[gnu::always_inline]] inline T MtTemper(const T& output) {
  T y = output ^ (output >> 11);
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  return y ^ (y >> 18);
}

// The first n outputs of the generator seeded with `seed` (0 <= n <= kMtFirstMax; a larger n is
// taken as kMtFirstMax) into out[0..n-1].
inline void MtFirst(uint32_t seed, int n, uint32_t* out) {
  if (n <= 0) return;
  if (n > kMtFirstMax) n = kMtFirstMax;
  uint32_t words[kMtFirstMax + kMtShift];
  words[0] = seed;
  const int last = n - 1 + kMtShift;
  for (int i = 1; i <= last; ++i) words[i] = MtInitStep(words[i - 1], static_cast<uint32_t>(i));
  for (int k = 0; k < n; ++k) out[k] = MtTemper(MtTwist(words[k], words[k + 1], words[k + kMtShift]));
}

// Output 1 alone: words 0..398 of the initialisation, word 1 twisted.
inline uint32_t MtSecond(uint32_t seed) {
  uint32_t x = MtInitStep(seed, 1);
  const uint32_t w1 = x;
  x = MtInitStep(x, 2);
  const uint32_t w2 = x;
  for (uint32_t i = 3; i <= 1 + kMtShift; ++i) x = MtInitStep(x, i);
  return MtTemper(MtTwist(w1, w2, x));
}

}  // namespace rng
