/*
 * Describes the target-search tool, which looks through a year's start-up seeds for creatures that
 * pass the STEP-2 settings of the list tab.
 */
#include "app/cli/list_filter_reads.h"
#include "app/cli/tools.h"

namespace app {

namespace {
// Frame 0 counts, so a SearchFrameMax of 1000 means 1001 frames per seed. iv-list accepts item 25
// of ListSync, but here the type シンクロ有り needs one single nature, so that item brings a box.
constexpr ControlRead kOwnReads[] = {
    {"SearchYear", Reader::Int, 0, "the year of the start-up dates, 2000 to 2099"},
    {"SearchDelayMin", Reader::Int, 0, "the least delay; 0 <= least <= most <= 65535"},
    {"SearchDelayMax", Reader::Int, 0, "the most delay"},
    {"SearchFrameMax", Reader::Int, 0, "frames 0 to this after each seed are searched, 0 to 1000000"},
    {"ListOffsetA", Reader::Int, 0, "the calls from the start-up seed to the list's start; none when not above 0"},
    {"ListType", Reader::Text, 0, "one of the items; another text ends the run with \"処理失敗\" (SeedMemo)"},
    {"ListSync", Reader::Index, 0, "the synchronize nature, items 0 to 24 (type シンクロ有り; otherwise a box)"},
    {"ListOffsetB", Reader::Int, 0, "must not be negative (not used by the type 徘徊)"},
};
// Eight own reads and the 14 filter reads make 22, own fields first.
constexpr auto kReads = ThenListFilter(kOwnReads);
constexpr std::string_view kFiles[] = {"初期seed検索.csv (one row per start-up seed and frame whose list row passes)"};
}

// Row 1001 and later ones do not reach the memo.
const CliTool kTargetSearchTool{
    .name = "target-search",
    .control = "TargetSearchButton",
    .summary =
        "the start-up seeds of a year and delay range, and their frames, whose STEP-2 list row passes the filter",
    .reads = kReads,
    .output = "SeedMemo, emptied first: the first 1000 rows as in the file (start-up seed, hour, delay, then the "
              "list row of the frame), a line when there were more than 100000 rows, and the end line with the "
              "number of rows; \"処理失敗\" for an unknown type",
    .files = kFiles,
    .boxes = "a box when a number is outside its range, when the type シンクロ有り has no single synchronize "
             "nature, or when the file cannot be created or written",
};

}  // namespace app
