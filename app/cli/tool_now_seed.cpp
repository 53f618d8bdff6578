#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"r4value"};
}

const CliTool kNowSeedTool{"now-seed", "Button12", "the date fields set to now, then their seed into ListSeed", kReads};

}  // namespace app
