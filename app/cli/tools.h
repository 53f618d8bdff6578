// The command-line tools, one file each.
#pragma once

#include "app/cli/cli.h"

namespace app {

// The extern matters: a const at namespace scope has internal linkage by default, so each tool's
// source includes this header before its definition, which gives the object external linkage and
// lets other sources link to it.
extern const CliTool kIvsToPidTool;
extern const CliTool kSecretIdTool;
extern const CliTool kEncounterTool;
extern const CliTool kDateSeedTool;
extern const CliTool kNowSeedTool;
extern const CliTool kSeedDumpTool;
extern const CliTool kPidToIvsTool;
extern const CliTool kIvsToWordTool;
extern const CliTool kWordToIvsTool;
extern const CliTool kChainShinyTool;
extern const CliTool kCheckTool;
extern const CliTool kSeedFromIvsTool;
extern const CliTool kIvListTool;
extern const CliTool kShinySearchTool;
extern const CliTool kRestrictedSearchTool;
extern const CliTool kSeedTimesTool;
extern const CliTool kCalibrateTool;
extern const CliTool kTargetSearchTool;

}  // namespace app
