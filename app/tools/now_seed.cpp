// "現在の日付" on the "gomi" tab: the date fields set to now, then their seed into ListSeed.
#include "app/tools/tools.h"

namespace app {

namespace {

// The date fields are read as well, after the tool has set them to now.
const Field kFields[] = {kDateSeedTool.fields[0]};
constexpr std::string_view kWrites[] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "ListSeed"};

void SeedOfNow(Context& ctx) {
  FillFromClock(ctx.form, kDateSeedTool.fields);
  kDateSeedTool.run(ctx);
}

}  // namespace

const Tool kNowSeedTool{
    .name = "now-seed",
    .button = "Button12",
    .summary = "the date fields set to now, then their seed into ListSeed",
    .run = SeedOfNow,
    .fields = kFields,
    .writes = kWrites,
};

}  // namespace app
