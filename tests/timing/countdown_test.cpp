/*
 * Checks a countdown of consecutive phases from its timetable to its sound. Phase lengths go in as
 * milliseconds and become absolute microsecond instants for the phase ends and beeps; the state at
 * an instant is read from those, and the display texts are made from that state. A controller on a
 * hand-moved clock shows how starting, stopping and changing phases replace or drop the timetable.
 * Last, the beep instants are turned into sample positions and mixed into audio buffers, which
 * must not depend on how the stream is cut up.
 */
#include "timing/countdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Time moves only when a test writes `now`. The countdown reads the clock again at each query, so
// the clock has to outlive it.
struct FakeClock : MonotonicClock {
  int64_t now = 0;
  int64_t NowUs() const override { return now; }
};

// Uses EXPECT because ASSERT macros return without a value and cannot stand in a function that
// returns one. A failed Make is therefore reported, and the test carries on with whatever `value`
// holds.
CountdownSchedule MakeSchedule(int64_t startUs, std::vector<int64_t> phases, int beeps, int intervalMs) {
  TimerResult<CountdownSchedule> s = CountdownSchedule::Make(startUs, std::move(phases), beeps, intervalMs);
  EXPECT_TRUE(s.ok());
  return s.value;
}

// Beeps count back from each phase's end, the end included: six beeps 500 ms apart before 34521
// begin at 34521 - 5 * 500 = 32021. With phases of 1 ms only the beep on the end itself remains.
TEST(CountdownSchedule, PhaseEndsAndBeeps) {
  struct Case {
    std::vector<int64_t> phases;
    int beeps, interval;
    std::vector<int64_t> endsMs, beepsMs;  // after the start
  } cases[] = {
      {{300, 250, 400}, 3, 100, {300, 550, 950}, {100, 200, 300, 350, 450, 550, 750, 850, 950}},
      // A beep at or before a phase's start is dropped: 300 ms (phase 2's start) and 450 ms.
      {{300, 200, 150}, 3, 100, {300, 500, 650}, {100, 200, 300, 400, 500, 550, 650}},
      {{300, 200}, 0, 100, {300, 500}, {}},
      {{1, 1}, 20, 50, {1, 2}, {1, 2}},
      {{34521, 15679}, 6, 500, {34521, 50200},
       {32021, 32521, 33021, 33521, 34021, 34521, 47700, 48200, 48700, 49200, 49700, 50200}},
  };
  // The odd 123 µs exposes a start rounded to milliseconds: an end at 5'300'000 would be 299'877
  // µs after this start and come out as 299, not 300.
  const int64_t start = 5'000'123;
  for (const Case& c : cases) {
    const CountdownSchedule s = MakeSchedule(start, c.phases, c.beeps, c.interval);
    std::vector<int64_t> ends, beeps;
    for (int64_t e : s.phaseEndsUs()) ends.push_back((e - start) / 1000);
    for (int64_t b : s.beepsUs()) beeps.push_back((b - start) / 1000);
    EXPECT_EQ(ends, c.endsMs) << c.phases[0];
    EXPECT_EQ(beeps, c.beepsMs) << c.phases[0];
    EXPECT_EQ(s.endUs(), start + c.endsMs.back() * 1000);
  }
}

// Each bad row breaks one limit: at least one phase and at most kMaxCountdownPhases, each phase
// from 1 to kTimerMaxValue, 0 to 20 beeps, an interval of 50 to 2000 ms. The last row needs
// parentheses around its vector arguments, since braces would make a list of two phases.
TEST(CountdownSchedule, RejectsWhatItCannotRun) {
  struct Case {
    std::vector<int64_t> phases;
    int beeps, interval;
  } bad[] = {{{}, 6, 500},     {{0, 100}, 6, 500},   {{100, -1}, 6, 500},   {{kTimerMaxValue + 1}, 6, 500},
             {{100}, -1, 500}, {{100}, 21, 500},     {{100}, 6, 49},        {{100}, 6, 2001},
             {std::vector<int64_t>(kMaxCountdownPhases + 1, 100), 6, 500}};
  for (const Case& c : bad)
    EXPECT_EQ(CountdownSchedule::Make(0, c.phases, c.beeps, c.interval).error, TimerError::kOutOfRange)
        << c.phases.size() << " " << c.beeps << " " << c.interval;
  // The upper limits are inclusive, and kTimerMaxValue bounds each phase, not their sum.
  EXPECT_TRUE(CountdownSchedule::Make(0, {kTimerMaxValue, kTimerMaxValue}, 20, 2000).ok());
}

TEST(CountdownSchedule, StateAtEachInstant) {
  const int64_t start = 1'000'000;
  const CountdownSchedule s = MakeSchedule(start, {300, 250, 400}, 3, 100);
  struct Case {
    int64_t t;
    size_t phase;
    int64_t leftUs;
    bool finished;
    std::vector<int64_t> upcoming;
  } cases[] = {
      {start - 5000, 0, 300000, false, {250, 400}},  // before the start: as at the start
      {start, 0, 300000, false, {250, 400}},
      {start + 299999, 0, 1, false, {250, 400}},
      {start + 300000, 1, 250000, false, {400}},  // the end instant belongs to the next phase
      {start + 949999, 2, 1, false, {}},
      {start + 950000, 2, 0, true, {}},
      {start + 99'000'000, 2, 0, true, {}},
  };
  for (const Case& c : cases) {
    const CountdownState st = s.At(c.t);
    EXPECT_EQ(st.phase, c.phase) << c.t;
    EXPECT_EQ(st.phaseCount, 3u);
    EXPECT_EQ(st.leftUs, c.leftUs) << c.t;
    EXPECT_EQ(st.finished, c.finished) << c.t;
    EXPECT_EQ(st.upcomingMs, c.upcoming) << c.t;
    EXPECT_EQ(st.nextChangeUs.has_value(), !c.finished) << c.t;
    // A finished run has no next change, so the optional may be read only here. Before the start
    // the next change is already the end of phase 0, not the start instant.
    if (!c.finished) {
      EXPECT_EQ(*st.nextChangeUs, s.phaseEndsUs()[c.phase]) << c.t;
    }
  }
}

// One countdown is carried through the whole test, so each block depends on the clock, phases and
// run left by the one before.
TEST(Countdown, RunsStopsAndFollowsNewPhasesOnAFakeClock) {
  FakeClock clock;
  clock.now = 7'000'000;
  Countdown c(clock);
  EXPECT_EQ(c.Start(6, 500), TimerError::kOutOfRange);  // no phases yet
  EXPECT_EQ(c.State().phaseCount, 0u);
  ASSERT_EQ(c.SetPhases({300, 200}), TimerError::kNone);
  // A refused list must leave the earlier phases in place.
  EXPECT_EQ(c.SetPhases({300, 0}), TimerError::kOutOfRange);
  EXPECT_EQ(c.phasesMs(), (std::vector<int64_t>{300, 200}));

  // Idle: the phases in full, nothing to play.
  EXPECT_FALSE(c.Running());
  EXPECT_EQ(c.Schedule(), nullptr);
  EXPECT_EQ(c.State().leftUs, 300000);
  EXPECT_EQ(c.State().upcomingMs, (std::vector<int64_t>{200}));
  EXPECT_EQ(c.State().nextChangeUs, std::nullopt);

  ASSERT_EQ(c.Start(2, 100), TimerError::kNone);
  EXPECT_TRUE(c.Running());
  EXPECT_EQ(c.Schedule()->startUs(), 7'000'000);
  // The ends lie at 300 and 500 ms. At 250 ms 50 are left of phase 0; at 310 ms 190 are left of
  // phase 1.
  clock.now += 250'000;
  EXPECT_EQ(c.State().phase, 0u);
  EXPECT_EQ(c.State().leftUs, 50000);
  clock.now += 60'000;
  EXPECT_EQ(c.State().phase, 1u);
  EXPECT_EQ(c.State().leftUs, 190000);

  // New phases while running: same start instant, so 310 ms in is 10 ms into phase 1 of 400.
  ASSERT_EQ(c.SetPhases({400, 100}), TimerError::kNone);
  EXPECT_EQ(c.Schedule()->startUs(), 7'000'000);
  // The count of 2 and the interval of 100 from Start still apply to the new phases. The beep at
  // 7'300'000 stays listed although the clock is already at 7'310'000, and phase 1's beep at its
  // own start, 400 ms, is dropped.
  EXPECT_EQ(c.Schedule()->beepsUs(), (std::vector<int64_t>{7'300'000, 7'400'000, 7'500'000}));
  EXPECT_EQ(c.State().phase, 0u);
  EXPECT_EQ(c.State().leftUs, 90000);

  // Past the end: finished, no longer running, the state stays until Stop.
  clock.now = 7'500'000;
  EXPECT_FALSE(c.Running());
  EXPECT_TRUE(c.State().finished);
  EXPECT_NE(c.Schedule(), nullptr);
  c.Stop();
  EXPECT_EQ(c.Schedule(), nullptr);
  EXPECT_FALSE(c.State().finished);
  EXPECT_EQ(c.State().leftUs, 400000);

  // Stop in the middle, then a fresh start counts from the new instant.
  ASSERT_EQ(c.Start(0, 500), TimerError::kNone);
  clock.now += 100'000;
  c.Stop();
  EXPECT_FALSE(c.Running());
  clock.now += 1'000'000;
  ASSERT_EQ(c.Start(0, 500), TimerError::kNone);
  // Neither the 100 ms already run nor the second spent stopped counts towards the new run.
  EXPECT_EQ(c.State().leftUs, 400000);
  EXPECT_TRUE(c.Schedule()->beepsUs().empty());
  // Refused starts leave the current run alone: the check for `finished` below holds only if its
  // schedule is still there.
  EXPECT_EQ(c.Start(21, 500), TimerError::kOutOfRange);
  EXPECT_EQ(c.Start(6, 2001), TimerError::kOutOfRange);

  // A calibration after a finished run: the display shows the new phases, nothing restarts.
  clock.now += 10'000'000;
  EXPECT_TRUE(c.State().finished);
  ASSERT_EQ(c.SetPhases({390, 100}), TimerError::kNone);
  EXPECT_EQ(c.Schedule(), nullptr);
  EXPECT_FALSE(c.Running());
  EXPECT_EQ(c.State().leftUs, 390000);
}

// Times round up to the next millisecond, so 1001 µs reads 0.002 and 0.000 appears only when
// nothing is left. Negative values are held at zero, and seconds run past 60 without turning into
// minutes.
TEST(Countdown, DisplayTexts) {
  struct Case {
    int64_t leftUs;
    const char* text;
  } times[] = {{34'521'000, "34.521"}, {1, "0.001"},       {1000, "0.001"},      {1001, "0.002"},
               {0, "0.000"},           {-5, "0.000"},      {75'000'000, "75.000"}, {999'999, "1.000"}};
  for (const Case& c : times) EXPECT_EQ(CountdownTimeText(c.leftUs), c.text) << c.leftUs;

  const CountdownSchedule s = MakeSchedule(0, {34521, 15679, 3000}, 0, 500);
  EXPECT_EQ(CountdownPhaseText(s.At(0)), "フェーズ 1 / 3");
  EXPECT_EQ(CountdownUpcomingText(s.At(0)), "このあと 15.679 → 3.000");
  EXPECT_EQ(CountdownPhaseText(s.At(34'521'000)), "フェーズ 2 / 3");
  EXPECT_EQ(CountdownUpcomingText(s.At(34'521'000)), "このあと 3.000");
  EXPECT_EQ(CountdownPhaseText(s.At(60'000'000)), "フェーズ 3 / 3");
  EXPECT_EQ(CountdownUpcomingText(s.At(60'000'000)), "");
  EXPECT_EQ(CountdownPhaseText(CountdownState{}), "");
}

// Halves go towards plus infinity, so 220.5 gives 221 but -220.5 gives -220. In the last row the
// plain product of 10^15 µs and 192000 is 1.92 * 10^20, beyond what int64_t holds, so the two
// cannot simply be multiplied first.
TEST(BeepSamples, SampleAtRoundsToTheNearestSample) {
  struct Case {
    int64_t instant, start;
    int rate;
    int64_t sample;
  } cases[] = {
      {0, 0, 48000, 0},
      {10'417, 0, 48000, 500},  // 500.016
      {5'000, 0, 44100, 221},   // 220.5, halves up
      {-5'000, 0, 44100, -220},
      {1'000'010, 10, 48000, 48000},
      {3'000'000, 4'000'000, 48000, -48000},
      {1'000'000'000'000'000 + 7, 7, 192000, 192'000'000'000'000},  // no overflow over 31 years
  };
  for (const Case& c : cases) EXPECT_EQ(SampleAt(c.instant, c.start, c.rate), c.sample) << c.instant;

  // The beeps of a schedule land on their samples, wherever the stream started.
  const CountdownSchedule s = MakeSchedule(2'000'000, {300, 200}, 2, 100);
  // The stream begins 123.456 ms before the countdown, so the first beep falls at 323.456 * 48 =
  // 15525.888, rounded to 15526.
  const BeepTrack track(s, 2'000'000 - 123'456, 48000);
  // Beeps 200, 300, 400, 500 ms after the start, 123.456 ms into the stream: (x + 123.456) * 48.
  EXPECT_EQ(track.onsets(), (std::vector<int64_t>{15526, 20326, 25126, 29926}));
}

// A beep sounds from its onset for exactly its length, every sample of the track is the beep's
// or silence, and filling in pieces of any size gives the same stream.
TEST(BeepSamples, FillPutsEachBeepAtItsSampleAcrossBuffers) {
  const int rate = 48000;
  const CountdownSchedule s = MakeSchedule(0, {300, 200}, 3, 100);
  const BeepTrack track(s, -1'000, rate);
  const std::vector<float>& beep = track.beep();
  ASSERT_EQ(beep.size(), 2400u);
  // The last onset is 501 ms * 48 = 24048 and its beep ends at 26448, so the extra 4000 samples
  // hold the whole beep and some silence after it.
  const int64_t total = SampleAt(s.endUs(), -1'000, rate) + 4000;

  std::vector<float> whole(static_cast<size_t>(total));
  track.Fill(0, whole);
  std::vector<float> expected(whole.size(), 0.0f);
  // Plain assignment is enough here: onsets are 4800 samples apart and a beep is 2400 long, so
  // none overlap.
  for (int64_t o : track.onsets())
    for (size_t k = 0; k < beep.size(); ++k) expected[static_cast<size_t>(o) + k] = beep[k];
  EXPECT_EQ(whole, expected);
  for (int64_t o : track.onsets()) {
    EXPECT_EQ(whole[static_cast<size_t>(o) - 1], 0.0f) << o;
    EXPECT_NE(whole[static_cast<size_t>(o)], 0.0f) << o;
    EXPECT_NE(whole[static_cast<size_t>(o) + beep.size() - 1], 0.0f) << o;
  }

  // 2399 is one sample shorter than a beep, so no piece can hold a whole one, while 4096 can. The
  // final piece is usually shorter, hence the min below.
  for (size_t piece : {1u, 7u, 255u, 256u, 257u, 2399u, 4096u}) {
    std::vector<float> pieces(whole.size());
    for (size_t at = 0; at < pieces.size(); at += piece) {
      const size_t n = std::min(piece, pieces.size() - at);
      track.Fill(static_cast<int64_t>(at), std::span<float>(pieces).subspan(at, n));
    }
    EXPECT_EQ(pieces, whole) << piece;
  }

  // Interleaved 16-bit stereo: both channels, full scale, the same onsets, across a split beep.
  const int64_t o = track.onsets()[1];
  // Positions count frames while the spans count values, two per frame. `b` is filled in two
  // halves that meet 500 samples into the beep. The window holds this one beep only, as its
  // neighbours end before or start after it.
  std::vector<int16_t> a(2 * 3000), b(2 * 3000);
  track.Fill(o - 1000, std::span<int16_t>(a), 2);
  track.Fill(o - 1000, std::span<int16_t>(b).first(2 * 1500), 2);
  track.Fill(o + 500, std::span<int16_t>(b).subspan(2 * 1500), 2);
  EXPECT_EQ(a, b);
  for (size_t i = 0; i < 3000; ++i) {
    const int64_t k = static_cast<int64_t>(i) - 1000;  // samples since the onset
    const float v = (k >= 0 && k < 2400) ? beep[static_cast<size_t>(k)] : 0.0f;
    ASSERT_EQ(a[2 * i], static_cast<int16_t>(std::lround(v * 32767.0f))) << i;
    ASSERT_EQ(a[2 * i + 1], a[2 * i]) << i;
  }
}

// At 8000 Hz a 150 ms tone has 1200 samples, but onsets are 800 apart, so samples 2400 to 2799
// carry both beeps. Sample 2500 is 900 into the first and 100 into the second; by 3500 only the
// second still sounds.
TEST(BeepSamples, OverlappingBeepsAdd) {
  const CountdownSchedule s = MakeSchedule(0, {300}, 2, 100);
  BeepTone longTone;
  longTone.lengthMs = 150;
  const BeepTrack track(s, 0, 8000, longTone);
  ASSERT_EQ(track.onsets(), (std::vector<int64_t>{1600, 2400}));
  std::vector<float> out(4000);
  track.Fill(0, out);
  const std::vector<float>& beep = track.beep();
  EXPECT_EQ(out[2500], beep[900] + beep[100]);
  EXPECT_EQ(out[3500], beep[1100]);
  EXPECT_EQ(out[1599], 0.0f);
}

}  // namespace
}  // namespace engine
