#include "app/cli/tools.h"

namespace app {

namespace {
constexpr std::string_view kReads[] = {"ListShinyTID", "ListShinyPID"};
}

const CliTool kSecretIdTool{"secret-id", "ListGetSID", "the secret IDs that make a PID shiny for a trainer ID",
                            kReads};

}  // namespace app
