// "補正" of the fourth generation on the "timer" tab: the delay that was hit moves the calibrated
// delay; the phases are computed again and reach the countdown at once.
#include "app/tools/timer4.h"
#include "app/tools/tools.h"

namespace app {

namespace {

// RunGridCheck on the "seed" tab puts the delay it found into this same control through
// kDelayHitControl, so the two names have to stay equal.
constexpr Field kHit{.control = "TimerDelayHit", .reader = Reader::Int,
                     .note = "the delay that was hit; left blank, the box \"{box}\"", .noteBox = engine::kTimerHitMissingBox,
                     .range = {0, engine::kTimerMaxFrames, "当たった遅延は0から1000000までの数を入力してください"}};
// Unlike the third generation's calibration in ms, which may be negative, this one is a delay in
// frames and has 0 as its lower limit.
constexpr std::string_view kNewCalibrationBox = "補正後のキャリブ遅延が0から1000000の範囲を外れます";
constexpr auto kFields = Fields(Fields(kTimerSettingFields, kGen4Fields), std::array{kHit});
constexpr ShownBox kBoxes[] = {
    {kNewCalibrationBox, "a box when the phases come out below 1 ms, the new calibration is out of range (\"{box}\"), or the custom frame rate is not above 0 and at most 1000"},
    {engine::kTimerPhaseTooShortBox},
    {engine::kTimerFrameRateBox},
};
// Both are written after a successful calibration; a box leaves them untouched.
constexpr std::string_view kWrites[] = {kTimerCalDelayField.control, kHit.control};

// ReadGen4 runs first, so its boxes come before the one for a missing hit.
void Timer4Calibrate(Context& ctx) {
  const engine::Gen4Timer timer = ReadGen4(ctx.form);
  const int64_t hit = ReadHit(ctx.form, kHit, engine::kTimerHitMissingBox);
  // The calibrated delay is the one timer setting rewritten; the calibrated second and both
  // targets keep what the user entered.
  ShowCalibration(ctx, engine::Gen4Calibrate(timer, hit), kNewCalibrationBox, kTimerCalDelayField, kHit);
}

}  // namespace

const Tool kTimer4CalibrateTool{
    .name = "timer4-calibrate",
    .button = "Timer4CalibrateButton",
    .summary = "the calibrated delay moved by the delay that was hit, and the phases again",
    .run = Timer4Calibrate,
    .fields = kFields,
    .output = "TimerMemo, emptied when the calibration is made (a box leaves it as it was): `補正 +N → NEW`, then the phases as timer4 prints them",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
