// "スタート" / "ストップ" of the timer tab: starts the countdown of the phases that "計算" or "補正"
// last computed, with the beeps of the settings, or stops a running one.
#include "app/handlers/handlers.h"
#include "app/tool.h"
#include "timing/countdown.h"
#include "timing/timer.h"

namespace app {

namespace {

static_assert(engine::kMaxBeeps == 20 && engine::kMinBeepIntervalMs == 50 && engine::kMaxBeepIntervalMs == 2000,
              "the beep fields' boxes give these ranges");
constexpr Field kBeeps{.control = "TimerBeeps", .reader = Reader::Int,
                       .range = {0, engine::kMaxBeeps, "ビープ数は0から20までの数を入力してください"}};
constexpr Field kInterval{.control = "TimerBeepInterval", .reader = Reader::Int,
                          .range = {engine::kMinBeepIntervalMs, engine::kMaxBeepIntervalMs,
                                    "ビープの間隔(ms)は50から2000までの数を入力してください"}};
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
