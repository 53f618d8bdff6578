#include "app/cli/tools.h"

namespace app {

namespace {
constexpr ControlRead kReads[] = {
    {"GPID", Reader::Int64},
    {"GIVHP", Reader::Int},
    {"GIVAtk", Reader::Int},
    {"GIVDef", Reader::Int},
    {"GIVAgi", Reader::Int},
    {"GIVSAtk", Reader::Int},
    {"GIVSDef", Reader::Int},
    {"TIDEdit", Reader::IntDef, 1, "read only when no pattern explains the creature"},
    {"SIDEdit", Reader::IntDef, 1, "read only when no pattern explains the creature"},
};
}

// With FILE arguments the files are dropped on the window, in that order, and no field is
// read; without, the typed PID and IVs are checked.
const CliTool kCheckTool{
    .name = "check",
    .control = "checkIV",
    .summary = "the pattern (or Chain Shiny origin) of pkm FILEs, or of the typed PID and IVs",
    .reads = kReads,
    .takesFiles = true,
    .output = "CheckMemo (kept, lines added): the patterns that explain the creature or its Chain Shiny origin; "
              "with FILEs, for each file its path and then its result, or a line saying it cannot be opened",
};

}  // namespace app
