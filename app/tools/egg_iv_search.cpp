// "個体値の初期seedを検索" on the "egg" tab: the start-up seeds of a year and delay range whose
// picked-up egg passes the IV filter at a frame of the range.
#include "app/tools/egg_tab.h"
#include "app/tools/tools.h"

namespace app {

namespace {

// The search's year, delays and last frame come before the pickup's fields, matching the order in
// which SearchPickedUpEggs reads them.
constexpr auto kFields = Fields(kEggSearchFields.All(), kPickupFields);
constexpr ShownBox kBoxes[] = {
    {kStartupDelayBox, "{box} when the delays are not so"},
    {kFilterIvBox, "{box} also when a least is above its most"},
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
};
constexpr OutputFile kFiles[] = {
    {engine::kEggIvSearchFileName, "one row per start-up seed and frame whose picked-up egg passes"}};

// Fills one settings object in two steps, the seeds and frames first and the egg's side second,
// then hands it to the search. Both steps finish before the run into the folder begins, so a
// refused field ends things before the search starts.
void SearchPickedUpEggs(Context& ctx) {
  Form& f = ctx.form;
  auto s = StartEggSearch<engine::EggIvSearchSettings>(f);
  // The query is copied over member by member because the engine's settings keep game, parents and
  // filter beside the seeds instead of taking a PickupQuery.
  const PickupQuery q = ReadPickup(f);
  s.game = q.game;
  s.a = q.a;
  s.b = q.b;
  s.filter = q.filter;
  // Only the result's end is passed on to RunIntoCurrentFolder; the rest of what the search
  // returns is dropped here.
  RunIntoCurrentFolder(f, kEggMemo, [&](DiskFolder& folder, MemoSink& memo, FormProgress& progress) {
    return engine::RunEggIvSearch(s, folder, memo, progress).end;
  });
}

}  // namespace

const Tool kEggIvSearchTool{
    .name = "egg-iv-search",
    .button = "EggIvSearchButton",
    .summary = "the start-up seeds of a year and delay range, and their frames, whose picked-up egg passes the IV filter",
    .run = SearchPickedUpEggs,
    .fields = kFields,
    .longRun = true,
    .output = "EggMemo, emptied first: the first 1000 rows as in the file (start-up seed, hour, delay, then the picked-up egg's row) as they are found, a line when there were more than 100000 rows, a line naming the file's number of rows when it holds more than the memo shows, and the end line with the number of rows; 処理を中断しました。 when stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
