// The countdown as data: a schedule computed once from one start instant and the phase lengths,
// the state shown at any instant, the display texts, and the beeps as samples of an audio stream.
//
// Time is a monotonic clock in microseconds (int64). Every phase end is counted from the one start
// instant, so no error builds up from phase to phase, and the display only reads the schedule at
// the instant it draws. The beeps do not depend on when anything is drawn: each one is a sample
// position in the audio stream, rendered by BeepTrack::Fill whenever the audio device asks for
// that part of the stream.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "timing/timer.h"

namespace engine {

// The clock the countdown reads; tests put in their own.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual int64_t NowUs() const = 0;
};

// std::chrono::steady_clock in microseconds.
class SteadyClock final : public MonotonicClock {
 public:
  int64_t NowUs() const override;
};

inline constexpr int kMaxBeeps = 20;               // beeps a phase: 0..this
inline constexpr int kMinBeepIntervalMs = 50;      // ms between beeps: this..kMaxBeepIntervalMs
inline constexpr int kMaxBeepIntervalMs = 2000;
inline constexpr size_t kMaxCountdownPhases = 64;  // enough for any timer; keeps the sums small

// What the display shows at one instant.
struct CountdownState {
  size_t phase = 0;       // the current phase (0-based); the last one once finished
  size_t phaseCount = 0;  // 0 when there are no phases
  int64_t leftUs = 0;     // time left in the current phase; 0 once finished
  bool finished = false;  // past the last phase end
  std::vector<int64_t> upcomingMs;      // the lengths of the phases after the current one
  std::optional<int64_t> nextChangeUs;  // the end of the current phase, while a run counts down
};

// The instants of one run. Immutable once made, so an audio thread may hold one while the
// window replaces it.
class CountdownSchedule {
 public:
  CountdownSchedule() = default;  // no phases

  // phasesMs: 1..kMaxCountdownPhases phases of 1..kTimerMaxValue ms; beeps 0..kMaxBeeps,
  // intervalMs kMinBeepIntervalMs..kMaxBeepIntervalMs. Anything else is kOutOfRange.
  //
  // Each phase gets `beeps` beeps `intervalMs` apart, the last one exactly at its end. A beep that
  // would come at or before the phase's start is dropped: a short phase gets fewer beeps, and no
  // beep sounds twice at a phase boundary (the previous phase's last beep is there) nor at the
  // press of Start.
  static TimerResult<CountdownSchedule> Make(int64_t startUs, std::vector<int64_t> phasesMs, int beeps,
                                             int intervalMs);

  int64_t startUs() const { return start_; }
  const std::vector<int64_t>& phasesMs() const { return phases_; }
  const std::vector<int64_t>& phaseEndsUs() const { return ends_; }  // absolute, ascending
  const std::vector<int64_t>& beepsUs() const { return beeps_; }     // absolute, ascending
  int64_t endUs() const { return ends_.empty() ? start_ : ends_.back(); }
  int beepCount() const { return beepCount_; }
  int beepIntervalMs() const { return interval_; }

  // The state at `nowUs`. Before the start it is the state at the start; at a phase end the next
  // phase has begun (the phase's time left runs from its full length down to just above 0).
  CountdownState At(int64_t nowUs) const;

 private:
  int64_t start_ = 0;
  std::vector<int64_t> phases_, ends_, beeps_;
  int beepCount_ = 0, interval_ = kMinBeepIntervalMs;
};

// The countdown of the timer tab: the phases to run, Start, Stop and the state to draw, on a clock.
class Countdown {
 public:
  explicit Countdown(const MonotonicClock& clock) : clock_(clock) {}

  // The phases shown and run next (as many as the schedule takes, else kOutOfRange with nothing
  // changed). While running, the run goes on from its same start instant with the new phases,
  // so the display follows a calibration at once; a finished run is dropped, so the display shows
  // the new phases in full.
  TimerError SetPhases(std::vector<int64_t> phasesMs);
  const std::vector<int64_t>& phasesMs() const { return phases_; }

  // Starts from the clock's now (restarting if running). kOutOfRange without phases or with beeps
  // or an interval out of range.
  TimerError Start(int beeps, int intervalMs);
  // Back to idle: the display shows the phases in full again. Closing the window or leaving the
  // page calls this.
  void Stop();
  // Started and not yet past the last phase end (the button reads "ストップ").
  bool Running() const;
  // While started (running or finished and not stopped), the run's state; idle, the state at a start.
  CountdownState State() const;
  // The run's schedule for the audio side; null when idle.
  std::shared_ptr<const CountdownSchedule> Schedule() const { return run_; }

 private:
  const MonotonicClock& clock_;
  std::vector<int64_t> phases_;
  std::shared_ptr<const CountdownSchedule> run_;
};

// The time left as seconds and milliseconds, "12.345", rounded up to the millisecond so that
// "0.000" shows only once the phase is over.
std::string CountdownTimeText(int64_t leftUs);
// "フェーズ 1 / 2"; empty without phases.
std::string CountdownPhaseText(const CountdownState& s);
// The phases to come, "このあと 15.679 → 3.000"; empty when none.
std::string CountdownUpcomingText(const CountdownState& s);
// Said once under the display when there is no audio device.
inline constexpr std::string_view kCountdownSilentText = "音声出力がないため、音なしでカウントします";

// The sample of an audio stream at `instantUs`, for a stream whose sample 0 plays at
// streamStartUs: round((instant - streamStart) * rate / 1e6), halves up; exact for any instants.
int64_t SampleAt(int64_t instantUs, int64_t streamStartUs, int sampleRate);

// One beep: a sine burst with a linear fade in and out against clicks.
struct BeepTone {
  double frequencyHz = 880;
  int lengthMs = 50;
  int fadeMs = 5;
  double amplitude = 0.5;  // of full scale; two overlapping beeps still fit
};

// The beeps of a schedule as a mono or interleaved stream, for an audio device that pulls the
// samples it plays next. Every sample is a function of its index alone, so a stream filled in
// pieces of any size equals one filled at once, and each beep starts exactly at its sample.
//
// A pull source (a QIODevice behind a QAudioSink) keeps the index of the next frame it hands out:
// readData(data, maxlen) fills frames [next, next + maxlen / bytes per frame) with Fill and moves
// `next` on; silence is what it hands out between beeps. streamStartUs is the instant frame 0 is
// heard, on the countdown's clock; a new schedule (Start, or new phases while running) gets a new
// track on the same stream start. A page instead hands Web Audio RenderBeep's samples once and
// starts one buffer source per beep at contextStart + (beep - streamStart) / 1e6 seconds, all
// scheduled ahead at Start.
class BeepTrack {
 public:
  BeepTrack(const CountdownSchedule& s, int64_t streamStartUs, int sampleRate, const BeepTone& tone = {});

  const std::vector<int64_t>& onsets() const { return onsets_; }  // the beeps' first samples, ascending
  const std::vector<float>& beep() const { return beep_; }       // one beep's samples, in [-1, 1]
  int sampleRate() const { return rate_; }

  // Frames [from, from + out.size() / channels) of the stream, every channel the same: the beeps
  // that reach into them and silence elsewhere. `from` may be any frame, before the first beep or
  // after the last.
  // channels >= 1; samples after the last whole frame are zeroed.
  void Fill(int64_t from, std::span<float> out, int channels = 1) const;
  void Fill(int64_t from, std::span<int16_t> out, int channels = 1) const;

 private:
  template <class Sample, class Convert>
  void FillAs(int64_t from, std::span<Sample> out, int channels, Convert convert) const;

  std::vector<int64_t> onsets_;
  std::vector<float> beep_;
  int rate_;
};

// One beep's samples at a sample rate (what BeepTrack plays, and what a page hands Web Audio as
// the buffer it schedules at each beep instant).
std::vector<float> RenderBeep(int sampleRate, const BeepTone& tone = {});

}  // namespace engine
