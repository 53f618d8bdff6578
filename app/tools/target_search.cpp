// "初期seedを検索" on the "seed" tab: the start-up seeds of a year and delay range whose IV list
// (the list tab's STEP-2 type, synchronize, offsets and filter) shows a row that passes.
#include "searches/target_search.h"

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/list_tab.h"
#include "app/tools/seed_tab.h"
#include "app/tools/startup_search_fields.h"
#include "app/tools/tools.h"
#include "core/lang.h"

namespace app {

namespace {

// The upper frame limit also stands as a number in the box's text, so a change of
// engine::kTargetFrameMax has to reach that text too.
constexpr StartupSearchFields kSearchFields = MakeStartupSearchFields(
    {.year = "SearchYear",
     .delayMin = "SearchDelayMin",
     .delayMax = "SearchDelayMax",
     .frameMax = "SearchFrameMax",
     .frames = {0, engine::kTargetFrameMax, "フレームは0から1000000までの数を入力してください"}});
// These are references to the list tab's own fields, so the search reads the same controls and a
// change to a field there takes effect here too.
constexpr const Field& kCalls = kListCallsField;
constexpr const Field& kType = kListTypeField;
constexpr const Field& kSync = kListSyncField;
constexpr const Field& kOffset = kListOffsetField;
constexpr std::string_view kSyncBox = kListSyncBox;
constexpr auto kFields = Fields(Fields(kSearchFields.All(), kListStartFields), kListFilterFields);
constexpr ShownBox kBoxes[] = {
    {kStartupDelayBox, "a box when the delays are not 0 <= least <= most <= 65535, or when the file cannot be created or written"},
    {kCannotCreateOutput},
    {kWriteFailed},
};
constexpr OutputFile kFiles[] = {
    {engine::kTargetFileName, "one row per start-up seed and frame whose list row passes"}};

// The memo is emptied before the first read, so a box for a bad value leaves it empty. The filter
// is read last: when an earlier value ends the tool, the filter in ctx.state stays as it was.
void SearchTargets(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::TargetSettings s;
  const StartupSearchInput search = ReadStartupSearch(f, kSearchFields);
  s.year = search.seeds.year;
  s.delayMin = search.seeds.delayMin;
  s.delayMax = search.seeds.delayMax;
  s.frameMax = search.frameMax;
  s.advance = ReadField(f, kCalls);
  // An unknown type gives a memo line and a plain return, not a box, and no file is begun.
  const std::optional<engine::ListKind> type = engine::ListKindOf(ReadTextField(f, kType));
  if (!type) {
    f.MemoAppend(kSeedMemo, rng::Tr(kUnknownType));
    return;
  }
  s.kind = *type;
  const int32_t sync = ReadIndex(f, kSync);
  // The index matters for the Sync kind alone. With that kind, -1 or 25 ends the tool with the
  // box; with another kind the run goes on and the next line stores 0. The range test there also
  // keeps a negative index out of the unsigned cast, where -1 would become 4294967295.
  if (s.kind == engine::ListKind::Sync && (sync < 0 || sync > 24)) EndWithBox(f, kSyncBox);
  s.syncNature = sync >= 0 && sync <= 24 ? static_cast<uint32_t>(sync) : 0;
  s.offset = ReadField(f, kOffset);
  ReadListFilter(f, ctx.state.ShinyFilter);
  s.filter = ctx.state.ShinyFilter;

  // The lambda holds s by reference, so it has to run before this function returns. Of the
  // search's result, the end alone is passed on.
  RunIntoCurrentFolder(f, kSeedMemo, [&](DiskFolder& folder, MemoSink& memo, FormProgress& progress) {
    return engine::RunTargetSearch(s, folder, memo, progress).end;
  });
}

}  // namespace

const Tool kTargetSearchTool{
    .name = "target-search",
    .button = "TargetSearchButton",
    .summary =
        "the start-up seeds of a year and delay range, and their frames, whose STEP-2 list row passes the filter",
    .run = SearchTargets,
    .fields = kFields,
    .longRun = true,
    .output = "SeedMemo, emptied first: the first 1000 rows as in the file (start-up seed, hour, delay, then the list row of the frame), a line when there were more than 100000 rows, a line naming the file's number of rows when it holds more than the memo shows, and the end line with the number of rows; \"処理失敗\" for an unknown type",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
