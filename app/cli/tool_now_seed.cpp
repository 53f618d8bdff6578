#include "app/cli/tools.h"

namespace app {

namespace {
// The six date fields are read as well, after the tool has set them to now.
constexpr ControlRead kReads[] = {
    {"r4value", Reader::IntDef, 0, "the delay"},
};
constexpr std::string_view kWrites[] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "ListSeed"};
}

const CliTool kNowSeedTool{
    .name = "now-seed",
    .control = "Button12",
    .summary = "the date fields set to now, then their seed into ListSeed",
    .reads = kReads,
    .writes = kWrites,
};

}  // namespace app
