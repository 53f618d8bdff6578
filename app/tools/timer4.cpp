// "計算" of the fourth generation on the "timer" tab: the two phases from the launch to the
// Continue press that start the game at the target second and delay, and how early to set the
// clock. The phases become the countdown's.
#include "app/tools/timer4.h"

#include "app/tools/tools.h"

namespace app {

engine::Gen4Timer ReadGen4(Form& f) {
  engine::Gen4Timer t;
  const TimerSettings s = ReadTimerSettings(f);
  t.rate = s.rate;
  t.minLength = s.minLength;
  t.calDelay = ReadField(f, kTimerCalDelayField);
  t.calSecond = ReadField(f, kTimerCalSecondField);
  t.targetDelay = ReadField(f, kTimerTargetDelayField);
  t.targetSecond = ReadField(f, kTimerTargetSecondField);
  return t;
}

namespace {

constexpr auto kFields = Fields(kTimerSettingFields, kGen4Fields);
constexpr ShownBox kBoxes[] = {
    {engine::kTimerPhaseTooShortBox, "a box when the phases come out below 1 ms or the custom frame rate is not above 0 and at most 1000"},
    {engine::kTimerFrameRateBox},
};

void Timer4(Context& ctx) {
  ShowPhases(ctx, engine::Gen4Phases(ReadGen4(ctx.form)));
}

}  // namespace

const Tool kTimer4Tool{
    .name = "timer4",
    .button = "Timer4Button",
    .summary = "the countdown's phases for a fourth generation start-up seed: the launch to Continue at a "
               "second and delay",
    .run = Timer4,
    .fields = kFields,
    .output = "TimerMemo, emptied when the phases are computed (a box leaves it as it was): `フェーズN MS ms` for each phase, `合計 MS ms`, and how many minutes before the target minute to set the clock",
    .boxes = kBoxes,
};

}  // namespace app
