// "現在の日付" on the "gomi" tab: the date fields set to now, then their seed into ListSeed.
#include "app/control_names.h"
#include "app/tools/gomi_tab.h"
#include "app/tools/tools.h"

namespace app {

namespace {

// The date fields are read as well, after the tool has set them to now.
constexpr Field kFields[] = {kDateDelayField};
constexpr std::string_view kWrites[] = {kDateFields.year.control, kDateFields.month.control,
                                        kDateFields.day.control,  kDateFields.hour.control,
                                        kDateFields.minute.control, kDateFields.second.control, "ListSeed"};

void SeedOfNow(Context& ctx) {
  FillFromClock(ctx.form, kDateSeedTool.fields);
  kDateSeedTool.run(ctx);
}

}  // namespace

const Tool kNowSeedTool{
    .name = "now-seed",
    .button = kNowSeedButton,
    .summary = "the date fields set to now, then their seed into ListSeed",
    .run = SeedOfNow,
    .fields = kFields,
    .writes = kWrites,
};

}  // namespace app
