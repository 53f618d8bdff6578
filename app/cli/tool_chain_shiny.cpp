/*
 * Describes the chain-shiny tool, which runs the control z on six IVs and an ID pair.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// An ID field that holds no integer counts as 1, so a blank pair is 1 and 1.
constexpr ControlRead kReads[] = {
    {"GIVHP", Reader::Int},        {"GIVAtk", Reader::Int},       {"GIVDef", Reader::Int},
    {"GIVAgi", Reader::Int},       {"GIVSAtk", Reader::Int},      {"GIVSDef", Reader::Int},
    {"TIDEdit", Reader::IntDef, 1}, {"SIDEdit", Reader::IntDef, 1},
};
}

const CliTool kChainShinyTool{
    .name = "chain-shiny",
    .control = "z",
    .summary = "every Chain Shiny PID for the IVs and the ID pair",
    .reads = kReads,
    .output = "CheckMemo, emptied first: the Chain Shiny PIDs that the IVs and the ID pair give",
};

}  // namespace app
