// What the "seed" tab's tools share: their memo, the year's range and the calibration's fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tool.h"
#include "timing/calibrate.h"

namespace app {

inline constexpr std::string_view kSeedMemo = "SeedMemo";
inline constexpr std::string_view kYearOutOfRange = "年は2000から2099までの数を入力してください";
inline constexpr Range kGameYear{2000, 2099, kYearOutOfRange};

// The six fields of a date and time, read in this order.
struct DateTimeFields {
  Field year, month, day, hour, minute, second;
  constexpr std::array<Field, 6> All() const { return {year, month, day, hour, minute, second}; }
};
engine::DateTime ReadDateTime(Form& f, const DateTimeFields& fields);

// The calibration's aim: a real date and time of a year 2000 to 2099 (start-up: now), the delay,
// and the seconds and delays tried on either side.
inline constexpr std::string_view kCalRangeBox = "範囲は秒が0から60まで、遅延が0から1000までです";
inline constexpr DateTimeFields kCalAimFields{
    .year = {.control = "CalYear", .reader = Reader::Int,
             .note = "the aimed date and time: a real one of a year 2000 to 2099", .clock = Clock::Year},
    .month = {.control = "CalMonth", .reader = Reader::Int, .clock = Clock::Month},
    .day = {.control = "CalDay", .reader = Reader::Int, .clock = Clock::Day},
    .hour = {.control = "CalHour", .reader = Reader::Int, .clock = Clock::Hour},
    .minute = {.control = "CalMinute", .reader = Reader::Int, .clock = Clock::Minute},
    .second = {.control = "CalSecond", .reader = Reader::Int, .clock = Clock::Second}};
inline constexpr Field kCalDelayField{.control = "CalDelay", .reader = Reader::Int, .note = "the aimed delay",
                                      .range = {0, 65535, "遅延は0から65535までの数を入力してください"}};
inline constexpr Field kCalSecondRangeField{.control = "CalSecondRange", .reader = Reader::Int,
                                            .note = "the seconds tried on either side", .range = {0, 60, kCalRangeBox}};
inline constexpr Field kCalDelayRangeField{.control = "CalDelayRange", .reader = Reader::Int,
                                           .note = "the delays tried on either side", .range = {0, 1000, kCalRangeBox}};
inline constexpr std::array<Field, 9> kCalibrationGridFields =
    Fields(kCalAimFields.All(), std::array{kCalDelayField, kCalSecondRangeField, kCalDelayRangeField});

inline constexpr std::string_view kNoSuchDate = "日時が正しくありません";

// The calibration's grid from its nine fields, in their order; a date and time that is not a real
// one of a year 2000 to 2099 gives the box kNoSuchDate and ends the tool.
engine::CalibrationGrid ReadCalibrationGrid(Form& f);

// Where a check of the grid puts the delay that was hit, for the timer's correction.
inline constexpr std::string_view kDelayHitControl = "TimerDelayHit";

// Runs a check of the calibration's grid into SeedMemo with the form's progress: run(sink,
// progress) gives the check's result; a stopped run ends with the stop line, and the delay hit,
// when there is one, goes into kDelayHitControl.
template <class Run>
void RunGridCheck(Form& f, Run run) {
  MemoSink sink(f, kSeedMemo);
  FormProgress progress(f);
  const auto r = run(sink, progress);
  if (r.stopped) f.MemoAppend(kSeedMemo, rng::Tr(kStopped));
  if (r.hitDelay) f.SetText(kDelayHitControl, std::to_string(*r.hitDelay));
}

}  // namespace app
