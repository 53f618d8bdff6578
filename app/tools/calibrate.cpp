// "キャリブレーション" on the "seed" tab: the seeds of the dates, times and delays around an aim,
// each marked when it leads to the seed found after the encounter.
#include <cstdint>
#include <string>

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "timing/calibrate.h"

namespace app {

namespace {

constexpr Field kFoundSeed{.control = "CalFoundSeed", .reader = Reader::Hex,
                           .note = "the seed found after the encounter; read only when not empty (empty: no search)"};
// The upper bound is the largest value an int32_t holds, so in practice only a negative number or
// a blank brings up the box.
constexpr Field kFrameMax{.control = "CalFrameMax", .reader = Reader::Int,
                          .note = "the most calls from a tried seed to the found one",
                          .range = {0, INT32_MAX, "回数は0以上の数を入力してください"}};
// The grid's fields come first because ReadCalibrationGrid runs before the other two reads.
constexpr auto kFields = Fields(kCalibrationGridFields, std::array{kFoundSeed, kFrameMax});
constexpr ShownBox kBoxes[] = {
    {kNoSuchDate, "{box} when the aimed date and time is not a real one of a year 2000 to 2099"},
};

}  // namespace

// The fields are read one after another, so the first bad one ends the tool. Each is judged alone;
// whether they form a real date, which 31 April does not, is left to the caller.
engine::DateTime ReadDateTime(Form& f, const DateTimeFields& fields) {
  engine::DateTime t;
  t.year = ReadField(f, fields.year);
  t.month = ReadField(f, fields.month);
  t.day = ReadField(f, fields.day);
  t.hour = ReadField(f, fields.hour);
  t.minute = ReadField(f, fields.minute);
  t.second = ReadField(f, fields.second);
  return t;
}

engine::CalibrationGrid ReadCalibrationGrid(Form& f) {
  engine::CalibrationGrid g;
  // `t` refers to g.aim itself, so the check below tests the stored value, not a copy.
  const engine::DateTime& t = g.aim = ReadDateTime(f, kCalAimFields);
  // Tested before the delay and the ranges are read, so an impossible date is reported ahead of
  // errors in those fields.
  if (!engine::IsGameYear(t.year) || !engine::IsRealDateTime(t)) EndWithBox(f, kNoSuchDate);
  g.delay = ReadField(f, kCalDelayField);
  g.secondRange = ReadField(f, kCalSecondRangeField);
  g.delayRange = ReadField(f, kCalDelayRangeField);
  return g;
}

namespace {

void Calibrate(Context& ctx) {
  Form& f = ctx.form;
  // Cleared before any read, so a run ended by a box shows no lines from an earlier grid.
  f.MemoClear(kSeedMemo);
  engine::CalibrationSettings s;
  const engine::CalibrationGrid grid = ReadCalibrationGrid(f);
  s.aim = grid.aim;
  s.delay = grid.delay;
  s.secondRange = grid.secondRange;
  s.delayRange = grid.delayRange;
  // An empty field (or one of blanks only) asks for no search.
  if (!IsBlank(f, kFoundSeed)) s.found = ReadHexField(f, kFoundSeed);
  // Read whether or not a seed is searched for, so it must hold a valid number even with the found
  // seed empty.
  s.frameMax = ReadField(f, kFrameMax);
  MemoSink sink(f, kSeedMemo);
  FormProgress progress(f);
  // A true result means the run was stopped early; the note goes after the lines already written,
  // which stay in the memo.
  if (engine::Calibrate(s, sink, &progress)) f.MemoAppend(kSeedMemo, rng::Tr(kStopped));
}

}  // namespace

const Tool kCalibrateTool{
    .name = "calibrate",
    .button = "CalibrateButton",
    .summary = "the seeds of the dates, times and delays around an aim, marked where they lead to a found seed",
    .run = Calibrate,
    .fields = kFields,
    .longRun = true,  // the largest grid writes 242,121 lines
    .output = "SeedMemo: one line per second and delay offset (date and time, delay, offsets, seed), ending with "
              "the number of calls when it leads to the found seed; then, with a found seed, the number of marked "
              "lines or a line saying none leads to it",
    .boxes = kBoxes,
};

}  // namespace app
