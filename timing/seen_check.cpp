#include "timing/seen_check.h"

#include <cstdio>

#include "core/lang.h"
#include "timing/calibrate.h"

namespace engine {

std::string_view SeenMatchMark() { return CalibrationWords(kSeenMatchMark); }

void CountSeenMatch(SeenCheckResult& r, int delay) {
  if (++r.matches == 1) r.hitDelay = delay;
}

void EndSeenCheck(SeenCheckResult& r, bool entered, bool reportHit, std::string_view noMatch, rng::LineSink& out) {
  if (r.matches != 1 || r.stopped) r.hitDelay.reset();
  if (!entered || r.stopped) return;
  char last[128];
  if (r.matches == 0) {
    out.Line(rng::Tr(noMatch));
  } else if (r.matches == 1 && reportHit) {
    std::snprintf(last, sizeof last, rng::Tr("当たった遅延 %d をタイマーの補正に入れました"), *r.hitDelay);
    out.Line(last);
  } else {
    std::snprintf(last, sizeof last, rng::Tr("一致 %d件"), r.matches);
    out.Line(last);
  }
}

}  // namespace engine
