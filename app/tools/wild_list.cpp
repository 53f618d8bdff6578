// "リスト出力" on the "wild" tab: every frame after a seed to 野生リスト.csv, the frames that pass
// the filter to the memo.
#include "creatures/wild_list.h"

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "app/tools/wild_tab.h"

namespace app {

namespace {

// The seed and the count are this tool's own fields; the settings and the filter come from the
// list shared by the wild tab's tools.
constexpr Field kSeed{.control = "WildSeed", .reader = Reader::Hex, .note = "frame 0's state"};
// A count of 1 writes frame 0 alone. The box spells the upper limit out as text, so it must change
// together with kWildCountMax.
constexpr Field kCount{.control = "WildCount",
                       .reader = Reader::Int,
                       .note = "frames 0 to this less one are written",
                       .range = {1, engine::kWildCountMax, "行数は1から1000000までの数を入力してください"}};
// The same order as WriteWildList reads them: seed, count, then the tab's settings and filter.
constexpr auto kFields = Fields(std::array{kSeed, kCount}, kWildTabFields);
constexpr std::array<ShownBox, 2> kFileBoxes = {{
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
}};
constexpr auto kBoxes = Joined(kWildBoxes, kFileBoxes);
constexpr OutputFile kFiles[] = {{engine::kWildListFileName, "the header and one row per frame"}};

// Every field is read before the writer starts, and a bad value ends the tool inside its reader,
// so wrong input leaves the memo empty and starts no list.
void WriteWildList(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kWildMemo);
  engine::WildListSettings s;
  s.seed = ReadHexField(f, kSeed);
  s.count = ReadField(f, kCount);
  const WildTabInput in = ReadWildTab(f);
  s.wild = in.settings;
  s.filter = in.filter;

  DiskFolder folder;
  MemoSink memo(f, kWildMemo);
  FormProgress progress(f);
  ShowWriterEnd(f, kWildMemo, folder, engine::WriteWildList(s, folder, memo, progress).end);
}

}  // namespace

// The name must stay the one listed in RNGCALC_TOOLS, which declares this record extern.
const Tool kWildListTool{
    .name = "wild-list",
    .button = "WildListButton",
    .summary = "every frame of a static or wild encounter after a seed (Diamond/Pearl, Platinum, HeartGold/SoulSilver)",
    .run = WriteWildList,
    .fields = kFields,
    .longRun = true,
    .output =
        "WildMemo, emptied first: the first 1000 rows that pass the filter, as in the file, then the end line "
        "with the numbers of rows written and passed; a line when the list was stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
