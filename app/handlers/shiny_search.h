// The shiny PID search and the Restricted PID search of the "pid" tab, with the buttons of their group.
#pragma once

#include "app/events.h"

namespace app {

// Writes "out.csv": every shiny creature of the ID pair that passes the group's filters.
void ShinySearch(Context& ctx);
// Writes "Restricted.csv": every creature of the Restricted origin seeds that passes them.
void RestrictedSearch(Context& ctx);

void Button5Click(Context& ctx);  // ShinySearch
void Button2Click(Context& ctx);  // ticks the eight pattern boxes of the group
void Button6Click(Context& ctx);  // the note on how long an open search takes
void Button8Click(Context& ctx);  // RestrictedSearch

}  // namespace app
