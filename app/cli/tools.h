// The command-line tools, one file each.
#pragma once

#include "app/cli/cli.h"

namespace app {

extern const CliTool kIvsToPidTool;
extern const CliTool kShinySearchTool;
extern const CliTool kRestrictedSearchTool;

}  // namespace app
