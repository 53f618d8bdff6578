/*
 * Turns timer settings into countdown phases in milliseconds, and a reported hit into a new
 * calibration together with the phases it gives. Both generations take the same path: the frame
 * length is worked out from the console, the fields and any hit are range-checked, the formula
 * runs through a `Rate` that notes oversized results, and the finished phases are checked last. A
 * calibration works on a copy of its settings and feeds that to its own generation's phase
 * function, so both routes give identical phases. No state outlives a call, and errors travel in
 * the result.
 */
#include "timing/timer.h"

#include <cmath>

#include "core/format.h"
#include "core/lang.h"

namespace engine {

std::string_view TimerErrorBox(TimerError e) {
  switch (e) {
    case TimerError::kNone: return {};
    case TimerError::kOutOfRange: return kTimerOutOfRangeBox;
    case TimerError::kPhaseTooShort: return kTimerPhaseTooShortBox;
    case TimerError::kFrameRate: return kTimerFrameRateBox;
    case TimerError::kHitMissing: return kTimerHitMissingBox;
    case TimerError::kCalibrationOutOfRange: return kTimerOutOfRangeBox;
  }
  return {};
}

TimerResult<double> TimerFrameMs(TimerConsole console, std::optional<double> customFps) {
  switch (console) {
    case TimerConsole::kDs: return {TimerError::kNone, 1000.0 / kDsFps};
    case TimerConsole::kGbaSlot: return {TimerError::kNone, 1000.0 / kGbaSlotFps};
    case TimerConsole::kGba: return {TimerError::kNone, 1000.0 / kGbaFps};
    // Only this case reads `customFps`; the fixed consoles return above, whatever that field
    // holds.
    case TimerConsole::kCustom: break;
  }
  // Written so that NaN fails too.
  if (!customFps || !(*customFps > 0 && *customFps <= kMaxCustomFps)) return {TimerError::kFrameRate, 0};
  return {TimerError::kNone, 1000.0 / *customFps};
}

std::optional<int64_t> RoundHalfEven(double x) {
  // The bound is tested before the cast below, since converting a double that int64_t cannot hold
  // is undefined. The negated form also rejects NaN, which fails every comparison.
  if (!(std::fabs(x) <= static_cast<double>(kTimerMaxValue))) return std::nullopt;
  // Below 2^53 the fraction x - floor(x) is exact, so the halves are seen as halves.
  const double fl = std::floor(x);
  const double frac = x - fl;
  int64_t r = static_cast<int64_t>(fl);
  // After floor the only possible step is upwards, for negatives too: 2.5 stays 2, 3.5 becomes 4,
  // and -2.5 floors to -3, which is odd, and becomes -2.
  if (frac > 0.5 || (frac == 0.5 && r % 2 != 0)) ++r;
  return r;
}

std::optional<int64_t> TimerToMs(double frames, double frameMs) { return RoundHalfEven(frames * frameMs); }
std::optional<int64_t> TimerToFrames(double ms, double frameMs) { return RoundHalfEven(ms / frameMs); }

int64_t TimerMinLen(int64_t v, int64_t minLength) {
  if (v >= minLength) return v;
  // Ceiling division gives the fewest whole minutes: 4000 with a minimum of 14000 gets one
  // (64000), -50000 gets two (70000).
  const int64_t minutes = (minLength - v + 59999) / 60000;
  return v + minutes * 60000;
}

namespace {

bool In(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// toMs and toFrames at one frame length, remembering whether any result went out of bounds so
// that a formula reads as the issue writes it and is checked once at the end.
struct Rate {
  double frameMs;
  // Sticky: once set it stays set, so one test after the whole formula covers every conversion in
  // it.
  bool over = false;
  int64_t Ms(double frames) { return Take(TimerToMs(frames, frameMs)); }
  int64_t Frames(double ms) { return Take(TimerToFrames(ms, frameMs)); }
  int64_t Take(std::optional<int64_t> v) {
    if (!v) over = true;
    // The 0 only lets the formula run on; a result computed after a failure means nothing until
    // `over` has been tested.
    return v.value_or(0);
  }
};

// C++ division truncates towards zero, so one is taken off when the signs differ and there is a
// remainder: -1 by 60000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

TimerError CheckPhases(const Rate& rate, const std::vector<int64_t>& phases) {
  // Tested first because a failed conversion left a 0 in the formula, which could otherwise pass
  // for a valid or a too short phase.
  if (rate.over) return TimerError::kOutOfRange;
  for (int64_t p : phases)
    if (p < 1) return TimerError::kPhaseTooShort;
  // Still needed after `over`: phases are sums of values that were bounded one by one, and the sum
  // can pass the limit.
  for (int64_t p : phases)
    if (p > kTimerMaxValue) return TimerError::kOutOfRange;
  return TimerError::kNone;
}

TimerError CheckGen4Fields(const Gen4Timer& t) {
  const bool ok = In(t.minLength, 0, kTimerMaxMinLength) && In(t.calDelay, 0, kTimerMaxFrames) &&
                  In(t.calSecond, 0, kTimerMaxSecond) && In(t.targetDelay, 0, kTimerMaxFrames) &&
                  In(t.targetSecond, 0, kTimerMaxSecond);
  return ok ? TimerError::kNone : TimerError::kOutOfRange;
}

TimerError CheckGen3Fields(const Gen3Timer& t) {
  const bool ok = In(t.preTimer, -kTimerMaxOffset, kTimerMaxOffset) && In(t.targetFrame, 0, kTimerMaxFrames) &&
                  In(t.calibration, -kTimerMaxOffset, kTimerMaxOffset);
  return ok ? TimerError::kNone : TimerError::kOutOfRange;
}

TimerError CheckHit(std::optional<int64_t> hit) {
  if (!hit) return TimerError::kHitMissing;
  if (!In(*hit, 0, kTimerMaxFrames)) return TimerError::kOutOfRange;
  return TimerError::kNone;
}

// The frame rate and then the fields: the checks every tool of a group starts with.
template <class Timer>
TimerResult<double> Start(const Timer& t, TimerError (*checkFields)(const Timer&)) {
  TimerResult<double> f = TimerFrameMs(t.rate.console, t.rate.customFps);
  // The frame length stays in `value` even when this sets an error, so callers must test ok()
  // before using it.
  if (f.ok()) f.error = checkFields(t);
  return f;
}

// A calibration's checks: those of its group's tools, then the hit.
template <class Timer>
TimerResult<double> StartCalibration(const Timer& t, TimerError (*checkFields)(const Timer&),
                                     std::optional<int64_t> hit) {
  TimerResult<double> f = Start(t, checkFields);
  if (f.ok()) f.error = CheckHit(hit);
  return f;
}

// The phases, or the error of a phase too short for them.
TimerResult<TimerPhases> Checked(const Rate& r, TimerPhases p) {
  const TimerError e = CheckPhases(r, p.ms);
  if (e != TimerError::kNone) return {e, {}};
  return {TimerError::kNone, std::move(p)};
}

// A calibration with the phases of its new value, or their error.
TimerResult<TimerCalibration> WithPhases(TimerCalibration c, TimerResult<TimerPhases> p) {
  if (!p.ok()) return {p.error, {}};
  c.phases = std::move(p.value);
  return {TimerError::kNone, std::move(c)};
}

}  // namespace

TimerResult<TimerPhases> Gen4Phases(const Gen4Timer& t) {
  const TimerResult<double> f = Start(t, CheckGen4Fields);
  if (!f.ok()) return {f.error, {}};
  Rate r{f.value};
  const int64_t target = r.Ms(static_cast<double>(t.targetDelay));
  const int64_t c = r.Ms(static_cast<double>(t.calDelay - r.Frames(static_cast<double>(t.calSecond * 1000))));
  const int64_t aimedMs = t.targetSecond * 1000 + 200;
  TimerPhases p;
  // Both raises add whole minutes, so the second aimed at is kept. With the defaults on a DS,
  // target is 10029 and c is toMs(500 - 838) = -5650, giving 50200 - 5650 - 10029 = 34521 and
  // 10029 + 5650 = 15679.
  p.ms = {TimerMinLen(TimerMinLen(aimedMs + c, t.minLength) - target, t.minLength), target - c};
  // The clock offset comes from the uncalibrated phases, so that calibrating never moves it.
  const int64_t total0 = TimerMinLen(TimerMinLen(aimedMs, t.minLength) - target, t.minLength) + target;
  // With targetSecond 5 and the other defaults, 5200 is raised to 65200, so the result is 1
  // minute.
  p.clockMinutesEarly = FloorDiv(total0, 60000);
  return Checked(r, std::move(p));
}

TimerResult<TimerCalibration> Gen4Calibrate(const Gen4Timer& t, std::optional<int64_t> delayHit) {
  const TimerResult<double> f = StartCalibration(t, CheckGen4Fields, delayHit);
  if (!f.ok()) return {f.error, {}};
  Rate r{f.value};
  // Dereferencing is allowed here because StartCalibration has already turned an absent hit into
  // an error.
  const int64_t delta = r.Ms(static_cast<double>(*delayHit)) - r.Ms(static_cast<double>(t.targetDelay));
  // Small misses are corrected by three quarters only, so that one unlucky press does not swing
  // the calibration by its whole size; large ones are taken whole.
  const double adjustment = (delta >= -167 && delta <= 167) ? 0.75 * static_cast<double>(delta)
                                                             : static_cast<double>(delta);
  TimerCalibration c;
  // DS defaults: a hit of 610 gives delta 167, reduced to 125.25 ms, so 7 frames; 611 gives delta
  // 184, taken whole, so 11 frames.
  c.change = r.Frames(adjustment);
  c.newValue = t.calDelay + c.change;
  // Must come before the range test: an overflow leaves a 0 behind, and `newValue` could then look
  // valid.
  if (r.over) return {TimerError::kOutOfRange, {}};
  if (!In(c.newValue, 0, kTimerMaxFrames)) return {TimerError::kCalibrationOutOfRange, {}};
  Gen4Timer next = t;
  next.calDelay = c.newValue;
  return WithPhases(std::move(c), Gen4Phases(next));
}

TimerResult<TimerPhases> Gen3Phases(const Gen3Timer& t) {
  const TimerResult<double> f = Start(t, CheckGen3Fields);
  if (!f.ok()) return {f.error, {}};
  Rate r{f.value};
  TimerPhases p;
  // The pre-timer's field range admits zero and negatives; Checked then reports those as
  // kPhaseTooShort.
  p.ms = {t.preTimer, r.Ms(static_cast<double>(t.targetFrame)) + t.calibration};
  return Checked(r, std::move(p));
}

TimerResult<TimerCalibration> Gen3Calibrate(const Gen3Timer& t, std::optional<int64_t> frameHit) {
  const TimerResult<double> f = StartCalibration(t, CheckGen3Fields, frameHit);
  if (!f.ok()) return {f.error, {}};
  Rate r{f.value};
  TimerCalibration c;
  // A late hit gives a negative change and shortens phase 2: on a DS, 1010 against a target of
  // 1000 gives -167 ms, taking 16715 to 16548.
  c.change = r.Ms(static_cast<double>(t.targetFrame - *frameHit));
  c.newValue = t.calibration + c.change;
  if (r.over) return {TimerError::kOutOfRange, {}};
  if (!In(c.newValue, -kTimerMaxOffset, kTimerMaxOffset)) return {TimerError::kCalibrationOutOfRange, {}};
  Gen3Timer next = t;
  next.calibration = c.newValue;
  return WithPhases(std::move(c), Gen3Phases(next));
}

void TimerPhaseMemo(const TimerPhases& p, rng::LineSink& out) {
  long long total = 0;
  for (size_t i = 0; i < p.ms.size(); ++i) {
    out.Line(rng::Format(rng::Tr("フェーズ%zu %lld ms"), i + 1, static_cast<long long>(p.ms[i])));
    total += p.ms[i];
  }
  out.Line(rng::Format(rng::Tr("合計 %lld ms"), total));
  // Tests presence, not value: 0 minutes still prints the line, while third generation phases
  // leave it unset and print none.
  if (p.clockMinutesEarly)
    out.Line(rng::Format(rng::Tr("時計は狙う時刻の%lld分前に合わせる"), static_cast<long long>(*p.clockMinutesEarly)));
}

void TimerCalibrationMemo(const TimerCalibration& c, rng::LineSink& out) {
  out.Line(rng::Format(rng::Tr("補正 %+lld → %lld"), static_cast<long long>(c.change),
                       static_cast<long long>(c.newValue)));
  TimerPhaseMemo(c.phases, out);
}

}  // namespace engine
