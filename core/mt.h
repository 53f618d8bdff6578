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

#include <array>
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

// Vectors of 32-bit lanes (GCC and Clang vector extensions) for running many generators at
// once: the 128-bit vectors of the target (SSE2 on x86-64, SIMD128 in WebAssembly), and the
// 256-bit vectors of AVX2 for code compiled for it.
typedef uint32_t U32x4 __attribute__((vector_size(16)));
typedef uint32_t U32x8 __attribute__((vector_size(32)));

// The lanes of V numbered 0, 1, ..; a plain integer is one lane.
template <class V>
[[gnu::always_inline]] inline V LaneNumbers() {
  V lanes{};
  if constexpr (sizeof(V) > sizeof(uint32_t))
    for (uint32_t lane = 0; lane < sizeof(V) / sizeof(uint32_t); ++lane) lanes[lane] = lane;
  return lanes;
}

// The first n outputs (1 <= n <= kMtFirstMax) of K groups of generators (a group: a V of seeds)
// into out[k * K + g]. The K chains are independent, so running them side by side hides the
// multiplication's latency. Words 0..n are kept for the twists; words 397.. are used as they come.
template <class V, int K>
[[gnu::always_inline]] inline void MtFirstOf(const V* seeds, int n, V* out) {
  V head[kMtFirstMax + 1][K];
  V x[K];
  for (int g = 0; g < K; ++g) head[0][g] = x[g] = seeds[g];
  for (int i = 1; i <= n; ++i)
    for (int g = 0; g < K; ++g) head[i][g] = x[g] = MtInitStep(x[g], static_cast<uint32_t>(i));
  for (int i = n + 1; i < kMtShift; ++i)
    for (int g = 0; g < K; ++g) x[g] = MtInitStep(x[g], static_cast<uint32_t>(i));
  for (int k = 0; k < n; ++k)
    for (int g = 0; g < K; ++g) {
      x[g] = MtInitStep(x[g], static_cast<uint32_t>(k + kMtShift));
      out[k * K + g] = MtTemper(MtTwist(head[k][g], head[k + 1][g], x[g]));
    }
}

// The first n outputs of the generator seeded with `seed` (0 <= n <= kMtFirstMax; a larger n is
// taken as kMtFirstMax) into out[0..n-1].
inline void MtFirst(uint32_t seed, int n, uint32_t* out) {
  if (n <= 0) return;
  MtFirstOf<uint32_t, 1>(&seed, n < kMtFirstMax ? n : kMtFirstMax, out);
}

// Output 1 of K groups of generators seeded with first, first + 1, .. (W lanes a group, W * K
// seeds) into out[0 .. W * K - 1]: words 0..398 of the initialisation, word 1 twisted.
template <class V, int K>
[[gnu::always_inline]] inline void MtSecondOfRun(uint32_t first, uint32_t* out) {
  constexpr uint32_t W = sizeof(V) / sizeof(uint32_t);
  const V lanes = LaneNumbers<V>();
  V x[K], w1[K], w2[K];
  for (int g = 0; g < K; ++g) {
    x[g] = (first + static_cast<uint32_t>(g) * W) + lanes;
    w1[g] = x[g] = MtInitStep(x[g], 1);
    w2[g] = x[g] = MtInitStep(x[g], 2);
  }
  for (uint32_t i = 3; i <= 1 + kMtShift; ++i)
    for (int g = 0; g < K; ++g) x[g] = MtInitStep(x[g], i);
  for (int g = 0; g < K; ++g) {
    const V y = MtTemper(MtTwist(w1[g], w2[g], x[g]));
    __builtin_memcpy(out + static_cast<uint32_t>(g) * W, &y, sizeof y);
  }
}

// Output 1 alone.
inline uint32_t MtSecond(uint32_t seed) {
  uint32_t y;
  MtSecondOfRun<uint32_t, 1>(seed, &y);
  return y;
}

// The whole generator, for a seed's outputs beyond the first kMtFirstMax: the 624-word state,
// twisted whole every 624 outputs.
class MtStream {
 public:
  explicit MtStream(uint32_t seed) {
    state_[0] = seed;
    for (uint32_t i = 1; i < kWords; ++i) state_[i] = MtInitStep(state_[i - 1], i);
  }
  uint32_t Next() {
    if (at_ == kWords) Twist();
    return MtTemper(state_[at_++]);
  }
  void Discard(uint32_t n) {
    for (; n > 0; --n) {
      if (at_ == kWords) Twist();
      ++at_;
    }
  }

 private:
  static constexpr uint32_t kWords = 624;
  void Twist() {
    for (uint32_t k = 0; k < kWords; ++k)
      state_[k] = MtTwist(state_[k], state_[(k + 1) % kWords], state_[(k + kMtShift) % kWords]);
    at_ = 0;
  }
  std::array<uint32_t, kWords> state_;
  uint32_t at_ = kWords;
};

}  // namespace rng
