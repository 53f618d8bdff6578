// The records that live for the whole run, outside any one event.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "creatures/ivs_to_pid.h"
#include "core/shiny_filter.h"

namespace app {

struct AppState {
  // Settings of the IVs-to-PID calculation, refilled from the controls at every run.
  engine::strFilter PidLineFilter;
  // False only while "全部" ticks the pattern boxes, so their click events do not recalculate.
  bool RecalcEnabled = true;
  // STEP-2's filter as the IV list and the target search last read it (each refills it from the
  // "list" tab's filter group before it runs). The shiny and Restricted searches read their own
  // group into a filter record of their own.
  rng::strShinyFilter ShinyFilter;
  // The phases that the timer tab's "計算" or "補正" last computed: what "スタート" counts down.
  std::vector<int64_t> TimerPhases;
};

}  // namespace app
