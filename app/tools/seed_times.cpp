// "日時を列挙" on the "seed" tab: the hour, the delay and every date and time of a year that give a seed.
#include "app/memo_sink.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "timing/seed_times.h"

namespace app {

namespace {

constexpr Field kSeed{.control = "TimeSeed", .reader = Reader::Hex};
constexpr Field kYear{.control = "TimeYear", .reader = Reader::Int, .range = kGameYear, .clock = Clock::Year};
constexpr Field kFields[] = {kSeed, kYear};

void ListSeedTimes(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  const uint32_t seed = ReadHexField(f, kSeed);
  const int year = ReadField(f, kYear);
  MemoSink sink(f, kSeedMemo);
  engine::ListSeedTimes(seed, year, sink);
}

}  // namespace

const Tool kSeedTimesTool{
    .name = "seed-times",
    .button = "SeedTimesButton",
    .summary = "the hour, the delay and every date and time of a year that give a seed",
    .run = ListSeedTimes,
    .fields = kFields,
    .output = "SeedMemo: the seed; the hour and delay that make it in the year, one line per date and time of the "
              "year (ascending) that gives it, and their number; or a line saying no date of the year gives it",
};

}  // namespace app
