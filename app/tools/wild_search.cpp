// "初期seedを検索" on the "wild" tab: the start-up seeds of a year and delay range, and the frames
// after them, whose static or wild encounter passes the tab's filter.
#include "searches/wild_search.h"

#include "app/disk_folder.h"
#include "app/memo_sink.h"
#include "app/handlers/common.h"
#include "app/tools/startup_search_fields.h"
#include "app/tools/tools.h"
#include "app/tools/wild_tab.h"

namespace app {

namespace {

// The highest frame may be 0, unlike the list's row count, which starts at 1. The box repeats the
// limit as text, so it must follow kWildSearchFrameMax.
constexpr StartupSearchFields kSearchFields = MakeStartupSearchFields(
    {.year = "WildSearchYear",
     .delayMin = "WildSearchDelayMin",
     .delayMax = "WildSearchDelayMax",
     .frameMax = "WildSearchFrameMax",
     .frames = {0, engine::kWildSearchFrameMax, "フレームは0から1000000までの数を入力してください"}});
constexpr auto kFields = Fields(kSearchFields.All(), kWildTabFields);
// This condition ties two fields together, so no single field's range can express it: a least
// delay of 700 with a most of 600 fails although both lie within 0 to 65535.
constexpr std::array<ShownBox, 1> kDelayBoxes = {{
    {kStartupDelayBox, "{box} when the delays are not 0 <= least <= most <= 65535"},
}};
constexpr std::array<ShownBox, 2> kFileBoxes = {{
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
}};
// Joined takes two lists at a time, hence the nesting. The order follows the run: the delays are
// read first, then the tab, and the file is written last.
constexpr auto kBoxes = Joined(Joined(kDelayBoxes, kWildBoxes), kFileBoxes);
constexpr OutputFile kFiles[] = {
    {engine::kWildSearchFileName, "the header and one row per start-up seed and frame that passes the filter"}};

// The search range is read before the tab, so with bad values in both, the range's box is the one
// shown. Either ends the tool before the search starts.
void SearchWildSeeds(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kWildMemo);
  const StartupSearchInput search = ReadStartupSearch(f, kSearchFields);
  const WildTabInput in = ReadWildTab(f);
  engine::WildSearchSettings s{.seeds = search.seeds, .frameMax = search.frameMax, .wild = in.settings,
                               .filter = in.filter};

  DiskFolder folder;
  MemoSink memo(f, kWildMemo);
  FormProgress progress(f);
  // The search's result holds the writer's end one level deeper than the list's does, hence the
  // doubled member.
  ShowWriterEnd(f, kWildMemo, folder, engine::RunWildSearch(s, folder, memo, progress).end.end);
}

}  // namespace

const Tool kWildSearchTool{
    .name = "wild-search",
    .button = "WildSearchButton",
    .summary = "the start-up seeds of a year and delay range, and their frames, whose static or wild encounter "
               "passes the wild tab's filter",
    .run = SearchWildSeeds,
    .fields = kFields,
    .longRun = true,
    .output = "WildMemo, emptied first: the file's header, the first 1000 rows as in the file (start-up seed, hour, "
              "delay, then the frame's row), a line when there were more than 100000 rows, a line naming the "
              "file's number of rows when it holds more than the memo shows, and the end line with the number of "
              "rows; a line when the search was stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
