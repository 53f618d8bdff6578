/*
 * Describes the pid-to-ivs tool, which works back from a PID to IV sets through Button9.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// The check tool reads the same field with Int64, not Decimal.
constexpr ControlRead kReads[] = {
    {"GPID", Reader::Decimal},
};
}

const CliTool kPidToIvsTool{
    .name = "pid-to-ivs",
    .control = "Button9",
    .summary = "every IV set that the patterns give with the PID",
    .reads = kReads,
    .output = "CheckMemo, emptied first: the PID's IV sets, pattern by pattern",
};

}  // namespace app
