// The "pid" tab's PID-to-IVs, IV word, Chain Shiny and creature-check handlers, and the handler
// of files dropped on the window.
#pragma once

#include <string>
#include <vector>

#include "app/events.h"

namespace app {

// PID to IVs and the IV word conversion.
void Button9Click(Context& ctx);   // "性格値から個体値を逆算"
void Button15Click(Context& ctx);  // "→": IV fields to the word in Edit1
void Button1Click(Context& ctx);   // "←": the word in Edit1 to the IV fields

// Chain Shiny: every PID for the IV fields and the ID pair.
void ChainShinyReverse(Context& ctx);
void zClick(Context& ctx);

// The creature check: the typed PID and IVs, and dropped pkm files.
void CheckIvPid(Context& ctx);
void checkIVClick(Context& ctx);
void Button7Click(Context& ctx);  // empties CheckMemo
void Button4Click(Context& ctx);  // copies CheckMemo to the clipboard
void WMDropFiles(Context& ctx, const std::vector<std::string>& paths);

}  // namespace app
