// The handlers of the events that are not a tool's button (app/events.cpp lists them).
#pragma once

#include <string>
#include <vector>

#include "app/context.h"

namespace app {

void Button3Click(Context& ctx);  // "全部": ticks the eight pattern boxes of IVs to PID, then runs it
void Button2Click(Context& ctx);  // ticks the eight pattern boxes of the shiny search group
void Button6Click(Context& ctx);  // the note on how long an open shiny search takes
void ClearCheckMemo(Context& ctx);
void CopyCheckMemo(Context& ctx);
void DoNothing(Context& ctx);
void WMDropFiles(Context& ctx, const std::vector<std::string>& paths);

}  // namespace app
