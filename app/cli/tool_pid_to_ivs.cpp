#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"GPID"};
}

const CliTool kPidToIvsTool{"pid-to-ivs", "Button9", "every IV set that the patterns give with the PID", kReads};

}  // namespace app
