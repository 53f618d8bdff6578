// The controls of the "timer" tab: the countdown's settings for both generations and the countdown
// itself; in creation order, as the control table (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "timing/timer.h"

namespace app::rows {

inline constexpr std::array<std::string_view, 4> kTimerConsoles = engine::kTimerConsoleNames;

inline constexpr ControlSpec kTimerTabRows[] = {
    // What both generations share: the console's frame rate, the shortest phase, the beeps.
    Group("GroupTimerSettings", "timer", 19, 12, 939, 56, "設定"),
    Label("Label_TimerConsole", "GroupTimerSettings", 12, 27, 30, "機種"),
    Combo("TimerConsole", "GroupTimerSettings", 46, 24, 130, "DS・DSi・3DS", kTimerConsoles),
    Label("Label_TimerFps", "GroupTimerSettings", 190, 27, 80, "フレームレート"),
    Edit("TimerFps", "GroupTimerSettings", 274, 24, 66, "59.8261"),
    Label("Label_TimerMinLength", "GroupTimerSettings", 350, 27, 96, "最短フェーズ(ms)"),
    Edit("TimerMinLength", "GroupTimerSettings", 450, 24, 60, "14000"),
    Label("Label_TimerBeeps", "GroupTimerSettings", 526, 27, 48, "ビープ数"),
    Edit("TimerBeeps", "GroupTimerSettings", 578, 24, 36, "6"),
    Label("Label_TimerBeepInterval", "GroupTimerSettings", 628, 27, 66, "間隔(ms)"),
    Edit("TimerBeepInterval", "GroupTimerSettings", 698, 24, 50, "500"),
    Check("TimerSound", "GroupTimerSettings", 766, 26, 120, "音を鳴らす", true),

    // The fourth generation: the start-up seed's second and delay.
    Group("GroupTimer4", "timer", 19, 74, 464, 110, "第4世代（遅延）"),
    Label("Label_TimerCalDelay", "GroupTimer4", 12, 20, 80, "キャリブ遅延"),
    Label("Label_TimerCalSecond", "GroupTimer4", 100, 20, 80, "キャリブ秒"),
    Label("Label_TimerTargetDelay", "GroupTimer4", 188, 20, 80, "目標の遅延"),
    Label("Label_TimerTargetSecond", "GroupTimer4", 276, 20, 80, "目標の秒"),
    Edit("TimerCalDelay", "GroupTimer4", 12, 36, 80, "500"),
    Edit("TimerCalSecond", "GroupTimer4", 100, 36, 80, "14"),
    Edit("TimerTargetDelay", "GroupTimer4", 188, 36, 80, "600"),
    Edit("TimerTargetSecond", "GroupTimer4", 276, 36, 80, "50"),
    Button("Timer4Button", "GroupTimer4", 370, 34, 80, "計算"),
    Label("Label_TimerDelayHit", "GroupTimer4", 12, 75, 80, "当たった遅延"),
    Edit("TimerDelayHit", "GroupTimer4", 100, 72, 80, ""),
    Button("Timer4CalibrateButton", "GroupTimer4", 188, 70, 80, "補正"),

    // The third generation: a pre-timer, then the target frame.
    Group("GroupTimer3", "timer", 494, 74, 464, 110, "第3世代（フレーム）"),
    Label("Label_TimerPreTimer", "GroupTimer3", 12, 20, 80, "プレタイマー"),
    Label("Label_TimerTargetFrame", "GroupTimer3", 100, 20, 80, "目標のフレーム"),
    Label("Label_TimerCalibration", "GroupTimer3", 188, 20, 80, "キャリブ(ms)"),
    Edit("TimerPreTimer", "GroupTimer3", 12, 36, 80, "5000"),
    Edit("TimerTargetFrame", "GroupTimer3", 100, 36, 80, "1000"),
    Edit("TimerCalibration", "GroupTimer3", 188, 36, 80, "0"),
    Button("Timer3Button", "GroupTimer3", 370, 34, 80, "計算"),
    Label("Label_TimerFrameHit", "GroupTimer3", 12, 75, 96, "当たったフレーム"),
    Edit("TimerFrameHit", "GroupTimer3", 112, 72, 80, ""),
    Button("Timer3CalibrateButton", "GroupTimer3", 200, 70, 80, "補正"),

    // The countdown of the phases last computed: the time left in the phase, which phase of how
    // many and the phases to come; the display texts come from the front end's clock.
    Group("GroupCountdown", "timer", 19, 190, 939, 130, "カウントダウン"),
    Display("TimerDisplay", "GroupCountdown", 12, 20, 300, 64, "0.000"),
    Label("TimerPhase", "GroupCountdown", 330, 30, 300, "フェーズ - / -"),
    Label("TimerUpcoming", "GroupCountdown", 330, 56, 590, ""),
    Button("TimerStart", "GroupCountdown", 12, 92, 120, "スタート"),
    Label("TimerAudioNote", "GroupCountdown", 150, 98, 600, ""),

    Memo("TimerMemo", "timer", 19, 326, 939, 386, ""),
};

}  // namespace app::rows
