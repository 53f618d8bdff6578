#include "creatures/gba_ids.h"

#include "core/rng.h"

namespace engine {

GbaIds GbaIdsAt(GbaGame game, uint32_t tid, uint32_t seed, uint32_t n) {
  if (game == GbaGame::RubySapphire) {
    const uint32_t sidState = rng::PrngNext(rng::Jump(n)(seed));
    return {rng::Output(rng::PrngNext(sidState)), rng::Output(sidState)};
  }
  return {tid, rng::Output(rng::Jump(int64_t{n} + 1)(tid))};
}

}  // namespace engine
