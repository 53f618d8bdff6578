#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"r4value", "Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};
}

const CliTool kDateSeedTool{"date-seed", "Button11", "the seed of a date, a time and a delay, into ListSeed", kReads};

}  // namespace app
