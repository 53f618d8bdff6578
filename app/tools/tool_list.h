// Every tool of the program, one line each, in the order the command line lists them. A tool's
// record and procedure are in app/tools/<name>.cpp; adding the line here registers it everywhere
// (the event table, the command line, --help, the manual page, the start-up fill).
#pragma once

#define RNGCALC_TOOLS(X)       \
  X(kIvsToPidTool)             \
  X(kSecretIdTool)             \
  X(kEncounterTool)            \
  X(kDateSeedTool)             \
  X(kNowSeedTool)              \
  X(kSeedDumpTool)             \
  X(kPidToIvsTool)             \
  X(kIvsToWordTool)            \
  X(kWordToIvsTool)            \
  X(kChainShinyTool)           \
  X(kCheckTool)                \
  X(kSeedFromIvsTool)          \
  X(kIvListTool)               \
  X(kShinySearchTool)          \
  X(kRestrictedSearchTool)     \
  X(kSeedTimesTool)            \
  X(kCalibrateTool)            \
  X(kTargetSearchTool)         \
  X(kTimer4Tool)               \
  X(kTimer4CalibrateTool)      \
  X(kTimer3Tool)               \
  X(kTimer3CalibrateTool)      \
  X(kCoinCheckTool)            \
  X(kCallCheckTool)            \
  X(kHitCheckTool)             \
  X(kChatotTool)               \
  X(kIdOfSeedTool)             \
  X(kIdSearchTool)             \
  X(kWildListTool)             \
  X(kWildSearchTool)           \
  X(kWildTableTool)            \
  X(kEggPidTool)               \
  X(kEggIvsTool)               \
  X(kEggSearchTool)            \
  X(kEggIvSearchTool)          \
  X(kGbaListTool)              \
  X(kGbaSearchTool)            \
  X(kRsSeedTool)               \
  X(kRsSeedTimesTool)          \
  X(kGbaIdsTool)               \
  X(kAimTool)
