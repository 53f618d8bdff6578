/*
 * Reads the timer's settings and the hit from the form, and shows what the engine computed from
 * them. ShowPhases and ShowCalibration check the result first: a failure goes to EndWithTimerBox,
 * a success to ShowTimerMemo, which updates the memo, ctx.state.TimerPhases and the form's
 * countdown together. A failure ends the tool before these are touched, so the earlier phases
 * stay.
 */
#include "app/tools/timer_tab.h"

#include <string>
#include <vector>

#include "app/memo_sink.h"
#include "app/readers.h"
#include "core/lang.h"

namespace app {

TimerSettings ReadTimerSettings(Form& f) {
  const std::string console = ReadTextField(f, kTimerConsoleField);
  const std::string fps = ReadTextField(f, kTimerFpsField);
  TimerSettings s{{engine::TimerConsole::kDs, std::nullopt}, 0};
  // The item's text in the language shown, or in Japanese.
  size_t index = 0;
  while (index < engine::kTimerConsoleNames.size() && engine::kTimerConsoleNames[index] != console &&
         rng::Tr(engine::kTimerConsoleNames[index]) != console)
    ++index;
  // EndWithBox must not return: the cast below needs an index inside the list.
  if (index == engine::kTimerConsoleNames.size()) EndWithBox(f, kTimerConsoleBox);
  // The position in kTimerConsoleNames becomes the enum value, so the names and the enumerators
  // must keep the same order.
  s.rate.console = static_cast<engine::TimerConsole>(index);
  try {
    s.rate.customFps = ReadDecimal(fps);
  } catch (const ConvertError&) {
    s.rate.customFps = std::nullopt;  // the engine gives the frame rate's box when the console is カスタム
  }
  s.minLength = ReadField(f, kTimerMinLengthField);
  return s;
}

int64_t ReadHit(Form& f, const Field& field, std::string_view missingBox) {
  // Tested before the number is read, so an empty field gets its own box.
  if (IsBlank(f, field)) EndWithBox(f, missingBox);
  return ReadField(f, field);
}

void EndWithTimerBox(Form& f, engine::TimerError error, std::string_view calibrationBox) {
  // The caller's text replaces the engine's for this one error, since the range differs by
  // generation.
  if (error == engine::TimerError::kCalibrationOutOfRange && !calibrationBox.empty())
    EndWithBox(f, calibrationBox);
  EndWithBox(f, engine::TimerErrorBox(error));
}

namespace {

// The memo (emptied first) and the countdown after a calculation.
template <class Memo>
void ShowTimerMemo(Context& ctx, const std::vector<int64_t>& phases, Memo&& memo) {
  Form& f = ctx.form;
  f.MemoClear(kTimerMemo);
  MemoSink sink(f, kTimerMemo);
  memo(sink);
  ctx.state.TimerPhases = phases;
  f.SetCountdownPhases(phases);
}

}  // namespace

void ShowPhases(Context& ctx, const engine::TimerResult<engine::TimerPhases>& r) {
  if (!r.ok()) EndWithTimerBox(ctx.form, r.error);
  ShowTimerMemo(ctx, r.value.ms, [&r](MemoSink& sink) { engine::TimerPhaseMemo(r.value, sink); });
}

void ShowCalibration(Context& ctx, const engine::TimerResult<engine::TimerCalibration>& r,
                     std::string_view calibrationBox, const Field& field, const Field& hit) {
  if (!r.ok()) EndWithTimerBox(ctx.form, r.error, calibrationBox);
  ctx.form.SetText(field.control, std::to_string(r.value.newValue));
  // Emptying the hit keeps a second press from applying the same correction twice; it shows the
  // missing-hit box instead.
  ctx.form.SetText(hit.control, "");
  ShowTimerMemo(ctx, r.value.phases.ms, [&r](MemoSink& sink) { engine::TimerCalibrationMemo(r.value, sink); });
}

}  // namespace app
