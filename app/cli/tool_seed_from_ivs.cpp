#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"ListHP",   "ListAtk",  "ListDef",     "ListAgi",
                                       "ListSAtk", "ListSDef", "ListIVNature"};
}

const CliTool kSeedFromIvsTool{"seed-from-ivs", "Button19",
                               "the seeds the game can be at after a creature with these IVs and nature", kReads};

}  // namespace app
