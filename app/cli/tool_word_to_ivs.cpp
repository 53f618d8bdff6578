#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"Edit1"};
}

const CliTool kWordToIvsTool{"word-to-ivs", "Button1", "the IV word of Edit1 unpacked into the six IV fields",
                             kReads};

}  // namespace app
