// "この行を狙う" on the "seed" tab: the plan of an attempt at a search's row (its tool, seed and
// frame): the date and time to start at, the clock, the second and delay, the timer, and the
// advances to the frame; the timer's target and the calibration's aim are filled from it.
#include "timing/aim.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/memo_sink.h"
#include "app/tools/gba_tab.h"
#include "app/tools/seed_tab.h"
#include "app/tools/timer3.h"
#include "app/tools/timer4.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "creatures/egg.h"
#include "creatures/wild_frame.h"
#include "searches/egg_search.h"

namespace app {

namespace {

constexpr std::string_view kFromBox = "開始日は2000年から2099年の実在する日付を年/月/日の形で入力してください";
constexpr std::string_view kPickupFrameBox = "受け取りの回数は0から1000までの数を入力してください";
constexpr std::string_view kGameBox = "ゲームを1つ選んでください";

// Aim casts the index to engine::AimKind, so the order of kAimToolNames has to match that enum.
constexpr Field kTool = ComboField("AimTool", engine::kAimToolNames, "狙う行の検索を1つ選んでください",
                                   "the tool whose row it is");
constexpr Field kSeed{.control = "AimSeed", .reader = Reader::Hex, .note = "the row's start-up seed, its first cell"};
// The range is the widest that some kind accepts. The lower DS limit depends on the kind, so
// PlanAim tests it and Aim shows the noteBox.
constexpr Field kFrame{.control = "AimFrame", .reader = Reader::Int,
                       .note = "the row's frame (回数); not used by id-search; a DS row's at most 1000000 (else the box {box})",
                       .noteBox = engine::kAimDsFrameBox,
                       .range = {0, engine::kAimFrameMax, "フレームは0から1000000000までの数を入力してください"}};
constexpr Field kYear{.control = "AimYear", .reader = Reader::Int, .note = "the year of the dates",
                      .range = kGameYear, .clock = Clock::Year};
// Read as text because a Range can only bound a single number; ReadFrom does the parsing and shows
// the box itself.
constexpr Field kFrom{.control = "AimFrom", .reader = Reader::Text,
                      .note = "the first day considered, year/month/day; blank: the year's first day; a text that "
                              "is no real day of 2000 to 2099 gives the box {box}",
                      .noteBox = kFromBox, .clock = Clock::Date};
constexpr Field kPickupSeed{.control = "AimPickupSeed", .reader = Reader::Hex,
                            .note = "egg-search only: the pickup's row (egg-iv-search), planned after the held egg; "
                                    "blank: the plan ends at the held egg"};
// Aim reads this even when the pickup seed is blank, so it must hold a number in range in either
// case.
constexpr Field kPickupFrame{.control = "AimPickupFrame", .reader = Reader::Int, .note = "the pickup row's frame",
                             .range = {0, engine::kEggSearchFrameMax, kPickupFrameBox}};
constexpr Field kWildGame = ComboField("WildGame", engine::kWildGameNames, kGameBox,
                                       "a wild-search row's game: HeartGold/SoulSilver advances by the phone, the "
                                       "others by Chatot");
constexpr Field kEggIvGame = ComboField("EggIvGame", engine::kEggGameNames, kGameBox,
                                        "an egg-iv-search row's game (and a pickup's), as WildGame");
constexpr Field kGbaGameField{.control = "GbaGame", .reader = Reader::Index,
                              .note = "a gba-search row's game: Ruby/Sapphire's rows get the clock dates of the seed",
                              .range = ItemRange(engine::kGbaGameNames, kGameBox)};
// Keep this in the order in which Aim reads, since Tool::fields promises that order: the ten
// fields here, the group that ReadTimerSettings takes, then the four timer fields. Fields joins
// two arrays at a time, hence the nesting.
constexpr auto kFields = Fields(
    Fields(std::array{kTool, kSeed, kFrame, kYear, kFrom, kPickupSeed, kPickupFrame, kWildGame, kEggIvGame,
                      kGbaGameField},
           kTimerSettingFields),
    std::array{kTimerCalDelayField, kTimerCalSecondField, kTimerPreTimerField, kTimerCalibrationField});

// The order matters: an entry with no prose supplies the next {box} of the prose before it. The
// Emerald entry fills the second {box} of the first line, and kTimerOutOfRangeBox that of the
// timer line.
constexpr ShownBox kBoxes[] = {
    {kGbaSeed16Box, "{box} for a gba-search seed above FFFF, {box} for an Emerald seed other than 0"},
    {engine::kAimEmeraldSeedBox},
    {engine::kTimerPhaseTooShortBox,
     "the timer's boxes when it cannot count the plan down: {box}, {box} (a frame above 1000000 for the third "
     "generation's timer)"},
    {engine::kTimerOutOfRangeBox},
    {engine::kTimerFrameRateBox, "{box} with the console カスタム"},
};
// These must name the controls that the end of Aim fills, including those it reaches through
// kCalAimFields.
constexpr std::string_view kWrites[] = {"TimerTargetDelay", "TimerTargetSecond", "CalYear",   "CalMonth",
                                        "CalDay",           "CalHour",           "CalMinute", "CalSecond",
                                        "CalDelay",         "TimerTargetFrame"};

// year/month/day (or with '-'), full-width digits as ASCII; none for a blank text.
std::optional<engine::DateTime> ReadFrom(Form& f) {
  const std::string text = FoldedText(kFrom, ReadTextField(f, kFrom));
  // A blank gives no date instead of an error, which leaves the first day to the planner.
  if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  engine::DateTime t;
  char sep1 = 0, sep2 = 0;
  int used = 0;
  // %n is not counted among the five conversions. The blank before it swallows trailing spaces, so
  // `used` equals the text's length only when nothing else follows: "2024/2/5 " gives 9 of 9,
  // while "2024/2/5x" gives 8 of 9 and is refused.
  const bool read = std::sscanf(text.c_str(), " %d%c%d%c%d %n", &t.year, &sep1, &t.month, &sep2, &t.day, &used) == 5;
  // Both separators must be the same, so "2024-2/5" is refused although sscanf reads all five
  // parts.
  const bool seps = (sep1 == '/' || sep1 == '-') && sep2 == sep1;
  // `read` is tested first, so the values are judged only when all of them were scanned. The year
  // test is separate because a real date may still lie outside the games' years.
  if (!read || !seps || static_cast<size_t>(used) != text.size() || !engine::IsGameYear(t.year) ||
      !engine::IsRealDateTime(t))
    EndWithBox(f, kFromBox);
  return t;
}

void Aim(Context& ctx) {
  Form& f = ctx.form;
  // Emptied before the first read, so a run that ends at a box does not leave the previous plan on
  // show.
  f.MemoClear(kSeedMemo);
  engine::AimSettings s;
  s.kind = static_cast<engine::AimKind>(ReadIndex(f, kTool));
  s.seed = ReadHexField(f, kSeed);
  // Read for every kind, even one that does not use it, so a bad text here ends the run whichever
  // row is aimed at.
  s.frame = ReadField(f, kFrame);
  s.year = ReadField(f, kYear);
  s.from = ReadFrom(f);
  // The blank test has to come first: a blank means a plan without a pickup, whereas ReadHexField
  // would treat it as an error and end the tool.
  if (!IsBlank(f, kPickupSeed)) s.pickupSeed = ReadHexField(f, kPickupSeed);
  s.pickupFrame = ReadField(f, kPickupFrame);
  // The planner needs only to know whether the game advances by the phone, so the combo shrinks to
  // one flag here and in the next line.
  s.wildPhone = ReadIndex(f, kWildGame) == static_cast<int>(engine::WildGame::HeartGoldSoulSilver);
  s.eggIvPhone = ReadIndex(f, kEggIvGame) == static_cast<int>(engine::EggGame::HeartGoldSoulSilver);
  s.gba = static_cast<engine::AimGba>(ReadIndex(f, kGbaGameField));
  const TimerSettings timer = ReadTimerSettings(f);
  // Both generations' timers run on the same console setting, so they share one rate; the minimum
  // length goes to the fourth generation's alone.
  s.gen4.rate = s.gen3.rate = timer.rate;
  s.gen4.minLength = timer.minLength;
  s.gen4.calDelay = ReadField(f, kTimerCalDelayField);
  s.gen4.calSecond = ReadField(f, kTimerCalSecondField);
  s.gen3.preTimer = ReadField(f, kTimerPreTimerField);
  s.gen3.calibration = ReadField(f, kTimerCalibrationField);

  MemoSink memo(f, kSeedMemo);
  const engine::AimResult r = engine::PlanAim(s, memo);
  // The EndWithBox cases need no break because that function is [[noreturn]]. An error other than
  // kNone leaves before the fields below are written, so the previous timer target and calibration
  // aim survive a failed plan.
  switch (r.error) {
    case engine::AimError::kNone:
      break;
    case engine::AimError::kDsFrame:
      EndWithBox(f, engine::kAimDsFrameBox);
    case engine::AimError::kGbaSeed:
      EndWithBox(f, kGbaSeed16Box);
    case engine::AimError::kEmeraldSeed:
      EndWithBox(f, engine::kAimEmeraldSeedBox);
    case engine::AimError::kTimer:
      // r.timer says which of the timer's errors it was, and so which box to show.
      EndWithTimerBox(f, r.timer);
      return;
  }
  // Set only when the plan has a date and time to start at. Otherwise these fields keep their
  // contents, and gen3Frame below is tested on its own.
  if (r.first) {
    const engine::DateTime& t = r.first->when;
    f.SetText(kTimerTargetDelayField.control, std::to_string(r.first->delay));
    f.SetText(kTimerTargetSecondField.control, std::to_string(t.second));
    // Paired by position with kCalAimFields.All(), so both must run from year to second; a changed
    // order would put values in the wrong boxes without any error.
    const int parts[] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    const std::array<Field, 6> cal = kCalAimFields.All();
    for (size_t i = 0; i < cal.size(); ++i) f.SetText(cal[i].control, std::to_string(parts[i]));
    // The same delay goes to the timer's target and the calibration's aim, so that a later
    // calibration is centred on what the timer counted towards.
    f.SetText(kCalDelayField.control, std::to_string(r.first->delay));
  }
  if (r.gen3Frame) f.SetText(kTimerTargetFrameField.control, std::to_string(*r.gen3Frame));
}

}  // namespace

// longRun is left off, so the window runs this on its own thread, without progress or Stop;
// PlanAim is accordingly given only the memo.
const Tool kAimTool{
    .name = "aim",
    .button = "AimButton",
    .summary = "the plan of an attempt at a search's row: the date and time that give its seed, the clock, the "
               "second and delay, the timer, and the advances to its frame",
    .run = Aim,
    .fields = kFields,
    .output = "SeedMemo, emptied first: the row; for a DS row its hour and delay, the first date and time from AimFrom that gives the seed, the clock to set, the second to press Continue at, the timer's phases and the advances to the frame with what each shows (a held egg's plan then its pickup's); for a gba-search row Ruby/Sapphire's clock dates of the seed and the third generation's timer",
    .writes = kWrites,
    .boxes = kBoxes,
};

}  // namespace app
