// The timer tab's tools on the headless form: the phases and calibrations reach the memo, the
// written fields and the countdown; a box leaves the memo as it was and counts nothing down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_form.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

TEST(TimerTab, PhasesOfBothGenerationsReachTheMemoAndTheCountdown) {
  HeadlessForm form;
  form.Click("Timer4Button");
  EXPECT_EQ(form.MemoLines("TimerMemo"),
            (Lines{"フェーズ1 34521 ms", "フェーズ2 15679 ms", "合計 50200 ms", "時計は狙う時刻の0分前に合わせる"}));
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{34521, 15679}));

  form.Preset("TimerConsole", "GBA");
  form.Click("Timer3Button");
  EXPECT_EQ(form.MemoLines("TimerMemo"), (Lines{"フェーズ1 5000 ms", "フェーズ2 16743 ms", "合計 21743 ms"}));
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{5000, 16743}));
  EXPECT_TRUE(form.Boxes().empty());
}

TEST(TimerTab, CalibrationWritesTheNewValueEmptiesTheHitAndUpdatesARunningCountdown) {
  const struct {
    const char* hit;
    const char* calDelay;
    const char* firstLine;
  } cases[] = {{"590", "493", "補正 -7 → 493"}, {"620", "520", "補正 +20 → 520"}};
  for (const auto& c : cases) {
    HeadlessForm form;
    form.Click("Timer4Button");
    form.Click("TimerStart");
    ASSERT_TRUE(form.CountdownRunning()) << c.hit;
    form.Preset("TimerDelayHit", c.hit);
    form.Click("Timer4CalibrateButton");
    EXPECT_EQ(form.Text("TimerCalDelay"), c.calDelay) << c.hit;
    EXPECT_EQ(form.Text("TimerDelayHit"), "") << c.hit;
    const Lines memo = form.MemoLines("TimerMemo");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo[0], c.firstLine);
    // The running countdown took the new phases at once.
    EXPECT_TRUE(form.CountdownRunning());
    EXPECT_EQ(form.countdown.phasesMs, form.state().TimerPhases) << c.hit;
    EXPECT_NE(form.countdown.phasesMs, (std::vector<int64_t>{34521, 15679})) << c.hit;
  }
  HeadlessForm gen3;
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
      {"Timer4Button", "TimerCalSecond", "60", "タイマーの値が範囲外です"},
      {"Timer4Button", "TimerTargetDelay", "1000001", "タイマーの値が範囲外です"},
      {"Timer4Button", "TimerMinLength", "600001", "タイマーの値が範囲外です"},
      {"Timer4Button", "TimerConsole", "PS2", "タイマーの値が範囲外です"},
      {"Timer3Button", "TimerPreTimer", "-600001", "タイマーの値が範囲外です"},
      {"Timer3Button", "TimerCalibration", "600001", "タイマーの値が範囲外です"},
      {"Timer3Button", "TimerPreTimer", "0", "フェーズが0ms以下になります。値を見直してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "", "当たった遅延（フレーム）を入力してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "0", "当たった遅延（フレーム）を入力してください"},
      {"Timer4CalibrateButton", "TimerDelayHit", "abc", "当たった遅延（フレーム）を入力してください"},
      {"Timer3CalibrateButton", "TimerFrameHit", "-3", "当たった遅延（フレーム）を入力してください"},
      {"TimerStart", "TimerBeeps", "21", "タイマーの値が範囲外です"},
      {"TimerStart", "TimerBeepInterval", "49", "タイマーの値が範囲外です"},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.button) + " " + c.field + "='" + c.text + "'";
    HeadlessForm form;
    form.Click("Timer4Button");
    const Lines before = form.MemoLines("TimerMemo");
    form.Preset(c.field, c.text);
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
    form.Preset("TimerConsole", "カスタム");
    form.Preset("TimerFps", fps);
    form.Click("Timer4Button");
    EXPECT_EQ(form.Boxes(), std::vector<std::string>{"フレームレートは0より大きく1000以下の数を入力してください"}) << fps;
  }
  // A field that holds no integer ends with the conversion error.
  HeadlessForm form;
  form.Preset("TimerTargetSecond", "x");
  form.Click("Timer4Button");
  EXPECT_EQ(form.Errors(), std::vector<std::string>{"'x' は整数ではありません."});
}

TEST(TimerTab, StartCountsDownTheLastPhasesWithTheBeepSettingsAndStopEndsIt) {
  HeadlessForm form;
  form.Click("TimerStart");  // nothing computed yet
  EXPECT_EQ(form.Boxes(), std::vector<std::string>{"先に「計算」を押してください"});
  EXPECT_FALSE(form.CountdownRunning());

  form.Preset("TimerConsole", "GBA");
  form.Click("Timer3Button");
  form.Preset("TimerBeeps", "3");
  form.Preset("TimerBeepInterval", "250");
  form.PresetChecked("TimerSound", false);
  form.Click("TimerStart");
  ASSERT_TRUE(form.CountdownRunning());
  EXPECT_EQ(form.countdown.phasesMs, (std::vector<int64_t>{5000, 16743}));
  EXPECT_EQ(form.countdown.beeps, 3);
  EXPECT_EQ(form.countdown.intervalMs, 250);
  EXPECT_FALSE(form.countdown.sound);
  form.Click("TimerStart");
  EXPECT_FALSE(form.CountdownRunning());
}

}  // namespace
}  // namespace app
