// The third generation's fields of the "timer" tab, shared by "計算" and "補正".
#pragma once

#include <array>

#include "app/tools/timer_tab.h"

namespace app {

inline constexpr Field kTimerPreTimerField{
    .control = "TimerPreTimer", .reader = Reader::Int, .note = "ms before the frame count",
    .range = {-engine::kTimerMaxOffset, engine::kTimerMaxOffset, "プレタイマーは-600000から600000までの数を入力してください"}};
inline constexpr Field kTimerTargetFrameField{
    .control = "TimerTargetFrame", .reader = Reader::Int, .note = "the frame aimed at",
    .range = {0, engine::kTimerMaxFrames, "目標のフレームは0から1000000までの数を入力してください"}};
inline constexpr Field kTimerCalibrationField{
    .control = "TimerCalibration", .reader = Reader::Int, .note = "ms added to the frames",
    .range = {-engine::kTimerMaxOffset, engine::kTimerMaxOffset, "キャリブ(ms)は-600000から600000までの数を入力してください"}};
inline constexpr std::array<Field, 3> kGen3Fields = {kTimerPreTimerField, kTimerTargetFrameField,
                                                     kTimerCalibrationField};

// The settings, then the three fields, in that order.
engine::Gen3Timer ReadGen3(Form& f);

}  // namespace app
