#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"};
}

const CliTool kIvsToWordTool{"ivs-to-word", "Button15", "the six IV fields packed into the IV word of Edit1",
                             kReads};

}  // namespace app
