#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"ListSeed"};
}

const CliTool kSeedDumpTool{"seed-dump", "Button10", "the 65,537 frames after ListSeed written to seed.txt", kReads};

}  // namespace app
