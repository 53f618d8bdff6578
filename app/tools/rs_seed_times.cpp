// "seedの日時" on the "gba" tab: every date and time of a year whose Ruby/Sapphire start-up seed is
// the one given.
#include "app/memo_sink.h"
#include "app/tools/gba_tab.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "timing/rs_clock.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "GbaSeedOfClock", .reader = Reader::Hex, .note = "a 16-bit start-up seed",
                      .range = {0, 0xFFFF, kGbaSeed16Box}};
constexpr Field kYear{.control = "GbaYear", .reader = Reader::Int, .range = kGameYear, .clock = Clock::Year};
constexpr Field kFields[] = {kSeed, kYear};

void RsSeedTimes(Context& ctx) {
  Form& f = ctx.form;
  const uint32_t seed = ReadHexField(f, kSeed);
  const int year = ReadField(f, kYear);
  f.MemoClear(kGbaMemo);
  MemoSink sink(f, kGbaMemo);
  engine::ListRsClockTimes(seed, year, sink);
}

}  // namespace

const Tool kRsSeedTimesTool{
    .name = "rs-seed-times",
    .button = "RsSeedTimesButton",
    .summary = "every date and time of a year whose Ruby/Sapphire start-up seed is the one given",
    .run = RsSeedTimes,
    .fields = kFields,
    .output = "GbaMemo, emptied first: one `YYYY/MM/DD hh:mm` line per date and time, in time order, then their number (`N件`)",
};

}  // namespace app
