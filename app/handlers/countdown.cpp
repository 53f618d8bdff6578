// "スタート" / "ストップ" of the timer tab: starts the countdown of the phases that "計算" or "補正"
// last computed, with the beeps of the settings, or stops a running one.
#include "app/handlers/handlers.h"
#include "app/tool.h"
#include "timing/countdown.h"
#include "timing/timer.h"

namespace app {

namespace {

constexpr Field kBeeps{.control = "TimerBeeps", .reader = Reader::Int,
                       .range = {0, engine::kMaxBeeps, engine::kTimerOutOfRangeBox}};
constexpr Field kInterval{.control = "TimerBeepInterval", .reader = Reader::Int,
                          .range = {engine::kMinBeepIntervalMs, engine::kMaxBeepIntervalMs, engine::kTimerOutOfRangeBox}};
constexpr Field kSound{.control = "TimerSound", .reader = Reader::Checked};

}  // namespace

void TimerStartClick(Context& ctx) {
  Form& f = ctx.form;
  if (f.CountdownRunning()) {
    f.StopCountdown();
    return;
  }
  if (ctx.state.TimerPhases.empty()) EndWithBox(f, kNoPhasesYet);
  CountdownRequest run;
  run.phasesMs = ctx.state.TimerPhases;
  run.beeps = ReadField(f, kBeeps);
  run.intervalMs = ReadField(f, kInterval);
  run.sound = ReadChecked(f, kSound);
  f.StartCountdown(run);
}

}  // namespace app
