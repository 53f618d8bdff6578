/*
 * Lays a countdown out once as absolute instants and then answers the display and the audio from
 * them. CountdownSchedule::Make checks the input and works out the phase ends and beeps in
 * microseconds; Countdown holds the current run as a shared pointer to a const schedule and asks
 * At for the state at the clock's now. BeepTrack turns the same beep instants into sample
 * positions and mixes one rendered beep in at each. New phases replace the schedule instead of
 * editing it, so a track keeps the onsets it was built with.
 */
#include "timing/countdown.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/format.h"
#include "core/lang.h"

namespace engine {

int64_t SteadyClock::NowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TimerResult<CountdownSchedule> CountdownSchedule::Make(int64_t startUs, std::vector<int64_t> phasesMs, int beeps,
                                                       int intervalMs) {
  const bool ok = !phasesMs.empty() && phasesMs.size() <= kMaxCountdownPhases && beeps >= 0 && beeps <= kMaxBeeps &&
                  intervalMs >= kMinBeepIntervalMs && intervalMs <= kMaxBeepIntervalMs &&
                  std::all_of(phasesMs.begin(), phasesMs.end(), [](int64_t p) { return p >= 1 && p <= kTimerMaxValue; });
  if (!ok) return {TimerError::kOutOfRange, {}};
  CountdownSchedule s;
  s.start_ = startUs;
  s.beepCount_ = beeps;
  s.interval_ = intervalMs;
  int64_t phaseStart = startUs;
  for (int64_t p : phasesMs) {
    const int64_t end = phaseStart + p * 1000;
    s.ends_.push_back(end);
    // Counting k down puts the instants in ascending order, which the binary search in
    // BeepTrack::FillAs relies on. A 1000 ms phase with 3 beeps 500 ms apart has candidates at 0,
    // 500 and 1000 ms after its start; the one at 0 is dropped.
    for (int k = beeps - 1; k >= 0; --k) {
      const int64_t at = end - int64_t{k} * intervalMs * 1000;
      if (at > phaseStart) s.beeps_.push_back(at);
    }
    phaseStart = end;
  }
  s.phases_ = std::move(phasesMs);
  return {TimerError::kNone, std::move(s)};
}

CountdownState CountdownSchedule::At(int64_t nowUs) const {
  CountdownState st;
  st.phaseCount = phases_.size();
  if (phases_.empty()) return st;
  const int64_t t = std::max(nowUs, start_);
  // Finds the first end strictly after t, so at an end the next phase is already current and
  // leftUs stays above 0. With ends at 1000 and 3000, t = 1000 gives i = 1.
  const size_t i = static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), t) - ends_.begin());
  if (i == ends_.size()) {
    st.phase = i - 1;
    st.finished = true;
    return st;
  }
  st.phase = i;
  st.leftUs = ends_[i] - t;
  st.upcomingMs.assign(phases_.begin() + static_cast<std::ptrdiff_t>(i) + 1, phases_.end());
  st.nextChangeUs = ends_[i];
  return st;
}

TimerError Countdown::SetPhases(std::vector<int64_t> phasesMs) {
  // A finished run gives way to the new phases shown in full; a running one goes on with them.
  if (run_ && !Running()) run_.reset();
  // A live run keeps its start, beeps and interval, so shorter phases may put its end in the past
  // and finish it at once. Without a run, 0 beeps and the smallest interval pass Make's range
  // test, which leaves only the phases to be judged.
  const int64_t start = run_ ? run_->startUs() : 0;
  const int beeps = run_ ? run_->beepCount() : 0;
  const int interval = run_ ? run_->beepIntervalMs() : kMinBeepIntervalMs;
  TimerResult<CountdownSchedule> s = CountdownSchedule::Make(start, phasesMs, beeps, interval);
  if (!s.ok()) return s.error;
  phases_ = std::move(phasesMs);
  // Whoever holds the old pointer goes on reading the old schedule and must call Schedule() again
  // to get the new phases.
  if (run_) run_ = std::make_shared<const CountdownSchedule>(std::move(s.value));
  return TimerError::kNone;
}

TimerError Countdown::Start(int beeps, int intervalMs) {
  TimerResult<CountdownSchedule> s = CountdownSchedule::Make(clock_.NowUs(), phases_, beeps, intervalMs);
  if (!s.ok()) return s.error;
  run_ = std::make_shared<const CountdownSchedule>(std::move(s.value));
  return TimerError::kNone;
}

void Countdown::Stop() { run_.reset(); }

bool Countdown::Running() const { return run_ && clock_.NowUs() < run_->endUs(); }

CountdownState Countdown::State() const {
  if (run_) return run_->At(clock_.NowUs());
  // Idle is drawn as a run started at 0 and looked at in that same instant: first phase in full,
  // the rest upcoming. Without phases Make refuses, and the default state has phaseCount 0.
  const TimerResult<CountdownSchedule> idle = CountdownSchedule::Make(0, phases_, 0, kMinBeepIntervalMs);
  if (!idle.ok()) return {};
  CountdownState s = idle.value.At(0);
  s.nextChangeUs.reset();
  return s;
}

std::string CountdownTimeText(int64_t leftUs) {
  // Adding 999 before the division rounds up: 1 us left shows as 0.001, and 1000 us does too.
  const long long ms = leftUs <= 0 ? 0 : (leftUs + 999) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", ms / 1000, ms % 1000);
  return text;
}

std::string CountdownPhaseText(const CountdownState& s) {
  if (s.phaseCount == 0) return {};
  return rng::Format(rng::Tr("フェーズ %zu / %zu"), s.phase + 1, s.phaseCount);
}

std::string CountdownUpcomingText(const CountdownState& s) {
  std::string text;
  for (int64_t ms : s.upcomingMs) {
    text += text.empty() ? rng::Tr("このあと ") : " → ";
    text += CountdownTimeText(ms * 1000);
  }
  return text;
}

int64_t SampleAt(int64_t instantUs, int64_t streamStartUs, int sampleRate) {
  // Whole seconds and the microseconds left over, so that the product cannot overflow.
  constexpr int64_t kUs = 1'000'000;
  const int64_t d = instantUs - streamStartUs;
  int64_t seconds = d / kUs, us = d % kUs;
  // Division truncates toward zero, so before the stream start a second is borrowed to bring us
  // into 0..999999; otherwise negative instants would round differently. At 48000 Hz, d = -1
  // becomes -1 s and 999999 us, which gives sample 0.
  if (us < 0) us += kUs, --seconds;
  return seconds * sampleRate + (us * sampleRate + kUs / 2) / kUs;
}

std::vector<float> RenderBeep(int sampleRate, const BeepTone& tone) {
  const int64_t length = int64_t{tone.lengthMs} * sampleRate / 1000;
  // At least one sample, so that a fade of 0 ms does not divide by zero. At 48000 Hz the default
  // tone has 2400 samples and a fade of 240, and its first and last samples both get envelope
  // 1/240.
  const double fade = std::max(1.0, tone.fadeMs * sampleRate / 1000.0);
  std::vector<float> out(static_cast<size_t>(std::max<int64_t>(length, 0)));
  for (int64_t k = 0; k < length; ++k) {
    const double envelope = std::min({1.0, (k + 1) / fade, (length - k) / fade});
    // Half a sample into the wave, so that the first sample of a beep is already not silent.
    const double wave = std::sin(2 * std::numbers::pi * tone.frequencyHz * (k + 0.5) / sampleRate);
    out[static_cast<size_t>(k)] = static_cast<float>(tone.amplitude * envelope * wave);
  }
  return out;
}

BeepTrack::BeepTrack(const CountdownSchedule& s, int64_t streamStartUs, int sampleRate, const BeepTone& tone)
    : beep_(RenderBeep(sampleRate, tone)), rate_(sampleRate) {
  for (int64_t at : s.beepsUs()) onsets_.push_back(SampleAt(at, streamStartUs, sampleRate));
}

template <class Sample, class Convert>
void BeepTrack::FillAs(int64_t from, std::span<Sample> out, int channels, Convert convert) const {
  const int64_t length = static_cast<int64_t>(beep_.size());
  const size_t frames = out.size() / static_cast<size_t>(channels);
  // In blocks, mixing into a small buffer on the stack: an audio callback should not allocate.
  constexpr size_t kBlock = 256;
  float mix[kBlock];
  for (size_t done = 0; done < frames; done += kBlock) {
    const size_t n = std::min(kBlock, frames - done);
    const int64_t lo = from + static_cast<int64_t>(done), hi = lo + static_cast<int64_t>(n);
    std::fill(mix, mix + n, 0.0f);
    // The beeps that reach into [lo, hi): onset in (lo - length, hi).
    for (auto o = std::upper_bound(onsets_.begin(), onsets_.end(), lo - length); o != onsets_.end() && *o < hi; ++o)
      for (int64_t i = std::max(lo, *o); i < std::min(hi, *o + length); ++i)
        mix[i - lo] += beep_[static_cast<size_t>(i - *o)];
    for (size_t i = 0; i < n; ++i) {
      // Overlapping beeps add up in mix, so the sum is clamped before conversion; the int16_t
      // version needs this to stay within -32767..32767.
      const Sample v = convert(std::clamp(mix[i], -1.0f, 1.0f));
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>((done + i) * static_cast<size_t>(channels)), channels, v);
    }
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * static_cast<size_t>(channels)), out.end(), Sample{});
}

void BeepTrack::Fill(int64_t from, std::span<float> out, int channels) const {
  FillAs(from, out, channels, [](float v) { return v; });
}

void BeepTrack::Fill(int64_t from, std::span<int16_t> out, int channels) const {
  FillAs(from, out, channels, [](float v) { return static_cast<int16_t>(std::lround(v * 32767.0f)); });
}

}  // namespace engine
