/*
 * Describes the secret-id tool, which runs ListGetSID on a trainer ID and a PID.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// For trainer ID 0 and PID 0 the shiny secret IDs are 0 to 7.
constexpr ControlRead kReads[] = {
    {"ListShinyTID", Reader::Int},
    {"ListShinyPID", Reader::Int64},
};
constexpr std::string_view kWrites[] = {"ListSID"};
}

const CliTool kSecretIdTool{
    .name = "secret-id",
    .control = "ListGetSID",
    .summary = "the secret IDs that make a PID shiny for a trainer ID",
    .reads = kReads,
    .output = "ListMemo: one line with the range of secret IDs that make the PID shiny",
    .writes = kWrites,
};

}  // namespace app
