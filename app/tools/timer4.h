// The fourth generation's fields of the "timer" tab, shared by "計算" and "補正".
#pragma once

#include <array>

#include "app/tools/timer_tab.h"

namespace app {

inline constexpr std::array<Field, 4> kGen4Fields = {{
    {.control = "TimerCalDelay", .reader = Reader::Int, .note = "the calibrated delay, frames", .range = kTimerFrames},
    {.control = "TimerCalSecond", .reader = Reader::Int, .note = "the calibrated second", .range = kTimerSeconds},
    {.control = "TimerTargetDelay", .reader = Reader::Int, .note = "the delay aimed at, frames", .range = kTimerFrames},
    {.control = "TimerTargetSecond", .reader = Reader::Int, .note = "the second aimed at", .range = kTimerSeconds},
}};

// The settings, then the four fields, in that order.
engine::Gen4Timer ReadGen4(Form& f);

}  // namespace app
