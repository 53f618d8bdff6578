/*
 * Describes the seed-from-ivs tool, STEP-1 of the list tab.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// ListIVNature is read by index, which equals the nature's index because its list has no leading
// entry for "any".
constexpr ControlRead kReads[] = {
    {"ListHP", Reader::Int},   {"ListAtk", Reader::Int},  {"ListDef", Reader::Int},     {"ListAgi", Reader::Int},
    {"ListSAtk", Reader::Int}, {"ListSDef", Reader::Int}, {"ListIVNature", Reader::Index},
};
// iv-list reads ListSeed, and secret-id reads ListShinyPID.
constexpr std::string_view kWrites[] = {"ListSeed", "ListShinyPID"};
}

const CliTool kSeedFromIvsTool{
    .name = "seed-from-ivs",
    .control = "Button19",
    .summary = "the seeds the game can be at after a creature with these IVs and nature",
    .reads = kReads,
    .output = "ListMemo (kept, lines added): a header, one line per seed found, and an end line",
    .writes = kWrites,
};

}  // namespace app
