// The handlers of the events that are not a tool's button (app/events.cpp lists them).
#pragma once

#include <string>
#include <vector>

#include <string_view>

#include "app/context.h"

namespace app {

inline constexpr std::string_view kNoPhasesYet = "先に「計算」を押してください";

void TickIvsToPidPatterns(Context& ctx);  // "全部": ticks the eight pattern boxes of IVs to PID, then runs it
void TickShinyPatterns(Context& ctx);  // ticks the eight pattern boxes of the shiny search group
void ShowShinyCaution(Context& ctx);  // the note on how long an open shiny search takes
void ClearCheckMemo(Context& ctx);
void CopyCheckMemo(Context& ctx);
void DoNothing(Context& ctx);
void TimerStartClick(Context& ctx);  // the countdown: starts or stops it
void WMDropFiles(Context& ctx, const std::vector<std::string>& paths);

}  // namespace app
