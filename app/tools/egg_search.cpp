// "タマゴの初期seedを検索" on the "egg" tab: the start-up seeds of a year and delay range whose held
// egg passes the held egg's filter at an advance of the range.
#include "app/tools/egg_tab.h"
#include "app/tools/tools.h"

namespace app {

namespace {

constexpr auto kFields = Fields(kEggSearchFields.All(), kHeldEggFields);
constexpr ShownBox kBoxes[] = {
    {kStartupDelayBox, "{box} when the delays are not so"},
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
};
constexpr OutputFile kFiles[] = {
    {engine::kEggSearchFileName, "one row per start-up seed and held advance whose egg passes"}};

void SearchHeldEggs(Context& ctx) {
  Form& f = ctx.form;
  auto s = StartEggSearch<engine::EggSearchSettings>(f);
  const HeldEggQuery q = ReadHeldEgg(f);
  s.held = q.held;
  s.filter = q.filter;
  RunIntoCurrentFolder(f, kEggMemo, [&](DiskFolder& folder, MemoSink& memo, FormProgress& progress) {
    return engine::RunEggSearch(s, folder, memo, progress).end;
  });
}

}  // namespace

const Tool kEggSearchTool{
    .name = "egg-search",
    .button = "EggSearchButton",
    .summary = "the start-up seeds of a year and delay range, and their held advances, whose held egg passes the filter",
    .run = SearchHeldEggs,
    .fields = kFields,
    .longRun = true,
    .output = "EggMemo, emptied first: the first 1000 rows as in the file (start-up seed, hour, delay, then the held egg's row) as they are found, a line when there were more than 100000 rows, a line naming the file's number of rows when it holds more than the memo shows, and the end line with the number of rows; 処理を中断しました。 when stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
