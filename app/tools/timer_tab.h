// What the "timer" tab's tools share: the memo, the settings both generations read, the ranges of
// their fields, and how a result reaches the memo and the countdown.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/context.h"
#include "app/tool.h"
#include "timing/timer.h"

namespace app {

inline constexpr std::string_view kTimerMemo = "TimerMemo";

// The fields' boxes name each field and spell its range out.
static_assert(engine::kTimerMaxFrames == 1'000'000 && engine::kTimerMaxSecond == 59 &&
                  engine::kTimerMaxOffset == 600'000 && engine::kTimerMaxMinLength == 600'000,
              "the timer fields' boxes give these ranges");

// The console, its frame rate when it is カスタム, and the shortest phase.
inline constexpr std::string_view kTimerConsoleBox =
    "機種は「DS・DSi・3DS」「DSのGBAスロット」「GBA」「カスタム」から選んでください";
inline constexpr Field kTimerConsoleField{
    .control = "TimerConsole", .reader = Reader::Text,
    .note = "one of the items; another text gives the box \"{box}\"", .noteBox = kTimerConsoleBox};
inline constexpr Field kTimerFpsField{
    .control = "TimerFps", .reader = Reader::Text,
    .note = "used with the console カスタム only: a decimal number above 0 and at most 1000, else the box \"{box}\"",
    .noteBox = engine::kTimerFrameRateBox};
inline constexpr Range kTimerMinLengthRange{0, engine::kTimerMaxMinLength,
                                            "最短フェーズは0から600000までの数を入力してください"};

// The fourth generation reads the shortest phase and lifts a shorter one by whole minutes.
inline constexpr Field kTimerMinLengthField{.control = "TimerMinLength", .reader = Reader::Int,
                                            .note = "ms; a phase shorter than this gets minutes added",
                                            .range = kTimerMinLengthRange};
inline constexpr std::array<Field, 3> kTimerSettingFields = {kTimerConsoleField, kTimerFpsField, kTimerMinLengthField};

// The third generation reads the shortest phase too, with its range, but its countdown has no
// minimum: the phases are what the pre-timer and the frames give.
inline constexpr Field kGen3MinLengthField{
    .control = kTimerMinLengthField.control, .reader = Reader::Int,
    .note = "ms; checked, but not used: the third generation's phases get no minimum and no minutes added",
    .range = kTimerMinLengthRange};
inline constexpr std::array<Field, 3> kGen3SettingFields = {kTimerConsoleField, kTimerFpsField, kGen3MinLengthField};

struct TimerSettings {
  engine::TimerRate rate;
  int64_t minLength;
};
TimerSettings ReadTimerSettings(Form& f);

// The hit field of a calibration: left blank, the box `missingBox` ends the tool; otherwise the
// field's integer in its range.
int64_t ReadHit(Form& f, const Field& field, std::string_view missingBox);

// Ends the tool with the box of a failed calculation; a new calibration outside its field's range
// gives `calibrationBox`.
void EndWithTimerBox(Form& f, engine::TimerError error, std::string_view calibrationBox = {});

// The phases to the memo (emptied first) and to the countdown, which counts them down from now on;
// a failed calculation ends the tool with its box.
void ShowPhases(Context& ctx, const engine::TimerResult<engine::TimerPhases>& r);
// A calibration: its new value into `field`, the hit field emptied, then the memo and the countdown;
// a failed one ends the tool with its box (`calibrationBox` for a new value out of range).
void ShowCalibration(Context& ctx, const engine::TimerResult<engine::TimerCalibration>& r,
                     std::string_view calibrationBox, const Field& field, const Field& hit);

}  // namespace app
