// "このseedのID" on the "seed" tab: the trainer ID and secret ID a new game gets from a start-up seed.
#include "app/memo_sink.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "searches/id_search.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "IdSeed", .reader = Reader::Hex};
constexpr Field kFields[] = {kSeed};

void IdOfSeed(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  f.MemoAppend(kSeedMemo, engine::IdsOfSeedLine(ReadHexField(f, kSeed)));
}

}  // namespace

const Tool kIdOfSeedTool{
    .name = "id-of-seed",
    .button = "IdOfSeedButton",
    .summary = "the trainer ID and secret ID that a start-up seed gives a new game",
    .run = IdOfSeed,
    .fields = kFields,
    .output = "SeedMemo, emptied first: `seed 0xSEED ID NNNNN 裏ID NNNNN`",
};

}  // namespace app
