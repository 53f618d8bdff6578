// "時計からseed" on the "gba" tab: Ruby/Sapphire's start-up seed of a date and time of the
// cartridge's clock.
#include <cstdio>
#include <string>

#include "app/tools/gba_tab.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "timing/calendar.h"
#include "timing/rs_clock.h"

namespace app {

namespace {

// Computes a start-up seed from five clock fields and hands it on as text. RsSeed reads the
// fields, refuses a date that does not exist, then prints the seed once and uses that same text
// for the memo and for every field in kWrites. Only the year has a range of its own; the other
// fields are judged together.
constexpr Field kYear{.control = "GbaYear", .reader = Reader::Int, .note = "a real date and time of a year 2000 to 2099",
                      .range = kGameYear, .clock = Clock::Year};
constexpr Field kMonth{.control = "GbaMonth", .reader = Reader::Int, .clock = Clock::Month};
constexpr Field kDay{.control = "GbaDay", .reader = Reader::Int, .clock = Clock::Day};
constexpr Field kHour{.control = "GbaHour", .reader = Reader::Int, .clock = Clock::Hour};
constexpr Field kMinute{.control = "GbaMinute", .reader = Reader::Int, .clock = Clock::Minute};
constexpr Field kFields[] = {kYear, kMonth, kDay, kHour, kMinute};
// This list is both the tool's record of what it writes and the loop's list of targets, so a field
// added here is also filled.
constexpr std::string_view kWrites[] = {"GbaSeedOfClock", "GbaIdSeed"};
constexpr ShownBox kBoxes[] = {
    {kNoSuchDate, "{box} when the date and time is not a real one"},
};

void RsSeed(Context& ctx) {
  Form& f = ctx.form;
  const engine::DateTime t{.year = ReadField(f, kYear),
                           .month = ReadField(f, kMonth),
                           .day = ReadField(f, kDay),
                           .hour = ReadField(f, kHour),
                           .minute = ReadField(f, kMinute)};
  // Checked as a whole because a day depends on its month and year: 30 February is refused. The
  // memo is cleared only afterwards, so a refused date leaves the earlier result standing.
  if (!engine::IsRealDateTime(t)) EndWithBox(f, kNoSuchDate);
  f.MemoClear(kGbaMemo);
  char seed[8];
  // The mask keeps the text to four digits, which with the closing null fit the 8 bytes; 0x5A
  // prints as 005A.
  std::snprintf(seed, sizeof seed, "%04X", engine::RsClockSeed(t.year, t.month, t.day, t.hour, t.minute) & 0xFFFFu);
  f.MemoAppend(kGbaMemo, std::string("seed ") + seed);
  // The seed as printed goes into the fields that take it, which read it so.
  for (const std::string_view field : kWrites) f.SetText(field, seed);
}

}  // namespace

const Tool kRsSeedTool{
    .name = "rs-seed",
    .button = "RsSeedButton",
    .summary = "Ruby/Sapphire's start-up seed of a date and time of the cartridge's clock",
    .run = RsSeed,
    .fields = kFields,
    .output = "GbaMemo, emptied first: `seed XXXX` (four hexadecimal digits)",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
