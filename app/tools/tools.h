// The records of every tool (app/tools/tool_list.h), declared for the code that names one.
#pragma once

#include "app/tool.h"
#include "app/tools/tool_list.h"

namespace app {

#define RNGCALC_DECLARE_TOOL(record) extern const Tool record;
RNGCALC_TOOLS(RNGCALC_DECLARE_TOOL)
#undef RNGCALC_DECLARE_TOOL

}  // namespace app
