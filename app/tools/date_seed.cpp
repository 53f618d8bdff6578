// "seed生成" on the "gomi" tab: the seed of a date, a time and a delay, into ListSeed.
#include "app/control_names.h"
#include "app/tools/gomi_tab.h"
#include "app/tools/tools.h"
#include "timing/date_seed.h"

namespace app {

namespace {

constexpr auto kFields = Fields(std::array{kDateDelayField}, kDateFields.All());
constexpr std::string_view kWrites[] = {"ListSeed"};

void MakeDateSeed(Context& ctx) {
  Form& f = ctx.form;
  const int32_t delay = ReadField(f, kDateDelayField);
  const engine::DateTime t = ReadDateTime(f, kDateFields);
  const engine::DateTimeDelay d{delay, t.year, t.month, t.day, t.hour, t.minute, t.second};
  f.SetText("ListSeed", engine::SeedFieldText(engine::DateSeed(d)));
}

}  // namespace

const Tool kDateSeedTool{
    .name = "date-seed",
    .button = kDateSeedButton,
    .summary = "the seed of a date, a time and a delay, into ListSeed",
    .run = MakeDateSeed,
    .fields = kFields,
    .writes = kWrites,
};

}  // namespace app
