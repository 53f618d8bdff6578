// "計算" of the third generation on the "timer" tab: a pre-timer, then the frames to the target
// frame. The phases become the countdown's.
#include "app/tools/timer3.h"

#include "app/tools/tools.h"

namespace app {

engine::Gen3Timer ReadGen3(Form& f) {
  engine::Gen3Timer t;
  const TimerSettings s = ReadTimerSettings(f);
  t.rate = s.rate;
  t.preTimer = ReadField(f, kTimerPreTimerField);
  t.targetFrame = ReadField(f, kTimerTargetFrameField);
  t.calibration = ReadField(f, kTimerCalibrationField);
  return t;
}

namespace {

constexpr auto kFields = Fields(kGen3SettingFields, kGen3Fields);
constexpr ShownBox kBoxes[] = {
    {engine::kTimerPhaseTooShortBox, "a box when a phase comes out below 1 ms or the custom frame rate is not above 0 and at most 1000"},
    {engine::kTimerFrameRateBox},
};

void Timer3(Context& ctx) {
  ShowPhases(ctx, engine::Gen3Phases(ReadGen3(ctx.form)));
}

}  // namespace

const Tool kTimer3Tool{
    .name = "timer3",
    .button = "Timer3Button",
    .summary = "the countdown's phases for a third generation frame: a pre-timer, then the target frame (no "
               "shortest phase: a short phase stays as it is)",
    .run = Timer3,
    .fields = kFields,
    .output = "TimerMemo, emptied when the phases are computed (a box leaves it as it was): `フェーズN MS ms` for each phase and `合計 MS ms`",
    .boxes = kBoxes,
};

}  // namespace app
