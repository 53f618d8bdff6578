// "seed生成" on the "gomi" tab: the seed of a date, a time and a delay, into ListSeed.
#include "app/tools/tools.h"
#include "timing/date_seed.h"

namespace app {

namespace {

// The order is a contract with MakeDateSeed, which pairs these entries with its targets by
// position: the delay first, then year down to second. Moving or inserting an entry here means
// changing the pointer table there too.
constexpr Field kFields[] = {
    {.control = "r4value", .reader = Reader::IntDef, .note = "the delay"},
    {.control = "Edityy", .reader = Reader::IntDef, .def = 2000, .clock = Clock::Year},
    {.control = "Editmm", .reader = Reader::IntDef, .def = 1, .clock = Clock::Month},
    {.control = "Editdd", .reader = Reader::IntDef, .def = 1, .clock = Clock::Day},
    {.control = "Edithh", .reader = Reader::IntDef, .def = 0, .clock = Clock::Hour},
    {.control = "Editnn", .reader = Reader::IntDef, .def = 0, .clock = Clock::Minute},
    {.control = "Editss", .reader = Reader::IntDef, .def = 0, .clock = Clock::Second},
};
constexpr std::string_view kWrites[] = {"ListSeed"};

void MakeDateSeed(Context& ctx) {
  Form& f = ctx.form;
  engine::DateTimeDelay d;
  // Slot i receives the field kFields[i], so i = 3 reads Editdd into d.day. The loop bound and
  // both lists must keep the same length of 7.
  int* const values[7] = {&d.delay, &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second};
  for (size_t i = 0; i < 7; ++i) *values[i] = ReadField(f, kFields[i]);
  // The control written here is the one named in kWrites; keep the two in step.
  f.SetText("ListSeed", engine::SeedFieldText(engine::DateSeed(d)));
}

}  // namespace

const Tool kDateSeedTool{
    .name = "date-seed",
    .button = "Button11",
    .summary = "the seed of a date, a time and a delay, into ListSeed",
    .run = MakeDateSeed,
    .fields = kFields,
    .writes = kWrites,
};

}  // namespace app
