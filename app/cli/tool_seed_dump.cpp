/*
 * Describes the seed-dump tool, which writes the frames after ListSeed to a file.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
constexpr ControlRead kReads[] = {
    {"ListSeed", Reader::Int64},
};
constexpr std::string_view kFiles[] = {"seed.txt"};
}

// The output member is left out; the frames go to seed.txt.
const CliTool kSeedDumpTool{
    .name = "seed-dump",
    .control = "Button10",
    .summary = "the 65,537 frames after ListSeed written to seed.txt",
    .reads = kReads,
    .files = kFiles,
    .boxes = "a box when seed.txt cannot be created or written",
};

}  // namespace app
