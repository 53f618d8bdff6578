// "リスト出力" on the "gba" tab: every frame after a seed to GBAリスト.csv, the frames that pass the
// filter to the memo.
#include "app/tools/folder_run.h"
#include "app/tools/gba_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "creatures/frame_list.h"

namespace app {

namespace {

constexpr std::string_view kFileName = "GBAリスト.csv";
// The box text of kCount spells this limit out, so the two must change together.
constexpr int32_t kCountMax = 1000000;
constexpr Field kSeed{.control = "GbaSeed", .reader = Reader::Hex, .note = "frame 0's state"};
constexpr Field kCount{.control = "GbaCount", .reader = Reader::Int, .note = "frames 0 to this less one are written",
                       .range = {1, kCountMax, "行数は1から1000000までの数を入力してください"}};
// Seed and count stand before the tab's fields because WriteGbaList reads them first. With several
// bad inputs, this order decides which box is shown.
constexpr auto kFields = Fields(std::array{kSeed, kCount}, kGbaTabFields);
constexpr ShownBox kBoxes[] = {
    {kGbaLevelBox, "{box} and {box} when a least is above its most"},
    {kFilterIvBox},
    {kFilterSlotsBoxFormat, "{box} (%d the kind's last slot) for a slot beyond it"},
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
};
constexpr OutputFile kFiles[] = {{kFileName, "the header and one row per frame"}};

// The memo is emptied before any input is read, so a rejected value leaves it empty. The file is
// not touched until RunIntoCurrentFolder, after the whole tab has been read.
void WriteGbaList(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kGbaMemo);
  const uint32_t seed = ReadHexField(f, kSeed);
  // The range starts at 1, so the cast meets no negative number. A count of 3 writes frames 0, 1
  // and 2.
  const uint32_t count = static_cast<uint32_t>(ReadField(f, kCount));
  const GbaTabInput in = ReadGbaTab(f);
  // Built once, since the settings and IDs it depends on stay the same for the whole list.
  const engine::FrameRowShape shape = engine::GbaRowShape(in.settings, in.filter.tid, in.filter.sid);

  // Makes one frame's row from the RNG state the list writer hands in. The row is appended before
  // the filter is asked, so the file gets it either way, and the returned bool only says whether
  // the frame passes and may go to the memo. It captures `in` and `shape` by reference, so both
  // must live until the list is done.
  const auto frame = [&](uint32_t state, uint32_t n, std::string& row) {
    const engine::GbaFrame g = engine::GenerateGbaFrame(state, in.settings);
    engine::AppendFrameRow(row, engine::GbaRowCells(n, g), shape);
    return in.filter.Passes(g.encounter, g.slot, g.pid, g.ivWord);
  };
  RunIntoCurrentFolder(f, kGbaMemo, [&](DiskFolder& folder, MemoSink& memo, FormProgress& progress) {
    // Only the `end` part of the result is handed back, as RunIntoCurrentFolder needs it to show
    // how the file ended.
    return engine::WriteFrameList(rng::Tr(kFileName), engine::FrameRowHeader(false), seed, count, folder, memo,
                                  progress, frame)
        .end;
  });
}

}  // namespace

const Tool kGbaListTool{
    .name = "gba-list",
    .button = "GbaListButton",
    .summary = "every frame of a GBA static or wild encounter after a seed (Ruby/Sapphire, Emerald, FireRed/LeafGreen)",
    .run = WriteGbaList,
    .fields = kFields,
    .longRun = true,
    .output = "GbaMemo, emptied first: the first 1000 rows that pass the filter, as in the file, then the end line "
              "with the numbers of rows written and passed; a line when the list was stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
