// The timer's arithmetic: frame rates by console, milliseconds and frames, the phases of a
// fourth generation attempt (aimed at a delay and a second) and of a third generation attempt
// (aimed at a frame), the calibrations from what was hit, and the memo lines.
//
// Everything is pure. Errors come back as a TimerError that the front end turns into its box;
// the box texts are the constants below.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sink.h"

namespace engine {

enum class TimerError {
  kNone,
  kOutOfRange,     // a field or the hit outside its range, or a result too large to count down
  kPhaseTooShort,  // a phase below 1 ms
  kFrameRate,      // the custom frame rate is not a number in (0, 1000]
  kHitMissing,     // no hit was given
  kCalibrationOutOfRange,  // the new calibration would leave its field's range
};

inline constexpr std::string_view kTimerOutOfRangeBox = "タイマーの値が範囲外です";
inline constexpr std::string_view kTimerPhaseTooShortBox = "フェーズが0ms以下になります。値を見直してください";
inline constexpr std::string_view kTimerFrameRateBox = "フレームレートは0より大きく1000以下の数を入力してください";
inline constexpr std::string_view kTimerHitMissingBox = "当たった遅延（フレーム）を入力してください";

// The box text of an error; empty for kNone.
std::string_view TimerErrorBox(TimerError e);

template <class T>
struct TimerResult {
  TimerError error = TimerError::kNone;
  T value{};  // meaningful only when ok()
  bool ok() const { return error == TimerError::kNone; }
};

// The consoles in the order of the combo.
enum class TimerConsole { kDs, kGbaSlot, kGba, kCustom };
inline constexpr std::array<std::string_view, 4> kTimerConsoleNames = {"DS・DSi・3DS", "DSのGBAスロット", "GBA",
                                                                       "カスタム"};
inline constexpr double kDsFps = 59.8261;
inline constexpr double kGbaSlotFps = 59.6555;
inline constexpr double kGbaFps = 16777216.0 / 280896.0;
inline constexpr double kMaxCustomFps = 1000;

// The length of one frame in ms (1000 / fps). customFps is read for kCustom only; nothing there
// (the field held no number: the app's decimal reader failed) or a value outside (0, 1000] is
// kFrameRate.
TimerResult<double> TimerFrameMs(TimerConsole console, std::optional<double> customFps);

// Every ms value and frame count the timer computes stays within this many (about 31 years of
// ms); a larger one is kOutOfRange. It keeps the double arithmetic exact and the countdown's
// microseconds far from overflow.
inline constexpr int64_t kTimerMaxValue = 1'000'000'000'000;

// Rounds to the nearest integer, exact halves to the even one, whatever the FPU's rounding mode.
// Nothing when |x| > kTimerMaxValue or x is not finite.
std::optional<int64_t> RoundHalfEven(double x);

// toMs(d) = round-half-even(d * frameMs); toFrames(ms) = round-half-even(ms / frameMs).
std::optional<int64_t> TimerToMs(double frames, double frameMs);
std::optional<int64_t> TimerToFrames(double ms, double frameMs);

// minLen: v plus as many 60000 ms as bring it up to minLength (v itself when it is there already).
int64_t TimerMinLen(int64_t v, int64_t minLength);

// The field ranges.
inline constexpr int64_t kTimerMaxFrames = 1'000'000;  // delays and frames: 0..this
inline constexpr int64_t kTimerMaxSecond = 59;         // seconds: 0..this
inline constexpr int64_t kTimerMaxOffset = 600'000;    // calibrations and the pre-timer: -this..this
inline constexpr int64_t kTimerMaxMinLength = 600'000;  // the minimum phase length: 0..this

// The console and, for kCustom, its frame rate: what TimerFrameMs makes the length of a frame of.
struct TimerRate {
  TimerConsole console = TimerConsole::kDs;
  std::optional<double> customFps = kDsFps;
};

// The fourth generation: the game is started at targetSecond, targetDelay frames after the launch.
// The defaults are the start-up values of the tab.
struct Gen4Timer {
  TimerRate rate;
  int64_t minLength = 14000;
  int64_t calDelay = 500;
  int64_t calSecond = 14;
  int64_t targetDelay = 600;
  int64_t targetSecond = 50;
};

// The third generation: a pre-timer, then targetFrame frames.
struct Gen3Timer {
  TimerRate rate;
  int64_t preTimer = 5000;
  int64_t targetFrame = 1000;
  int64_t calibration = 0;
};

struct TimerPhases {
  std::vector<int64_t> ms;                  // each >= 1
  std::optional<int64_t> clockMinutesEarly;  // fourth generation: set the clock this many minutes early
};

struct TimerCalibration {
  int64_t change = 0;    // added to the calibration field (frames for CalDelay, ms for Calibration)
  int64_t newValue = 0;  // the field's new value
  TimerPhases phases;    // the phases with the new value
};

// The checks run in this order, the first failing one giving the error: the frame rate, the
// fields' ranges, the hit (calibrations only: nothing is kHitMissing, outside 0..kTimerMaxFrames
// kOutOfRange), then the results (a value beyond kTimerMaxValue is kOutOfRange, a new
// calibration outside its field's range kCalibrationOutOfRange, a phase below 1 ms
// kPhaseTooShort).
//
// Fourth generation: C = toMs(CalDelay - toFrames(CalSecond * 1000));
// phase 1 = minLen(minLen(TargetSecond * 1000 + C + 200) - toMs(TargetDelay)),
// phase 2 = toMs(TargetDelay) - C; the minutes early: floor((phase 1 + phase 2 with C = 0) / 60000).
TimerResult<TimerPhases> Gen4Phases(const Gen4Timer& t);
// Δ = toMs(hit) - toMs(TargetDelay); CalDelay grows by toFrames(0.75 Δ) when |Δ| <= 167,
// else by toFrames(Δ).
TimerResult<TimerCalibration> Gen4Calibrate(const Gen4Timer& t, std::optional<int64_t> delayHit);

// Third generation: phase 1 = PreTimer, phase 2 = toMs(TargetFrame) + Calibration.
TimerResult<TimerPhases> Gen3Phases(const Gen3Timer& t);
// Calibration grows by toMs(TargetFrame - hit).
TimerResult<TimerCalibration> Gen3Calibrate(const Gen3Timer& t, std::optional<int64_t> frameHit);

// The memo of "計算": `フェーズ%d %d ms` a phase, `合計 %d ms`, then for the fourth generation
// `時計は狙う時刻の%d分前に合わせる`.
void TimerPhaseMemo(const TimerPhases& p, rng::LineSink& out);
// The memo of "補正": `補正 %+d → %d`, then the phase memo.
void TimerCalibrationMemo(const TimerCalibration& c, rng::LineSink& out);

}  // namespace engine
