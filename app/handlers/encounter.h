// Encounter-check planning ("list" tab).
#pragma once

#include "app/events.h"

namespace app {

void Button14Click(Context& ctx);

}  // namespace app
