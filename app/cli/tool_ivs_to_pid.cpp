#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"NatureList", "AblityList", "GenderValue", "Check1",  "Check2",
                                       "Check3",     "Check4",     "Check5",      "Check6",  "Check7",
                                       "Check8",     "GIVHP",      "GIVAtk",      "GIVDef",  "GIVAgi",
                                       "GIVSAtk",    "GIVSDef"};
}

const CliTool kIvsToPidTool{"ivs-to-pid", "Vorlisk", "every PID that the patterns give with the six IVs", kReads};

}  // namespace app
