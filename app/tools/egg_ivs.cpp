// "タマゴの個体値" on the "egg" tab: the picked-up egg's IVs at each frame after the pickup's
// start-up seed, with what it inherits from each parent, the rows that pass the filter.
#include <string>

#include "app/handlers/common.h"
#include "app/tools/egg_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "core/rng.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "EggIvSeed", .reader = Reader::Hex, .note = "the pickup's start-up seed"};
// The last frame is itself listed, so the top value of 100000 means 100001 eggs.
constexpr Field kFrameMax{.control = "EggIvFrameMax", .reader = Reader::Int, .note = "frames 0 to this are listed",
                          .range = {0, 100000, "フレームは0から100000までの数を入力してください"}};
constexpr auto kFields = Fields(std::array{kSeed, kFrameMax}, kPickupFields);
constexpr ShownBox kBoxes[] = {
    {kFilterIvBox, "{box} also when a least is above its most"},
};

void ListPickedUpEggs(Context& ctx) {
  Form& f = ctx.form;
  // Empties the memo as well as reading the two fields, so it has to come before anything is
  // appended.
  const auto [seed, frameMax] = StartEggList(f, kSeed, kFrameMax);
  const PickupQuery q = ReadPickup(f);
  f.MemoAppend(kEggMemo, rng::Tr(engine::kEggIvHeader));
  // Fetched once before the loop and reused for every row.
  const engine::RowWords& words = engine::CurrentRowWords();
  FormProgress progress(f);
  constexpr uint32_t kPollEvery = 4096;
  EggMemoRows rows(f);
  uint32_t state = seed;
  // The state moves on together with m, so frame 0 uses the seed itself and frame m the seed after
  // m steps. The step sits in the loop's header so that the continue below cannot skip it.
  for (uint32_t m = 0; m <= frameMax; ++m, state = rng::PrngNext(state)) {
    // True at frame 0 and then every 4096 frames; a full list of 100001 frames polls 25 times, the
    // last at 98304.
    if (m % kPollEvery == 0) {
      if (progress.Stopped()) {
        // Returning here skips rows.End, so a stopped list closes with this line and has no count.
        f.MemoAppend(kEggMemo, rng::Tr(kStopped));
        return;
      }
      // Widened before adding 1, so the total is computed in 64 bits and cannot wrap.
      progress.Advance(m, uint64_t{frameMax} + 1);
    }
    const engine::EggIvs egg = engine::PickupEgg(state, q.game, q.a, q.b);
    if (!engine::EggIvsPass(egg.iv, q.filter)) continue;
    // The row's text is built only while there is room in the memo; later eggs are still counted
    // for the last line.
    rows.Passed([&](std::string& row) { engine::AppendEggIvRow(row, m, egg, words); });
  }
  rows.End();
}

}  // namespace

const Tool kEggIvsTool{
    .name = "egg-ivs",
    .button = "EggIvButton",
    .summary = "the picked-up egg's IVs at each frame after the pickup's start-up seed, with its inheritance, filtered",
    .run = ListPickedUpEggs,
    .fields = kFields,
    .longRun = true,
    .output = "EggMemo, emptied first: the header 回数,H,A,B,C,D,S,めざぱタイプ,めざぱ威力, the first 1000 rows that pass (frame, the six IVs, each followed by (A) or (B) when inherited from that parent, the hidden power's type and power), then 一致 N件, or 一致なし when none passed; 処理を中断しました。 when stopped",
    .boxes = kBoxes,
};

}  // namespace app
