// "補正" of the third generation on the "timer" tab: the frame that was hit moves the calibration;
// the phases are computed again and reach the countdown at once.
#include "app/tools/timer3.h"
#include "app/tools/tools.h"

namespace app {

namespace {

// A blank field needs its own box because 0 is a valid hit and cannot stand for "nothing entered".
constexpr std::string_view kHitMissingBox = "当たったフレームを入力してください";
constexpr Field kHit{.control = "TimerFrameHit", .reader = Reader::Int,
                     .note = "the frame that was hit; left blank, the box \"{box}\"", .noteBox = kHitMissingBox,
                     .range = {0, engine::kTimerMaxFrames, "当たったフレームは0から1000000までの数を入力してください"}};
// The limits in this text match the range of kTimerCalibrationField, the field the new value is
// written to and read from at the next press.
constexpr std::string_view kNewCalibrationBox = "補正後のキャリブ(ms)が-600000から600000の範囲を外れます";
constexpr auto kFields = Fields(Fields(kGen3SettingFields, kGen3Fields), std::array{kHit});
constexpr ShownBox kBoxes[] = {
    {kNewCalibrationBox, "a box when a phase comes out below 1 ms, the new calibration is out of range (\"{box}\"), or the custom frame rate is not above 0 and at most 1000"},
    {engine::kTimerPhaseTooShortBox},
    {engine::kTimerFrameRateBox},
};
// ShowCalibration changes these two controls: the first gets the new calibration, the second is
// emptied. The list has to stay in step with the fields passed to it below.
constexpr std::string_view kWrites[] = {kTimerCalibrationField.control, kHit.control};

// The settings and the three fields are read before the hit, so a bad value among them shows its
// box even when the hit is blank too. The calibration starts from the value now on the form, so
// successive corrections build on one another.
void Timer3Calibrate(Context& ctx) {
  const engine::Gen3Timer timer = ReadGen3(ctx.form);
  const int64_t hit = ReadHit(ctx.form, kHit, kHitMissingBox);
  ShowCalibration(ctx, engine::Gen3Calibrate(timer, hit), kNewCalibrationBox, kTimerCalibrationField, kHit);
}

}  // namespace

const Tool kTimer3CalibrateTool{
    .name = "timer3-calibrate",
    .button = "Timer3CalibrateButton",
    .summary = "the calibration moved by the frame that was hit, and the phases again",
    .run = Timer3Calibrate,
    .fields = kFields,
    .output = "TimerMemo, emptied when the calibration is made (a box leaves it as it was): `補正 +N → NEW`, then the phases as timer3 prints them",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
