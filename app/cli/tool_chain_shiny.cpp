#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"GIVHP",   "GIVAtk",  "GIVDef",  "GIVAgi",
                                       "GIVSAtk", "GIVSDef", "TIDEdit", "SIDEdit"};
}

const CliTool kChainShinyTool{"chain-shiny", "z", "every Chain Shiny PID for the IVs and the ID pair", kReads};

}  // namespace app
