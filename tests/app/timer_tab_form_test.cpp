// The timer tab's tools on the headless form: the phases and calibrations reach the memo, the
// written fields and the countdown; a box leaves the memo as it was and counts nothing down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_form.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

// Both buttons run on one form, so the second result has to replace the first in the memo and the
// countdown, not follow it.
TEST(TimerTab, PhasesOfBothGenerationsReachTheMemoAndTheCountdown) {
  HeadlessForm form;
  form.Click("Timer4Button");
  // The total is the sum of the phases: 34521 + 15679 = 50200.
  EXPECT_EQ(form.MemoLines("TimerMemo"),
            (Lines{"フェーズ1 34521 ms", "フェーズ2 15679 ms", "合計 50200 ms", "時計は狙う時刻の0分前に合わせる"}));
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{34521, 15679}));

  form.Preset("TimerConsole", "GBA");
  form.Click("Timer3Button");
  // On the GBA the second phase is 1000 frames at about 59.7275 per second, which is 16743 ms
  // after rounding. The slightly faster DS rate would make it shorter.
  EXPECT_EQ(form.MemoLines("TimerMemo"), (Lines{"フェーズ1 5000 ms", "フェーズ2 16743 ms", "合計 21743 ms"}));
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{5000, 16743}));
  EXPECT_TRUE(form.Boxes().empty());
}

TEST(TimerTab, CalibrationWritesTheNewValueEmptiesTheHitAndUpdatesARunningCountdown) {
  // Both cases start from a stored 500: 500 - 7 = 493 and 500 + 20 = 520. The hits lie 30 frames
  // apart but the corrections 27, so the correction is not simply the distance to the aim.
  const struct {
    const char* hit;
    const char* calDelay;
    const char* firstLine;
  } cases[] = {{"590", "493", "補正 -7 → 493"}, {"620", "520", "補正 +20 → 520"}};
  for (const auto& c : cases) {
    HeadlessForm form;
    form.Click("Timer4Button");
    // The countdown has to be running before the calibration, so that the later comparison shows
    // new phases reaching it without a second start.
    form.Click("TimerStart");
    ASSERT_TRUE(form.CountdownRunning()) << c.hit;
    form.Preset("TimerDelayHit", c.hit);
    form.Click("Timer4CalibrateButton");
    EXPECT_EQ(form.Text("TimerCalDelay"), c.calDelay) << c.hit;
    // Emptying the field keeps one hit from being applied twice: a further click finds no hit and
    // gets the box that asks for one.
    EXPECT_EQ(form.Text("TimerDelayHit"), "") << c.hit;
    const Lines memo = form.MemoLines("TimerMemo");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo[0], c.firstLine);
    // The running countdown took the new phases at once.
    EXPECT_TRUE(form.CountdownRunning());
    EXPECT_EQ(form.countdown.phasesMs, form.state().TimerPhases) << c.hit;
    // Countdown and state would also agree if neither had been updated, so the phases from before
    // the calibration are excluded by value.
    EXPECT_NE(form.countdown.phasesMs, (std::vector<int64_t>{34521, 15679})) << c.hit;
  }
  HeadlessForm gen3;
  // Ten frames short of the aim of 1000, so the correction is positive: 10 frames at about 59.8261
  // per second last 167 ms after rounding.
  gen3.Preset("TimerFrameHit", "990");
  gen3.Click("Timer3CalibrateButton");
  EXPECT_EQ(gen3.Text("TimerCalibration"), "167");  // toMs(10 frames) at the DS rate
  EXPECT_EQ(gen3.MemoLines("TimerMemo")[0], "補正 +167 → 167");
}

TEST(TimerTab, EveryBoxLeavesTheMemoAndTheFieldsAsTheyWere) {
  const struct {
    const char* button;
    const char* field;
    const char* text;
    const char* box;
  } cases[] = {
      // Every field's box names it and its range.
      {"Timer4Button", "TimerCalSecond", "60", "キャリブ秒は0から59までの数を入力してください"},
      {"Timer4Button", "TimerCalSecond", "-1", "キャリブ秒は0から59までの数を入力してください"},
      {"Timer4Button", "TimerCalDelay", "1000001", "キャリブ遅延は0から1000000までの数を入力してください"},
      {"Timer4Button", "TimerTargetDelay", "-1", "目標の遅延は0から1000000までの数を入力してください"},
      {"Timer4Button", "TimerTargetSecond", "60", "目標の秒は0から59までの数を入力してください"},
      {"Timer4Button", "TimerMinLength", "600001", "最短フェーズは0から600000までの数を入力してください"},
      {"Timer4Button", "TimerConsole", "PS2",
       "機種は「DS・DSi・3DS」「DSのGBAスロット」「GBA」「カスタム」から選んでください"},
      {"Timer3Button", "TimerConsole", "",
       "機種は「DS・DSi・3DS」「DSのGBAスロット」「GBA」「カスタム」から選んでください"},
      {"Timer3Button", "TimerMinLength", "-1", "最短フェーズは0から600000までの数を入力してください"},
      {"Timer3Button", "TimerPreTimer", "-600001", "プレタイマーは-600000から600000までの数を入力してください"},
      {"Timer3Button", "TimerTargetFrame", "1000001", "目標のフレームは0から1000000までの数を入力してください"},
      {"Timer3Button", "TimerCalibration", "600001", "キャリブ(ms)は-600000から600000までの数を入力してください"},
      {"Timer3Button", "TimerPreTimer", "0", "フェーズが0ms以下になります。値を見直してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "", "当たった遅延（フレーム）を入力してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "  ", "当たった遅延（フレーム）を入力してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "-1", "当たった遅延は0から1000000までの数を入力してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "1000001", "当たった遅延は0から1000000までの数を入力してください"},
      {"Timer3CalibrateButton", "TimerFrameHit", "", "当たったフレームを入力してください"},
      {"Timer3CalibrateButton", "TimerFrameHit", "-3", "当たったフレームは0から1000000までの数を入力してください"},
      // A hit the calibration cannot take: 0 is a real delay, 100 frames below the aim.
      {"Timer4CalibrateButton", "TimerDelayHit", "0", "補正後のキャリブ遅延が0から1000000の範囲を外れます"},
      {"TimerStart", "TimerBeeps", "21", "ビープ数は0から20までの数を入力してください"},
      {"TimerStart", "TimerBeeps", "-3", "ビープ数は0から20までの数を入力してください"},
      {"TimerStart", "TimerBeepInterval", "0", "ビープの間隔(ms)は50から2000までの数を入力してください"},
      {"TimerStart", "TimerBeepInterval", "2001", "ビープの間隔(ms)は50から2000までの数を入力してください"},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.button) + " " + c.field + "='" + c.text + "'";
    HeadlessForm form;
    // A calculation comes first: the memo then has lines that could be lost, and TimerStart gets
    // as far as its beep checks instead of asking for a calculation.
    form.Click("Timer4Button");
    const Lines before = form.MemoLines("TimerMemo");
    form.Preset(c.field, c.text);
    // Forgets the writes of the setup, so that the list checked below holds those of the tested
    // click.
    form.ClearWrites();
    form.Click(c.button);
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{c.box}) << where;
    EXPECT_EQ(form.MemoLines("TimerMemo"), before) << where;
    EXPECT_TRUE(form.Writes().empty()) << where;
    EXPECT_FALSE(form.CountdownRunning()) << where;
  }
  // A custom frame rate that is no number, or outside (0, 1000].
  for (const char* fps : {"abc", "0", "1000.5", "-1"}) {
    HeadlessForm form;
    // The rate is tried at 0, which is excluded, and above the inclusive 1000. Text that is no
    // number gets the same range box here, while the integer fields report a conversion error.
    form.Preset("TimerConsole", "カスタム");
    form.Preset("TimerFps", fps);
    form.Click("Timer4Button");
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{"フレームレートは0より大きく1000以下の数を入力してください"}) << fps;
  }
  // A field that holds no integer ends with the conversion error, the hits as every other field.
  const struct {
    const char* button;
    const char* field;
    const char* text;
  } notIntegers[] = {
      {"Timer4Button", "TimerTargetSecond", "x"},
      {"Timer4CalibrateButton", "TimerDelayHit", "590.0"},
      {"Timer4CalibrateButton", "TimerDelayHit", "abc"},
      {"Timer3CalibrateButton", "TimerFrameHit", "4294967296"},
  };
  // Being an integer is tested before the range: 590.0 is refused though its value would fit, and
  // 4294967296 is 2^32, too large for 32 bits, so it counts as no integer, whereas 1000001 gets
  // the range box.
  for (const auto& c : notIntegers) {
    HeadlessForm form;
    form.Preset(c.field, c.text);
    form.Click(c.button);
    const std::string error = std::string("'") + c.text + "' は整数ではありません.";
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{error}) << c.text;  // that error alone
    EXPECT_EQ(form.Errors(), std::vector<std::string>{error}) << c.text;
  }
}

// A hit of 0 is a real delay or frame (a coin check can write it) and calibrates like any other.
TEST(TimerTab, AHitOfZeroCalibrates) {
  HeadlessForm gen4;
  // Aim and hit are both 0, so the correction is 0 and the 700 stays. Code that took a zero for a
  // missing hit would show a box instead.
  gen4.Preset("TimerCalDelay", "700");
  gen4.Preset("TimerTargetDelay", "0");
  gen4.Preset("TimerDelayHit", "0");
  gen4.Click("Timer4CalibrateButton");
  EXPECT_TRUE(gen4.Boxes().empty());
  EXPECT_EQ(gen4.MemoLines("TimerMemo")[0], "補正 +0 → 700");
  EXPECT_EQ(gen4.Text("TimerDelayHit"), "");

  HeadlessForm gen3;
  // Again ten frames short of the aim, this time with a hit of 0, and the result is the same 167
  // as for 990 against 1000.
  gen3.Preset("TimerTargetFrame", "10");
  gen3.Preset("TimerFrameHit", "0");
  gen3.Click("Timer3CalibrateButton");
  EXPECT_TRUE(gen3.Boxes().empty());
  EXPECT_EQ(gen3.Text("TimerCalibration"), "167");  // toMs(10 frames) at the DS rate
  EXPECT_EQ(gen3.MemoLines("TimerMemo")[0], "補正 +167 → 167");
}

TEST(TimerTab, StartCountsDownTheLastPhasesWithTheBeepSettingsAndStopEndsIt) {
  HeadlessForm form;
  form.Click("TimerStart");  // nothing computed yet
  EXPECT_EQ(form.Boxes(), std::vector<std::string>{"先に「計算」を押してください"});
  EXPECT_FALSE(form.CountdownRunning());

  form.Preset("TimerConsole", "GBA");
  form.Click("Timer3Button");
  // Set after the phases were computed: beep count, interval and sound are read at the start, so
  // changing them needs no new calculation.
  form.Preset("TimerBeeps", "3");
  form.Preset("TimerBeepInterval", "250");
  form.PresetChecked("TimerSound", false);
  form.Click("TimerStart");
  ASSERT_TRUE(form.CountdownRunning());
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{5000, 16743}));
  EXPECT_EQ(form.countdown.beeps, 3);
  EXPECT_EQ(form.countdown.intervalMs, 250);
  EXPECT_FALSE(form.countdown.sound);
  // The same button stops a countdown that is running.
  form.Click("TimerStart");
  EXPECT_FALSE(form.CountdownRunning());
}

}  // namespace
}  // namespace app
