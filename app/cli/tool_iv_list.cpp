/*
 * Describes the iv-list tool, whose reads are its own fields followed by the shared STEP-2 filter
 * group.
 */
#include "app/cli/list_filter_reads.h"
#include "app/cli/tools.h"

namespace app {

namespace {
// A ListCount of 10000000 still stands as typed, while 10000001 becomes 1000000.
constexpr ControlRead kOwnReads[] = {
    {"ListCount", Reader::Int, 0, "above 10000000 it is set to 1000000"},
    {"ListSeed", Reader::Int64},
    {"ListSync", Reader::Index, 0, "items 0 to 24 one nature's list, item 25 all 25 lists"},
    {"ListOffsetA", Reader::Int, 0, "the calls from the IVs to the battle; the list starts that many calls on"},
    {"ListType", Reader::Text, 0, "one of the items; another text ends the run with \"処理失敗\""},
    {"ListOffsetB", Reader::Int, 0, "must not be negative"},
};
// Six own reads and the 14 of the filter group make 20, joined at compile time in reading order.
constexpr auto kReads = ThenListFilter(kOwnReads);
// ListCount is both read and written, since a count above the limit is replaced; ListEncountSeed
// is a field the encounter tool reads.
constexpr std::string_view kWrites[] = {"ListCount", "ListEncountSeed"};
constexpr std::string_view kFiles[] = {
    "シンクロ有り(NN - NATURE) Normal-DP + OFFSET.txt (type シンクロ有り, one per nature)",
    "シンクロ無し Normal-DP +OFFSET.txt (type シンクロ無し)",
    "徘徊 Normal-DP +OFFSET.txt (type 徘徊)",
    "フィルタ.txt (the rows that pass the filter)",
    "補正無しリスト Normal-DP.txt (the list without the synchronize and offset corrections)",
};
}

const CliTool kIvListTool{
    .name = "iv-list",
    .control = "Button16",
    .summary = "the IV list files after a seed and their filtered extract, in the current folder",
    .reads = kReads,
    .output = "first the seed before ListSeed (CheckMemo); then ListMemo, emptied first: only notes "
              "(a count set down, an offset refused, a file that cannot be created or written, a stop); "
              "\"処理失敗\" (CheckMemo) for an unknown type",
    .writes = kWrites,
    .files = kFiles,
};

}  // namespace app
