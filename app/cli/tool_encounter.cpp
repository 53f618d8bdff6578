#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"ListEncountTarget", "ListEncountSeed",  "ListEncountValue1",
                                       "ListEncountValue2", "ListEncountType", "ListEncounttemoti"};
}

const CliTool kEncounterTool{"encounter", "Button14", "how many encounter checks move the RNG to a target position",
                             kReads};

}  // namespace app
