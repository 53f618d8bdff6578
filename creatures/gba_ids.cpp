/*
 * Computes the trainer and secret ID pair of a frame, either directly by jumping the generator or
 * as a filtered listing. The listing steps one state along frame by frame, so its row n holds the
 * same pair the direct lookup gives for n.
 */
#include "creatures/gba_ids.h"

#include <cstdio>

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"

namespace engine {

GbaIds GbaIdsAt(GbaGame game, uint32_t tid, uint32_t seed, uint32_t n) {
  if (GbaTraits(game).idsFromStartupSeed) {
    const uint32_t sidState = rng::PrngNext(rng::Jump(n)(seed));
    return {rng::Output(rng::PrngNext(sidState)), rng::Output(sidState)};
  }
  // Widened before adding, so n = 0xFFFFFFFF jumps 2^32 calls instead of wrapping to 0.
  return {tid, rng::Output(rng::Jump(int64_t{n} + 1)(tid))};
}

}  // namespace engine

namespace engine {

void ListGbaIds(const GbaIdQuery& q, rng::LineSink& out) {
  out.Line(rng::Tr(kGbaIdHeader));
  uint32_t matches = 0;
  // Frame n's pair: the two calls after the seed's n-th state (Ruby/Sapphire), or the call after
  // the trainer ID's n-th (the others).
  const bool fromSeed = GbaTraits(q.game).idsFromStartupSeed;
  uint32_t state = fromSeed ? q.seed : q.tid;
  char line[48];
  for (uint32_t n = 0;; ++n) {
    GbaIds ids;
    if (fromSeed) {
      const uint32_t sidState = rng::PrngNext(state);
      ids = {rng::Output(rng::PrngNext(sidState)), rng::Output(sidState)};
    } else {
      ids = {q.tid, rng::Output(rng::PrngNext(state))};
    }
    const bool fits = (!fromSeed || !q.wantTid || ids.tid == *q.wantTid) && (!q.wantSid || ids.sid == *q.wantSid) &&
                      (!q.shinyPid || rng::IsShiny(*q.shinyPid, ids.tid, ids.sid));
    // The increment runs for every fitting pair, so the closing count includes those past the row
    // cap.
    if (fits && matches++ < kGbaIdMemoRows) {
      std::snprintf(line, sizeof line, "%u,%05u,%05u", n, ids.tid, ids.sid);
      out.Line(line);
    }
    // Tested before ++n: frameMax itself is listed, and a frameMax of UINT32_MAX still ends.
    if (n == q.frameMax) break;
    state = rng::PrngNext(state);
  }
  if (matches == 0) {
    out.Line(rng::Tr("一致なし"));
  } else {
    out.Line(rng::Format(rng::Tr("一致 %u件"), matches));
  }
}

}  // namespace engine
