#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"GPID",    "GIVHP",   "GIVAtk",  "GIVDef", "GIVAgi",
                                       "GIVSAtk", "GIVSDef", "TIDEdit", "SIDEdit"};
}

// With FILE arguments the files are dropped on the window, in that order; without, the typed
// PID and IVs are checked.
const CliTool kCheckTool{"check", "checkIV",
                         "the pattern (or Chain Shiny origin) of pkm FILEs, or of the typed PID and IVs", kReads,
                         true};

}  // namespace app
