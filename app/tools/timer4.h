// The fourth generation's fields of the "timer" tab, shared by "計算" and "補正".
#pragma once

#include <array>

#include "app/tools/timer_tab.h"

namespace app {

inline constexpr Field kTimerCalDelayField{.control = "TimerCalDelay", .reader = Reader::Int, .note = "the calibrated delay, frames",
    .range = {0, engine::kTimerMaxFrames, "キャリブ遅延は0から1000000までの数を入力してください"}};
inline constexpr Field kTimerCalSecondField{.control = "TimerCalSecond", .reader = Reader::Int, .note = "the calibrated second",
    .range = {0, engine::kTimerMaxSecond, "キャリブ秒は0から59までの数を入力してください"}};
inline constexpr Field kTimerTargetDelayField{.control = "TimerTargetDelay", .reader = Reader::Int, .note = "the delay aimed at, frames",
    .range = {0, engine::kTimerMaxFrames, "目標の遅延は0から1000000までの数を入力してください"}};
inline constexpr Field kTimerTargetSecondField{.control = "TimerTargetSecond", .reader = Reader::Int, .note = "the second aimed at",
    .range = {0, engine::kTimerMaxSecond, "目標の秒は0から59までの数を入力してください"}};
inline constexpr std::array<Field, 4> kGen4Fields = {kTimerCalDelayField, kTimerCalSecondField, kTimerTargetDelayField,
                                                     kTimerTargetSecondField};

// The settings, then the four fields, in that order.
engine::Gen4Timer ReadGen4(Form& f);

}  // namespace app
