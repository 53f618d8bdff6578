// The "list" tab: the seed from a creature's IVs (STEP-1) and the IV lists after a seed (STEP-2).
#pragma once

#include "app/events.h"

namespace app {

void Button19Click(Context& ctx);  // "計算": seeds and PIDs from the IVs and nature
void Button16Click(Context& ctx);  // "リスト出力": the list files and the filter file

}  // namespace app
