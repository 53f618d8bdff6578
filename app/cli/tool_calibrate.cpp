/*
 * Tells the command line how the calibrate tool maps onto CalibrateButton: which fields it reads,
 * what it prints and when it raises a box.
 */
#include "app/cli/tools.h"

namespace app {

namespace {
// Both ranges count steps to each side of the aim, so 1 second and 10 delays give at most 3 x 21 =
// 63 lines.
constexpr ControlRead kReads[] = {
    {"CalYear", Reader::Int, 0, "the aimed date and time: a real one of a year 2000 to 2099"},
    {"CalMonth", Reader::Int},
    {"CalDay", Reader::Int},
    {"CalHour", Reader::Int},
    {"CalMinute", Reader::Int},
    {"CalSecond", Reader::Int},
    {"CalDelay", Reader::Int, 0, "the aimed delay, 0 to 65535"},
    {"CalSecondRange", Reader::Int, 0, "the seconds tried on either side, 0 to 60"},
    {"CalDelayRange", Reader::Int, 0, "the delays tried on either side, 0 to 1000"},
    {"CalFoundSeed", Reader::Int64, 0, "the seed found after the encounter; read only when not empty (empty: no search)"},
    {"CalFrameMax", Reader::Int, 0, "the most calls from a tried seed to the found one, at least 0"},
};
}

// The designators must keep the member order of CliTool, or the initialiser does not compile;
// members left out, here writes and files, keep their defaults.
const CliTool kCalibrateTool{
    .name = "calibrate",
    .control = "CalibrateButton",
    .summary = "the seeds of the dates, times and delays around an aim, marked where they lead to a found seed",
    .reads = kReads,
    .output = "SeedMemo: one line per second and delay offset (date and time, delay, offsets, seed), ending with "
              "the number of calls when it leads to the found seed; then, with a found seed, the number of marked "
              "lines or a line saying none leads to it",
    .boxes = "a box when the date and time is not real or a number is outside its range",
};

}  // namespace app
