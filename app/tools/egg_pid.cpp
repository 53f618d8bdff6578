// "タマゴの性格値" on the "egg" tab: the held egg's PID at each advance after a start-up seed, the
// rows that pass the filter.
#include <string>

#include "app/tools/egg_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "EggSeed", .reader = Reader::Hex, .note = "the start-up seed"};
// Advance 0 is listed too, so the limit of 10000 allows 10001 advances. This tool's loop has no
// stop check, unlike the one for the IVs.
constexpr Field kFrameMax{.control = "EggFrameMax", .reader = Reader::Int, .note = "advances 0 to this are listed",
                          .range = {0, 10000, "回数は0から10000までの数を入力してください"}};
constexpr auto kFields = Fields(std::array{kSeed, kFrameMax}, kHeldEggFields);

void ListHeldEggs(Context& ctx) {
  Form& f = ctx.form;
  // Clears the memo before reading, so the header below becomes its first line.
  const auto [seed, frameMax] = StartEggList(f, kSeed, kFrameMax);
  const HeldEggQuery q = ReadHeldEgg(f);
  f.MemoAppend(kEggMemo, rng::Tr(engine::kHeldEggHeader));
  const engine::RowWords& words = engine::CurrentRowWords();
  EggMemoRows rows(f);
  // ForEachHeldEgg produces the PIDs and calls back with each advance; the callback only filters
  // and writes. The same q.held goes to the walk, the filter and the row, so all three judge an
  // egg by the same IDs and gender ratio.
  engine::ForEachHeldEgg(seed, frameMax, q.held, [&](uint32_t advance, uint32_t pid) {
    // Leaves the callback for this advance only; the walk goes on.
    if (!engine::HeldEggPasses(pid, q.held, q.filter)) return;
    rows.Passed([&](std::string& row) { engine::AppendHeldEggRow(row, advance, pid, q.held, words); });
  });
  // Needed even when nothing passed, since it also writes the line that says so.
  rows.End();
}

}  // namespace

const Tool kEggPidTool{
    .name = "egg-pid",
    .button = "EggPidButton",
    .summary = "the held egg's PID at each advance after a start-up seed (国際孵化's re-rolls included), filtered",
    .run = ListHeldEggs,
    .fields = kFields,
    .output = "EggMemo, emptied first: the header 回数,性格値,性格,特性値,性別値,性別,色違い, the first 1000 rows that pass (advance, PID, nature, ability 1 or 2, gender value, gender, ★ and the shiny value or -), then 一致 N件, or 一致なし when none passed",
};

}  // namespace app
