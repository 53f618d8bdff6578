/*
 * Checks the timer arithmetic for generations 3 and 4, from the input fields through the phase
 * lengths to the Japanese memo lines and error texts. The tests start from a default timer or a
 * small builder, change a few fields, then call the phase functions, or the calibrate functions,
 * which also take the frame or delay that was hit. Expected values are literal milliseconds, so a
 * change to a default, a console's frame rate or the rounding shows up as a failed number. The
 * calls share no state, so the tests can run in any order. Several cases break two rules at once
 * to pin which error is reported first.
 */
#include "timing/timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/search_run.h"

namespace engine {
namespace {

using engine::testing_support::Lines;

// The memo function appends to the sink it is given instead of returning text, so the lines are
// taken from the sink after the call.
std::vector<std::string> Memo(const TimerPhases& p) {
  Lines memo;
  TimerPhaseMemo(p, memo);
  return memo.lines;
}

std::vector<std::string> Memo(const TimerCalibration& c) {
  Lines memo;
  TimerCalibrationMemo(c, memo);
  return memo.lines;
}

// Only these three fields are set. The calibration second, minimum length and frame rate keep
// their start-up values, so the expected numbers built on this helper depend on those defaults
// too.
Gen4Timer Gen4(int64_t calDelay, int64_t targetDelay, int64_t targetSecond) {
  Gen4Timer t;
  t.calDelay = calDelay;
  t.targetDelay = targetDelay;
  t.targetSecond = targetSecond;
  return t;
}

// Aggregate initialisation goes by position. The last three members are all integers, so
// reordering them in Gen3Timer would still compile and silently feed values into the wrong fields.
Gen3Timer Gen3Custom(std::optional<double> fps, int64_t preTimer, int64_t targetFrame, int64_t calibration) {
  return Gen3Timer{{TimerConsole::kCustom, fps}, preTimer, targetFrame, calibration};
}

TEST(Timer, StartUpValuesGiveThePhasesAndMemo) {
  const TimerResult<TimerPhases> ds = Gen4Phases(Gen4Timer{});
  ASSERT_TRUE(ds.ok());
  // The whole vector is compared, so the number and order of lines count as well. The clock line
  // appears even for 0 minutes, while the generation 3 memo below ends at the total.
  EXPECT_EQ(Memo(ds.value), (std::vector<std::string>{"フェーズ1 34521 ms", "フェーズ2 15679 ms", "合計 50200 ms",
                                                      "時計は狙う時刻の0分前に合わせる"}));
  Gen3Timer gba;
  gba.rate.console = TimerConsole::kGba;
  const TimerResult<TimerPhases> g3 = Gen3Phases(gba);
  ASSERT_TRUE(g3.ok());
  EXPECT_EQ(Memo(g3.value), (std::vector<std::string>{"フェーズ1 5000 ms", "フェーズ2 16743 ms", "合計 21743 ms"}));
  // The custom rate starts at the DS rate.
  Gen4Timer custom;
  custom.rate.console = TimerConsole::kCustom;
  EXPECT_EQ(Gen4Phases(custom).value.ms, ds.value.ms);
}

// minLen adds whole minutes to phase 1, and the clock offset counts the minutes of the
// uncalibrated total.
TEST(Timer, Gen4PhasesAndClockMinutes) {
  // Worked through for 500, 600, 50: the calibration C is -5650 ms and 600 frames are 10029 ms.
  // Phase 2 is 10029 + 5650 = 15679, and phase 1 is 50000 + 200 - 15679 = 34521. A larger C
  // therefore lengthens phase 1 and shortens phase 2 by the same amount, leaving the total at
  // 50200.
  struct Case {
    Gen4Timer t;
    std::vector<int64_t> phases;
    int64_t minutes;
  } cases[] = {
      {Gen4(500, 600, 50), {34521, 15679}, 0},
      {Gen4(500, 600, 0), {44521, 15679}, 1},      // 200 - 5650 ms lifted by one minute
      {Gen4(500, 5000, 50), {20974, 89226}, 1},    // 44550 - 83576 ms lifted by one minute
      {Gen4(500, 7000, 50), {47544, 122656}, 2},   // 44550 - 117006 ms lifted by two minutes
      {Gen4(838, 600, 50), {40171, 10029}, 0},     // C = 0 exactly
      {Gen4(0, 600, 30), {66164, 24036}, 0},       // 90200 ms in all, but 30200 ms without C
  };
  for (const Case& c : cases) {
    const TimerResult<TimerPhases> r = Gen4Phases(c.t);
    // A failed ASSERT leaves the test, so the values of a failed result are not compared; the
    // EXPECT lines below let the remaining cases run.
    ASSERT_TRUE(r.ok()) << c.t.targetDelay;
    EXPECT_EQ(r.value.ms, c.phases) << c.t.calDelay << " " << c.t.targetDelay << " " << c.t.targetSecond;
    EXPECT_EQ(r.value.clockMinutesEarly, c.minutes) << c.t.targetDelay;
  }
  // The minimum decides whether 4521 ms is lifted; 600000 lifts everything below ten minutes.
  Gen4Timer t = Gen4(500, 600, 20);
  EXPECT_EQ(Gen4Phases(t).value.ms, (std::vector<int64_t>{64521, 15679}));
  EXPECT_EQ(Gen4Phases(t).value.clockMinutesEarly, 1);
  // With second 20, phase 1 is 20200 - 15679 = 4521 ms. That is under the default minimum and
  // gains a minute, but a minimum of 0 accepts it as it is.
  t.minLength = 0;
  EXPECT_EQ(Gen4Phases(t).value.ms, (std::vector<int64_t>{4521, 15679}));
  EXPECT_EQ(Gen4Phases(t).value.clockMinutesEarly, 0);
  t = Gen4(500, 7000, 50);
  // Phase 1 starts at 50200 - 122656 = -72456 ms. Eleven minutes would bring it to 587544, still
  // under the minimum, so twelve are added.
  t.minLength = 600000;
  EXPECT_EQ(Gen4Phases(t).value.ms, (std::vector<int64_t>{647544, 122656}));
}

TEST(Timer, MinLenAddsWholeMinutes) {
  // A value equal to the minimum is left alone; one millisecond less costs a full minute.
  EXPECT_EQ(TimerMinLen(14000, 14000), 14000);
  EXPECT_EQ(TimerMinLen(13999, 14000), 73999);
  EXPECT_EQ(TimerMinLen(-46000, 14000), 14000);  // one minute
  EXPECT_EQ(TimerMinLen(-46001, 14000), 73999);  // two minutes
  EXPECT_EQ(TimerMinLen(-1, 0), 59999);
  // The shortfall here is exactly 50,000,010 minutes, so the result lands on the minimum. One
  // millisecond more in the next case needs another minute and ends at 659999.
  EXPECT_EQ(TimerMinLen(-3'000'000'000'000, 600000), 600000);
  EXPECT_EQ(TimerMinLen(-3'000'000'000'001, 600000), 659999);
}

// Three quarters of a miss within 167 ms, the whole miss beyond; 590 and 610 sit on the edges.
TEST(Timer, Gen4CalibrationFromTheDelayHit) {
  // The miss is rounded to milliseconds before it is turned back into frames. For 590 it is -10
  // frames or -167 ms, three quarters is -125.25 ms, and that is 7.49 frames, giving -7. Taking
  // three quarters of the frames directly would give -7.5, which rounds to -8.
  struct Case {
    int64_t hit, change, calDelay;
  } cases[] = {{590, -7, 493}, {620, 20, 520}, {589, -11, 489}, {610, 7, 507},
               {611, 11, 511}, {600, 0, 500}};
  for (const Case& c : cases) {
    const TimerResult<TimerCalibration> r = Gen4Calibrate(Gen4Timer{}, c.hit);
    ASSERT_TRUE(r.ok()) << c.hit;
    EXPECT_EQ(r.value.change, c.change) << c.hit;
    EXPECT_EQ(r.value.newValue, c.calDelay) << c.hit;
    Gen4Timer next;
    next.calDelay = c.calDelay;
    // The returned phases must equal those of a fresh timer holding the new calibration, which
    // shows they are computed after the change is applied.
    EXPECT_EQ(r.value.phases.ms, Gen4Phases(next).value.ms) << c.hit;
    EXPECT_EQ(r.value.phases.clockMinutesEarly, 0) << c.hit;
  }
  const std::vector<std::string> memo = Memo(Gen4Calibrate(Gen4Timer{}, 590).value);
  // Guards the indexing below. The five lines are the calibration line followed by the four lines
  // of a generation 4 phase memo.
  ASSERT_EQ(memo.size(), 5u);
  EXPECT_EQ(memo[0], "補正 -7 → 493");
  EXPECT_EQ(Memo(Gen4Calibrate(Gen4Timer{}, 620).value)[0], "補正 +20 → 520");
  EXPECT_EQ(Memo(Gen4Calibrate(Gen4Timer{}, 600).value)[0], "補正 +0 → 500");
}

// The sign is the reverse of generation 4: a late hit lowers the calibration, because here it is
// added straight to phase 2 (16743 - 167 = 16576). The full miss is applied even at 167 ms,
// without the three-quarter rule.
TEST(Timer, Gen3CalibrationFromTheFrameHit) {
  Gen3Timer gba;
  gba.rate.console = TimerConsole::kGba;
  const TimerResult<TimerCalibration> late = Gen3Calibrate(gba, 1010);  // 10 frames late: 167.4 ms earlier
  ASSERT_TRUE(late.ok());
  EXPECT_EQ(Memo(late.value), (std::vector<std::string>{"補正 -167 → -167", "フェーズ1 5000 ms", "フェーズ2 16576 ms",
                                                        "合計 21576 ms"}));
  // Feeds the first correction back in. Ten frames early adds the same 167 ms, returning the
  // calibration to 0 and phase 2 to 16743.
  gba.calibration = -167;
  const TimerResult<TimerCalibration> early = Gen3Calibrate(gba, 990);
  EXPECT_EQ(early.value.change, 167);
  EXPECT_EQ(early.value.newValue, 0);
  EXPECT_EQ(early.value.phases.ms, (std::vector<int64_t>{5000, 16743}));
}

// Exact halves go to the even neighbour: 400 fps is 2.5 ms a frame, 500 fps 2 ms.
TEST(Timer, RoundsExactHalvesToEven) {
  const double f25 = TimerFrameMs(TimerConsole::kCustom, 400.0).value;
  const double f2 = TimerFrameMs(TimerConsole::kCustom, 500.0).value;
  // The table needs true ties, so the frame length must be exactly 2.5; the slightest error would
  // turn 7.5 into an ordinary rounding case.
  ASSERT_EQ(f25, 2.5);
  struct Case {
    double in;
    int64_t ms, frames;  // TimerToMs(in, 2.5), TimerToFrames(in, 2)
  } cases[] = {{1, 2, 0}, {3, 8, 2}, {5, 12, 2}, {7, 18, 4}, {-1, -2, 0}, {-3, -8, -2}, {-5, -12, -2}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimerToMs(c.in, f25), c.ms) << c.in;
    EXPECT_EQ(TimerToFrames(c.in, f2), c.frames) << c.in;
  }
  // Only an exact half goes to the even neighbour. This value is just above 2.5, so it must reach
  // 3; a rounding with a tolerance would give 2.
  EXPECT_EQ(RoundHalfEven(2.5000000000001), 3);
  EXPECT_EQ(RoundHalfEven(-2.4999999999999), -2);
  // Through a whole tool: 3 frames at 400 fps are 7.5 ms, counted as 8.
  EXPECT_EQ(Gen3Phases(Gen3Custom(400.0, 5000, 3, 0)).value.ms, (std::vector<int64_t>{5000, 8}));
  EXPECT_EQ(Gen3Phases(Gen3Custom(400.0, 5000, 5, 0)).value.ms, (std::vector<int64_t>{5000, 12}));
}

TEST(Timer, ChecksTheCustomFrameRate) {
  // The upper bound is inclusive and the lower one is not. NaN needs its own case because ordered
  // comparisons with it are false, so a test that only looks for values too low or too high would
  // let it through.
  struct Case {
    std::optional<double> fps;
    bool ok;
  } cases[] = {{std::nullopt, false}, {0.0, false}, {-1.0, false}, {1000.0, true}, {1000.0001, false},
               {0.001, true}, {std::numeric_limits<double>::quiet_NaN(), false}, {60.0, true}};
  for (const Case& c : cases) {
    const TimerResult<double> f = TimerFrameMs(TimerConsole::kCustom, c.fps);
    EXPECT_EQ(f.error, c.ok ? TimerError::kNone : TimerError::kFrameRate) << c.fps.value_or(-99);
    EXPECT_EQ(Gen3Phases(Gen3Custom(c.fps, 5000, 1000, 0)).error, f.error) << c.fps.value_or(-99);
  }
  // The fixed consoles never read the custom field.
  EXPECT_TRUE(TimerFrameMs(TimerConsole::kGbaSlot, std::nullopt).ok());
  EXPECT_EQ(Gen3Phases(Gen3Custom(60.0, 5000, 1000, 0)).value.ms, (std::vector<int64_t>{5000, 16667}));
  EXPECT_EQ(Gen3Phases(Gen3Timer{{TimerConsole::kGbaSlot, {}}, 5000, 1000, 0}).value.ms,
            (std::vector<int64_t>{5000, 16763}));
}

TEST(Timer, EveryRangeAndPhaseError) {
  using E = TimerError;
  // Each call starts from a fresh default timer, so an error can come only from the fields its
  // setter touches.
  auto g4 = [](auto set) {
    Gen4Timer t;
    set(t);
    return Gen4Phases(t).error;
  };
  auto g3 = [](auto set) {
    Gen3Timer t;
    set(t);
    return Gen3Phases(t).error;
  };
  const std::pair<E, E> fourth[] = {
      {g4([](Gen4Timer& t) { t.minLength = -1; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.minLength = 600001; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.calDelay = -1; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.calDelay = 1000001; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.calSecond = -1; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.calSecond = 60; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.targetDelay = -1; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.targetDelay = 1000001; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.targetSecond = -1; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.targetSecond = 60; }), E::kOutOfRange},
      {g4([](Gen4Timer& t) { t.calSecond = 59, t.targetSecond = 0, t.minLength = 600000; }), E::kNone},
      {g4([](Gen4Timer& t) { t.targetDelay = 1000000, t.calDelay = 1000000; }), E::kNone},
      // Phase 2 = toMs(0) - toMs(1000) is negative.
      {g4([](Gen4Timer& t) { t.calDelay = 1000, t.calSecond = 0, t.targetDelay = 0; }), E::kPhaseTooShort},
      // The frame rate is looked at first.
      {g4([](Gen4Timer& t) { t.rate.console = TimerConsole::kCustom, t.rate.customFps = 0.0, t.calDelay = -1; }),
       E::kFrameRate},
  };
  // The errors were already computed while the table was being built, so the index is the only
  // clue to which case failed.
  for (size_t i = 0; i < std::size(fourth); ++i) EXPECT_EQ(fourth[i].first, fourth[i].second) << "case " << i;
  // A pre-timer may be negative and in range yet still fail, as the phase must last at least 1 ms.
  // At the GBA rate 1000 frames are 16743 ms, so a calibration of -16743 leaves 0 and fails, while
  // -16742 leaves 1 and passes.
  const std::pair<E, E> third[] = {
      {g3([](Gen3Timer& t) { t.preTimer = -600001; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.preTimer = 600001; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.targetFrame = -1; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.targetFrame = 1000001; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.calibration = -600001; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.calibration = 600001; }), E::kOutOfRange},
      {g3([](Gen3Timer& t) { t.preTimer = 600000, t.calibration = 600000, t.targetFrame = 1000000; }), E::kNone},
      {g3([](Gen3Timer& t) { t.preTimer = 0; }), E::kPhaseTooShort},
      {g3([](Gen3Timer& t) { t.preTimer = -600000; }), E::kPhaseTooShort},
      {g3([](Gen3Timer& t) { t.preTimer = 1; }), E::kNone},
      {g3([](Gen3Timer& t) { t.rate.console = TimerConsole::kGba, t.calibration = -16743; }), E::kPhaseTooShort},
      {g3([](Gen3Timer& t) { t.rate.console = TimerConsole::kGba, t.calibration = -16742; }), E::kNone},
      // 10^6 frames of 10^7 ms each: beyond what the timer counts.
      {g3([](Gen3Timer& t) {
         // The rate is positive and under 1000, so it passes the frame rate check; the error comes
         // from the size of the resulting phase.
         t.rate.console = TimerConsole::kCustom, t.rate.customFps = 0.0001, t.targetFrame = 1000000;
       }),
       E::kOutOfRange},
  };
  for (size_t i = 0; i < std::size(third); ++i) EXPECT_EQ(third[i].first, third[i].second) << "case " << i;
}

TEST(Timer, CalibrationErrors) {
  using E = TimerError;
  EXPECT_EQ(Gen4Calibrate(Gen4Timer{}, std::nullopt).error, E::kHitMissing);
  EXPECT_EQ(Gen3Calibrate(Gen3Timer{}, std::nullopt).error, E::kHitMissing);
  for (const int64_t hit : {-5, -1, 1000001}) {
    EXPECT_EQ(Gen4Calibrate(Gen4Timer{}, hit).error, E::kOutOfRange) << hit;
    EXPECT_EQ(Gen3Calibrate(Gen3Timer{}, hit).error, E::kOutOfRange) << hit;
  }
  // 0 is a frame like any other.
  Gen4Timer nearZero = Gen4(700, 0, 50);
  // With a target delay of 0, phase 2 is just the negated C, so the calibration delay has to stay
  // below 838, where C is 0. At 700 about 2307 ms remain.
  EXPECT_TRUE(Gen4Calibrate(nearZero, 0).ok());
  EXPECT_TRUE(Gen3Calibrate(Gen3Timer{}, 0).ok());
  Gen3Timer farFrame;
  farFrame.targetFrame = 1000000;
  EXPECT_TRUE(Gen3Calibrate(farFrame, 1000000).ok());
  // The fields come before the hit.
  Gen4Timer badSecond;
  badSecond.calSecond = 60;
  EXPECT_EQ(Gen4Calibrate(badSecond, std::nullopt).error, E::kOutOfRange);
  // A new calibration outside its field's range.
  Gen4Timer low = Gen4(5, 600, 50);
  // The hit is 599 frames early, which would take the calibration delay from 5 to -594, below its
  // lower limit of 0.
  EXPECT_EQ(Gen4Calibrate(low, 1).error, E::kCalibrationOutOfRange);
  Gen3Timer high;
  high.calibration = 599990;
  EXPECT_EQ(Gen3Calibrate(high, 1).error, E::kCalibrationOutOfRange);
  // A calibration that leaves a phase below 1 ms.
  Gen3Timer shortPhase;
  shortPhase.targetFrame = 10;
  // Ten frames last about 167 ms, and a hit ten frames late takes the same amount off. The new
  // calibration is within its own range, so the error reported is the empty phase.
  EXPECT_EQ(Gen3Calibrate(shortPhase, 20).error, E::kPhaseTooShort);
}

TEST(Timer, ErrorBoxes) {
  EXPECT_EQ(TimerErrorBox(TimerError::kNone), "");
  EXPECT_EQ(TimerErrorBox(TimerError::kOutOfRange), "タイマーの値が範囲外です");
  EXPECT_EQ(TimerErrorBox(TimerError::kPhaseTooShort), "フェーズが0ms以下になります。値を見直してください");
  EXPECT_EQ(TimerErrorBox(TimerError::kFrameRate), "フレームレートは0より大きく1000以下の数を入力してください");
  EXPECT_EQ(TimerErrorBox(TimerError::kHitMissing), "当たった遅延（フレーム）を入力してください");
}

}  // namespace
}  // namespace engine
