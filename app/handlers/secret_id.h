// The secret ID from a shiny PID ("list" tab).
#pragma once

#include "app/events.h"

namespace app {

void ListGetSIDClick(Context& ctx);

}  // namespace app
