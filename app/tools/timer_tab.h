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

inline constexpr Range kTimerFrames{0, engine::kTimerMaxFrames, engine::kTimerOutOfRangeBox};
inline constexpr Range kTimerSeconds{0, engine::kTimerMaxSecond, engine::kTimerOutOfRangeBox};
inline constexpr Range kTimerOffsets{-engine::kTimerMaxOffset, engine::kTimerMaxOffset, engine::kTimerOutOfRangeBox};

// The console, its frame rate when it is カスタム, and the shortest phase.
inline constexpr std::array<Field, 3> kTimerSettingFields = {{
    {.control = "TimerConsole", .reader = Reader::Text,
     .note = "one of the items; another text gives the box \"タイマーの値が範囲外です\""},
    {.control = "TimerFps", .reader = Reader::Text,
     .note = "used with the console カスタム only: a decimal number above 0 and at most 1000, else the box "
             "\"フレームレートは0より大きく1000以下の数を入力してください\""},
    {.control = "TimerMinLength", .reader = Reader::Int, .note = "ms; a phase shorter than this gets minutes added",
     .range = {0, engine::kTimerMaxMinLength, engine::kTimerOutOfRangeBox}},
}};

struct TimerSettings {
  engine::TimerConsole console;
  std::optional<double> customFps;
  int64_t minLength;
};
TimerSettings ReadTimerSettings(Form& f);

// The hit field of a calibration: its integer, or nothing when it holds none.
std::optional<int64_t> ReadHit(Form& f, const Field& field);

// Ends the tool with the box of a failed calculation.
void EndWithTimerBox(Form& f, engine::TimerError error);

// The phases to the memo (emptied first) and to the countdown, which counts them down from now on.
void ShowPhases(Context& ctx, const engine::TimerPhases& phases);
// A calibration: its new value into `field`, the hit field emptied, then the memo and the countdown.
void ShowCalibration(Context& ctx, const engine::TimerCalibration& c, const Field& field, const Field& hit);

}  // namespace app
