/*
 * Runs the "seed" tab's date listing and calibration and fills its date fields at start-up. Both
 * buttons clear SeedMemo, check their fields one after another and stop at the first bad one with
 * a message box, so the engine call at the end gets only values within the stated ranges. Results
 * reach the memo through a MemoSink.
 */
#include "app/handlers/seed_tab.h"

#include <array>
#include <optional>

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "timing/calibrate.h"
#include "timing/date_seed.h"
#include "timing/seed_times.h"

namespace app {

namespace {

// Keep this order: both the texts of NowFieldTexts and the date pointers in CalibrateButtonClick
// are matched to it by index.
constexpr std::string_view kCalDateFields[6] = {"CalYear", "CalMonth", "CalDay", "CalHour", "CalMinute", "CalSecond"};

// True for an empty text too. Only spaces count as blank; a tab does not.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void FillSeedTabFields(Form& form) {
  const std::array<std::string, 6> texts = NowFieldTexts();
  form.SetText("TimeYear", texts[0]);
  for (size_t i = 0; i < texts.size(); ++i) form.SetText(kCalDateFields[i], texts[i]);
  form.SetText("SearchYear", texts[0]);
}

void SeedTimesButtonClick(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  // Read as 64 bits because seeds from 0x80000000 up do not fit a signed 32-bit integer.
  const uint32_t seed = static_cast<uint32_t>(ReadInt64(f.Text("TimeSeed")));
  const int year = ReadInt(f.Text("TimeYear"));
  if (!engine::IsGameYear(year)) {
    f.Information(kYearOutOfRange);
    return;
  }
  MemoSink sink(f, kSeedMemo);
  engine::ListSeedTimes(seed, year, sink);
}

void CalibrateButtonClick(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::CalibrationSettings s;
  engine::DateTime& t = s.aim;
  int* const date[6] = {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second};
  for (size_t i = 0; i < 6; ++i) *date[i] = ReadInt(f.Text(kCalDateFields[i]));
  // The range test on the year comes first, so IsRealDateTime is asked only about game years.
  if (!engine::IsGameYear(t.year) || !engine::IsRealDateTime(t)) {
    f.Information("日時が正しくありません");
    return;
  }
  s.delay = ReadInt(f.Text("CalDelay"));
  if (s.delay < 0 || s.delay > 65535) {
    f.Information("遅延は0から65535までの数を入力してください");
    return;
  }
  constexpr std::string_view kRangeMessage = "範囲は秒が0から60まで、遅延が0から1000までです";
  s.secondRange = ReadInt(f.Text("CalSecondRange"));
  if (s.secondRange < 0 || s.secondRange > 60) {
    f.Information(kRangeMessage);
    return;
  }
  s.delayRange = ReadInt(f.Text("CalDelayRange"));
  if (s.delayRange < 0 || s.delayRange > 1000) {
    f.Information(kRangeMessage);
    return;
  }
  // An empty field (or one of blanks only) asks for no search.
  const std::string found = f.Text("CalFoundSeed");
  if (!IsBlank(found)) s.found = static_cast<uint32_t>(ReadInt64(found));
  // Read and checked even when CalFoundSeed is blank, so a negative number here is refused in
  // either case.
  s.frameMax = ReadInt(f.Text("CalFrameMax"));
  if (s.frameMax < 0) {
    f.Information("回数は0以上の数を入力してください");
    return;
  }
  MemoSink sink(f, kSeedMemo);
  engine::Calibrate(s, sink);
}

}  // namespace app
