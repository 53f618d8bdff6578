/*
 * Tallies matches for a check: CountSeenMatch runs once per match, then EndSeenCheck settles
 * hitDelay and writes the closing line.
 */
#include "timing/seen_check.h"

#include "core/format.h"
#include "core/lang.h"
#include "timing/calibrate.h"

namespace engine {

std::string_view SeenMatchMark() { return CalibrationWords(kSeenMatchMark); }

void CountSeenMatch(SeenCheckResult& r, int delay) {
  if (++r.matches == 1) r.hitDelay = delay;
}

void EndSeenCheck(SeenCheckResult& r, bool entered, bool reportHit, std::string_view noMatch, rng::LineSink& out) {
  // The first match's delay counts as a hit only if the walk was completed and no second match
  // followed.
  if (r.matches != 1 || r.stopped) r.hitDelay.reset();
  if (!entered || r.stopped) return;
  if (r.matches == 0) {
    out.Line(rng::Tr(noMatch));
  } else if (r.matches == 1 && reportHit) {
    out.Line(rng::Format(rng::Tr("当たった遅延 %d をタイマーの補正に入れました"), *r.hitDelay));
  } else {
    out.Line(rng::Format(rng::Tr("一致 %d件"), r.matches));
  }
}

}  // namespace engine
