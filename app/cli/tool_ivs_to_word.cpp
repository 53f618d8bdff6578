/*
 * Describes the ivs-to-word tool, the reverse of word-to-ivs.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// Read in packing order, five bits each, so six times 31 gives 0x3FFFFFFF.
constexpr ControlRead kReads[] = {
    {"GIVHP", Reader::Int}, {"GIVAtk", Reader::Int},  {"GIVDef", Reader::Int},
    {"GIVAgi", Reader::Int}, {"GIVSAtk", Reader::Int}, {"GIVSDef", Reader::Int},
};
constexpr std::string_view kWrites[] = {"Edit1"};
}

const CliTool kIvsToWordTool{
    .name = "ivs-to-word",
    .control = "Button15",
    .summary = "the six IV fields packed into the IV word of Edit1",
    .reads = kReads,
    .writes = kWrites,
};

}  // namespace app
