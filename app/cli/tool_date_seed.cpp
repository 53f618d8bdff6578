/*
 * Describes the date-seed tool, which turns the typed date, time and delay into a seed.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// Fields that hold no integer fall back to 2000-01-01 00:00:00 with delay 0.
constexpr ControlRead kReads[] = {
    {"r4value", Reader::IntDef, 0, "the delay"},
    {"Edityy", Reader::IntDef, 2000},
    {"Editmm", Reader::IntDef, 1},
    {"Editdd", Reader::IntDef, 1},
    {"Edithh", Reader::IntDef, 0},
    {"Editnn", Reader::IntDef, 0},
    {"Editss", Reader::IntDef, 0},
};
constexpr std::string_view kWrites[] = {"ListSeed"};
}

const CliTool kDateSeedTool{
    .name = "date-seed",
    .control = "Button11",
    .summary = "the seed of a date, a time and a delay, into ListSeed",
    .reads = kReads,
    .writes = kWrites,
};

}  // namespace app
