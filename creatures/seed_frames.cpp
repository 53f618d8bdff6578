/*
 * Walks the generator from a seed one state at a time and writes a line for each, its PID and IVs
 * made from that state and the three after it.
 */
#include "creatures/seed_frames.h"

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"

namespace engine {

SeedFrame FrameOf(uint32_t seed) {
  const uint32_t s1 = rng::PrngNext(seed);
  const uint32_t s2 = rng::PrngNext(s1);
  const uint32_t s3 = rng::PrngNext(s2);
  return {seed, rng::MakePid(seed, s1), rng::MakeIvWord(s2 >> 16, s3 >> 16)};
}

std::string SeedFrameLine(uint32_t index, const SeedFrame& frame) {
  const rng::Ivs v = rng::UnpackIvs(frame.ivWord);
  return rng::Format(rng::Tr("%07d回目,%08X,PID 0x%08X,%2d,%2d,%2d,%2d,%2d,%2d,(%08X)"), static_cast<int32_t>(index),
                     frame.seed, frame.pid, v.hp, v.atk, v.def, v.spa, v.spd, v.spe, frame.ivWord);
}

void WriteSeedFrames(uint32_t seed, rng::LineSink& out) {
  // The seed moves by one call per line, so neighbouring frames share three of their four states.
  for (uint32_t i = 0; i < kSeedFrameCount; ++i, seed = rng::PrngNext(seed)) out.Line(SeedFrameLine(i, FrameOf(seed)));
}

}  // namespace engine
