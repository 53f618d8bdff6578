// The trainer ID and secret ID a new GBA game can get. FireRed/LeafGreen and Emerald seed the
// generator with the trainer ID when the secret ID is drawn: the secret ID at advance N is the
// upper half of the generator's output N + 1. Ruby/Sapphire draw both from the 16-bit start-up
// seed: at frame N the next call is the secret ID and the call after it the ID.
#pragma once

#include <cstdint>

#include "creatures/gba_frame.h"

namespace engine {

struct GbaIds {
  uint32_t tid = 0, sid = 0;
};

// The pair of frame (advance) n: from the trainer ID `tid` (FireRed/LeafGreen, Emerald) or from
// the start-up seed `seed` (Ruby/Sapphire); the other argument is not read.
GbaIds GbaIdsAt(GbaGame game, uint32_t tid, uint32_t seed, uint32_t n);

}  // namespace engine
