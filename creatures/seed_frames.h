// The frames that follow a seed, one line per frame: the frame's seed, the PID and IVs drawn from
// the calls after it.
#pragma once

#include <cstdint>
#include <string>

#include "core/sink.h"

namespace engine {

// Lines 0 to 65,536: the seed itself and the 65,536 seeds after it.
inline constexpr uint32_t kSeedFrameCount = 65537;

// The PID of a frame: low half the output of the frame's seed, high half the output of the first
// call after it; the IVs come from the second and third calls.
struct SeedFrame {
  uint32_t seed;
  uint32_t pid;
  uint32_t ivWord;
};
SeedFrame FrameOf(uint32_t seed);

// The line of frame `index` in the current language: "%07d回目,%08X,PID 0x%08X,%2d,%2d,%2d,%2d,%2d,%2d,(%08X)"
// with the frame number, the seed, the PID, the IVs HP, Atk, Def, SpA, SpD, Spe and the IV word.
std::string SeedFrameLine(uint32_t index, const SeedFrame& frame);

// Writes the kSeedFrameCount lines that start at `seed`.
void WriteSeedFrames(uint32_t seed, rng::LineSink& out);

}  // namespace engine
