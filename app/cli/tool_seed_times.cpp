/*
 * Describes the seed-times tool, which lists when a seed can occur in one year.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// The year bounds are inclusive: 2000 and 2099 are accepted, 1999 and 2100 bring the box.
constexpr ControlRead kReads[] = {
    {"TimeSeed", Reader::Int64},
    {"TimeYear", Reader::Int, 0, "2000 to 2099"},
};
}

const CliTool kSeedTimesTool{
    .name = "seed-times",
    .control = "SeedTimesButton",
    .summary = "the hour, the delay and every date and time of a year that give a seed",
    .reads = kReads,
    .output = "SeedMemo: the seed; the hour and delay that make it in the year, one line per date and time of the "
              "year (ascending) that gives it, and their number; or a line saying no date of the year gives it",
    .boxes = "a box when the year is outside 2000 to 2099",
};

}  // namespace app
