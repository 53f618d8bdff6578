// The timer tab's countdown in the window: the display on a test clock, Stop, close, new phases
// during a run, the button during a long run, the beeps in the PCM stream to the sample, a real
// run on the offscreen platform, and the tab's fields kept across a restart and between two windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTabWidget>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "app/window/beeper.h"
#include "app/window/countdown_view.h"
#include "app/window/kept_fields.h"
#include "app/window/main_window.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

struct TestClock final : engine::MonotonicClock {
  std::atomic<int64_t> now{1'000'000'000};
  int64_t NowUs() const override { return now; }
};

std::string LabelText(TForm1& w, const char* name) { return qobject_cast<QLabel*>(w.control(name))->text().toStdString(); }
std::string ButtonText(TForm1& w) { return qobject_cast<QPushButton*>(w.control("TimerStart"))->text().toStdString(); }
void SetEdit(TForm1& w, const char* name, const char* text) {
  qobject_cast<QLineEdit*>(w.control(name))->setText(QString::fromUtf8(text));
}
void Click(TForm1& w, const char* name) { qobject_cast<QPushButton*>(w.control(name))->click(); }

// The third generation at 60 fps: a pre-timer of preMs, then 60 frames (1000 ms) + calibration.
void ComputeGen3(TForm1& w, const char* preMs, const char* calibrationMs) {
  qobject_cast<QComboBox*>(w.control("TimerConsole"))->setCurrentIndex(3);  // "カスタム"
  SetEdit(w, "TimerFps", "60");
  SetEdit(w, "TimerPreTimer", preMs);
  SetEdit(w, "TimerTargetFrame", "60");
  SetEdit(w, "TimerCalibration", calibrationMs);
  Click(w, "Timer3Button");
}

struct Shown {
  std::string display, phase, upcoming, button;
  int wakeMs;  // the wake timer's interval, -1 when it is stopped
};

Shown Draw(TForm1& w) {
  w.countdownView()->Draw();
  const QTimer& wake = w.countdownView()->wakeTimer();
  return {LabelText(w, "TimerDisplay"), LabelText(w, "TimerPhase"), LabelText(w, "TimerUpcoming"), ButtonText(w),
          wake.isActive() ? wake.interval() : -1};
}

void ExpectShown(const Shown& got, const Shown& want, int64_t at) {
  EXPECT_EQ(got.display, want.display) << "at " << at;
  EXPECT_EQ(got.phase, want.phase) << "at " << at;
  EXPECT_EQ(got.upcoming, want.upcoming) << "at " << at;
  EXPECT_EQ(got.button, want.button) << "at " << at;
  EXPECT_EQ(got.wakeMs, want.wakeMs) << "at " << at;
}

class CountdownWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    w.UseCountdownClock(clock);
    boxes.Attach(w);
    SetEdit(w, "TimerBeeps", "3");
    SetEdit(w, "TimerBeepInterval", "100");
    qobject_cast<QCheckBox*>(w.control("TimerSound"))->setChecked(false);  // no device needed
  }
  TestClock clock;
  TForm1 w;
  Boxes boxes;
};

TEST_F(CountdownWindow, ThePhasesCountDownFromOneStartInstant) {
  ComputeGen3(w, "1000", "500");  // phases 1000 and 1500 ms
  ExpectShown(Draw(w), {"1.000", "フェーズ 1 / 2", "このあと 1.500", "スタート", -1}, -1);
  const int64_t start = clock.now;
  Click(w, "TimerStart");
  EXPECT_TRUE(w.CountdownRunning());
  const struct {
    int64_t at;  // µs after the start
    Shown shown;
  } cases[] = {
      {0, {"1.000", "フェーズ 1 / 2", "このあと 1.500", "ストップ", 16}},
      {995'000, {"0.005", "フェーズ 1 / 2", "このあと 1.500", "ストップ", 5}},  // woken at the phase end
      {999'500, {"0.001", "フェーズ 1 / 2", "このあと 1.500", "ストップ", 1}},  // rounded up, never early
      {1'000'000, {"1.500", "フェーズ 2 / 2", "", "ストップ", 16}},
      {2'499'999, {"0.001", "フェーズ 2 / 2", "", "ストップ", 1}},
      {2'500'000, {"0.000", "フェーズ 2 / 2", "", "スタート", -1}},  // the end: nothing more to wake for
      {9'000'000, {"0.000", "フェーズ 2 / 2", "", "スタート", -1}},
  };
  for (const auto& c : cases) {
    clock.now = start + c.at;
    ExpectShown(Draw(w), c.shown, c.at);
  }
  EXPECT_FALSE(w.CountdownRunning());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(CountdownWindow, TheWakeTimerRedrawsWithoutBeingAsked) {
  ComputeGen3(w, "1000", "500");
  const int64_t start = clock.now;
  Click(w, "TimerStart");
  clock.now = start + 1'200'000;
  ASSERT_TRUE(WaitFor([&] { return LabelText(w, "TimerDisplay") == "1.300"; }, 5000));
  EXPECT_EQ(LabelText(w, "TimerPhase"), "フェーズ 2 / 2");
  clock.now = start + 2'500'000;
  ASSERT_TRUE(WaitFor([&] { return ButtonText(w) == "スタート"; }, 5000));
  EXPECT_EQ(LabelText(w, "TimerDisplay"), "0.000");
}

TEST_F(CountdownWindow, NewPhasesDuringARunCountFromTheSameStart) {
  ComputeGen3(w, "1000", "500");
  const int64_t start = clock.now;
  Click(w, "TimerStart");
  clock.now = start + 600'000;
  ComputeGen3(w, "2000", "-200");  // phases 2000 and 800 ms, from the same start
  EXPECT_TRUE(w.CountdownRunning());
  ExpectShown(Draw(w), {"1.400", "フェーズ 1 / 2", "このあと 0.800", "ストップ", 16}, 600'000);
  clock.now = start + 2'500'000;
  ExpectShown(Draw(w), {"0.300", "フェーズ 2 / 2", "", "ストップ", 16}, 2'500'000);
  // A phase end that the new phases put before now ends the run at once.
  ComputeGen3(w, "1000", "-700");  // 1000 and 300 ms: over at 1.3 s
  ExpectShown(Draw(w), {"0.000", "フェーズ 2 / 2", "", "スタート", -1}, 2'500'000);
  EXPECT_FALSE(w.CountdownRunning());
}

TEST_F(CountdownWindow, StopAndCloseEndTheRun) {
  ComputeGen3(w, "1000", "500");
  const int64_t start = clock.now;
  Click(w, "TimerStart");
  clock.now = start + 1'100'000;
  EXPECT_EQ(Draw(w).phase, "フェーズ 2 / 2");
  Click(w, "TimerStart");  // "ストップ"
  EXPECT_FALSE(w.CountdownRunning());
  // Back to idle: the phases in full, the button's caption, no wake.
  ExpectShown(Draw(w), {"1.000", "フェーズ 1 / 2", "このあと 1.500", "スタート", -1}, 1'100'000);

  Click(w, "TimerStart");
  EXPECT_TRUE(w.CountdownRunning());
  w.close();
  EXPECT_FALSE(w.CountdownRunning());
  EXPECT_FALSE(w.countdownView()->wakeTimer().isActive());
  EXPECT_EQ(ButtonText(w), "スタート");
}

TEST_F(CountdownWindow, TheButtonStartsAndStopsDuringALongRun) {
  ComputeGen3(w, "1000", "500");
  std::atomic<bool> inside{false};
  ASSERT_TRUE(w.RunLong([&](Context& ctx) {
    inside = true;
    while (!ctx.form.StopRequested()) QThread::msleep(1);
  }));
  ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
  auto* start = qobject_cast<QPushButton*>(w.control("TimerStart"));
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(w.control("Timer3Button")->isEnabled());
  Click(w, "TimerStart");
  EXPECT_TRUE(w.CountdownRunning());
  EXPECT_EQ(ButtonText(w), "ストップ");
  Click(w, "TimerStart");
  EXPECT_FALSE(w.CountdownRunning());
  w.RequestStop();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_TRUE(boxes.texts.empty());
}

// The frames a device would pull in pieces of the given byte counts, as mono samples (every
// channel checked equal).
std::vector<int16_t> Pull(BeepSource& source, std::initializer_list<qint64> pieces, int64_t frames) {
  std::vector<int16_t> mono;
  std::vector<char> buffer;
  auto piece = pieces.begin();
  while (static_cast<int64_t>(mono.size()) < frames) {
    const qint64 want = *piece;
    if (++piece == pieces.end()) piece = pieces.begin();
    buffer.assign(static_cast<size_t>(want), 'x');
    const int64_t before = source.nextFrame();
    const qint64 got = source.read(buffer.data(), want);
    EXPECT_EQ(got, want / source.bytesPerFrame() * source.bytesPerFrame());
    EXPECT_EQ(source.nextFrame(), before + got / source.bytesPerFrame());
    const auto* s = reinterpret_cast<const int16_t*>(buffer.data());
    for (qint64 f = 0; f < got / source.bytesPerFrame(); ++f) {
      for (int c = 1; c < source.channels(); ++c) EXPECT_EQ(s[f * source.channels() + c], s[f * source.channels()]);
      mono.push_back(s[f * source.channels()]);
    }
  }
  return mono;
}

// The first sample of each sound after at least `gap` silent samples.
std::vector<int64_t> Onsets(const std::vector<int16_t>& s, size_t gap) {
  std::vector<int64_t> out;
  size_t silent = gap;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 0 && silent >= gap) out.push_back(static_cast<int64_t>(i));
    silent = s[i] == 0 ? silent + 1 : 0;
  }
  return out;
}

// Each beep is written at the sample of its instant less the output latency: the output plays it
// that much after taking it, so it is heard at its instant.
TEST(BeepStream, EachBeepStartsOneOutputLatencyBeforeItsInstantAcrossReadBoundaries) {
  const struct {
    int rate, channels;
    int64_t streamStartUs;  // frame 0 taken this long before or after the countdown's start
    int64_t latencyUs;      // and heard this long after it is taken
    std::initializer_list<qint64> pieces;  // bytes a read: odd sizes cut frames and beeps apart
  } cases[] = {
      {48000, 1, -37'500, 0, {960, 2 * 441, 3, 4096}},
      {48000, 1, -37'500, 34'000, {960, 2 * 441, 3, 4096}},
      {44100, 2, -12'345, 100'017, {4 * 441, 4 * 97 + 2, 4 * 1024}},
      {22050, 2, 3'217, 21'333, {4 * 7, 4 * 1000 + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, latency " << c.latencyUs << " µs");
    constexpr int64_t kStart = 5'000'000;
    auto schedule = std::make_shared<const engine::CountdownSchedule>(
        engine::CountdownSchedule::Make(kStart, {300, 420}, 3, 100).value);
    BeepSource source(c.rate, c.channels);
    source.SetStreamStart(kStart + c.streamStartUs);
    source.SetOutputLatency(c.latencyUs);
    source.SetSchedule(schedule);
    const int64_t frames = engine::SampleAt(schedule->endUs() + 200'000, kStart + c.streamStartUs, c.rate);
    const std::vector<int16_t> mono = Pull(source, c.pieces, frames);
    std::vector<int64_t> due;
    for (int64_t at : schedule->beepsUs())
      due.push_back(engine::SampleAt(at - c.latencyUs, kStart + c.streamStartUs, c.rate));
    ASSERT_EQ(due.size(), 6u);
    EXPECT_EQ(Onsets(mono, static_cast<size_t>(c.rate / 100)), due);
    EXPECT_EQ(source.onsets(), due);
  }
}

TEST(BeepStream, NewPhasesMoveOnlyTheBeepsStillToComeAndMuteSilences) {
  constexpr int kRate = 48000;
  constexpr int64_t kStart = 2'000'000, kStream = kStart - 20'000;
  auto make = [](std::vector<int64_t> phases) {
    return std::make_shared<const engine::CountdownSchedule>(engine::CountdownSchedule::Make(kStart, phases, 2, 100).value);
  };
  BeepSource source(kRate, 1);
  source.SetStreamStart(kStream);
  source.SetSchedule(make({300, 300}));
  // Up to 400 ms after the start: the first phase's beeps (200 and 300 ms) are out.
  std::vector<int16_t> mono = Pull(source, {4800}, engine::SampleAt(kStart + 400'000, kStream, kRate));
  source.SetSchedule(make({300, 500}));  // the second phase now ends at 800 ms
  const std::vector<int16_t> rest = Pull(source, {1234}, engine::SampleAt(kStart + 1'000'000, kStream, kRate) -
                                                             static_cast<int64_t>(mono.size()));
  mono.insert(mono.end(), rest.begin(), rest.end());
  std::vector<int64_t> due;
  for (int64_t ms : {200, 300, 700, 800}) due.push_back(engine::SampleAt(kStart + ms * 1000, kStream, kRate));
  EXPECT_EQ(Onsets(mono, 480), due);

  source.SetMuted(true);
  source.SetSchedule(make({300, 300}));
  source.SetStreamStart(kStart + 250'000 - source.nextFrame() * 1'000'000 / kRate);  // a beep 50 ms ahead
  const std::vector<int16_t> muted = Pull(source, {4800}, kRate);
  EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](int16_t v) { return v == 0; }));
}

// A latency learnt during the run moves only the beeps not yet written; the sink's latency is how
// far its played position has come to lag its first report, never below 0.
TEST(BeepStream, ALatencyLearntDuringTheRunMovesTheBeepsStillToCome) {
  constexpr int kRate = 48000;
  constexpr int64_t kStart = 1'000'000, kStream = kStart - 10'000;
  BeepSource source(kRate, 1);
  source.SetStreamStart(kStream);
  source.SetSchedule(std::make_shared<const engine::CountdownSchedule>(
      engine::CountdownSchedule::Make(kStart, {300, 300}, 2, 100).value));
  std::vector<int16_t> mono = Pull(source, {960}, engine::SampleAt(kStart + 250'000, kStream, kRate));
  source.SetOutputLatency(40'000);
  const std::vector<int16_t> rest =
      Pull(source, {960}, engine::SampleAt(kStart + 800'000, kStream, kRate) - static_cast<int64_t>(mono.size()));
  mono.insert(mono.end(), rest.begin(), rest.end());
  std::vector<int64_t> due;
  for (int64_t heardMs : {200, 300, 500, 600}) {
    const int64_t latency = heardMs < 250 ? 0 : 40'000;
    due.push_back(engine::SampleAt(kStart + heardMs * 1000 - latency, kStream, kRate));
  }
  EXPECT_EQ(Onsets(mono, 480), due);

  const struct {
    int64_t now, played, streamStart, latency;
  } cases[] = {
      {5'000'000, 1'000'000, 4'000'000, 0},        // as at the first report
      {5'100'000, 1'066'000, 4'000'000, 34'000},   // the played position 34 ms behind
      {5'100'000, 1'120'000, 4'000'000, 0},        // ahead of the first report: no earlier than it
  };
  for (const auto& c : cases) EXPECT_EQ(SinkLatencyUs(c.now, c.played, c.streamStart), c.latency) << c.now << " " << c.played;
}

TEST(CountdownRealRun, EndsOnTheSteadyClockWithEveryPhaseShownInOrder) {
  // The phase each drawing showed, and phaseCount once finished. Declared before the window, which
  // draws once more as it closes.
  std::vector<size_t> phases;
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SetEdit(w, "TimerBeeps", "2");
  SetEdit(w, "TimerBeepInterval", "50");
  qobject_cast<QCheckBox*>(w.control("TimerSound"))->setChecked(true);
  ComputeGen3(w, "150", "-800");  // 150 and 200 ms
  QObject::connect(w.countdownView(), &CountdownView::drawn, [&] {
    const engine::CountdownState s = w.countdownView()->countdown().State();
    phases.push_back(s.finished ? s.phaseCount : s.phase);
  });
  Click(w, "TimerStart");
  EXPECT_TRUE(w.CountdownRunning());
  ASSERT_TRUE(WaitFor([&] { return !w.CountdownRunning() && ButtonText(w) == "スタート"; }, 10000));
  EXPECT_EQ(LabelText(w, "TimerDisplay"), "0.000");
  EXPECT_EQ(LabelText(w, "TimerPhase"), "フェーズ 2 / 2");
  EXPECT_EQ(LabelText(w, "TimerUpcoming"), "");
  ASSERT_FALSE(phases.empty());
  EXPECT_TRUE(std::is_sorted(phases.begin(), phases.end()));
  EXPECT_EQ(phases.front(), 0u);
  EXPECT_NE(std::find(phases.begin(), phases.end(), 1u), phases.end());
  EXPECT_EQ(phases.back(), 2u);
  // With no audio output the run goes on silent and says so; with one, nothing is said.
  const std::string note = LabelText(w, "TimerAudioNote");
  if (QMediaDevices::defaultAudioOutput().isNull()) EXPECT_EQ(note, engine::kCountdownSilentText);
  else EXPECT_TRUE(note.empty() || note == engine::kCountdownSilentText) << note;
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(KeptFields, TheTimerTabsFieldsAreTheOnesKept) {
  const std::vector<std::string_view> names = FieldsOfTab("timer");
  const std::vector<std::string_view> want = {
      "TimerConsole",    "TimerFps",         "TimerMinLength",   "TimerBeeps",    "TimerBeepInterval",
      "TimerSound",      "TimerCalDelay",    "TimerCalSecond",   "TimerTargetDelay", "TimerTargetSecond",
      "TimerDelayHit",   "TimerPreTimer",    "TimerTargetFrame", "TimerCalibration", "TimerFrameHit"};
  EXPECT_EQ(names, want);
}

TEST(KeptFields, TheTimerTabSurvivesARestartAndNoOtherTabDoes) {
  const std::map<std::string, std::string> edits = {
      {"TimerFps", "61.5"},        {"TimerMinLength", "12000"}, {"TimerBeeps", "4"},
      {"TimerBeepInterval", "250"}, {"TimerCalDelay", "493"},   {"TimerCalSecond", "15"},
      {"TimerTargetDelay", "620"}, {"TimerTargetSecond", "7"},   {"TimerDelayHit", "590"},
      {"TimerPreTimer", "4000"},   {"TimerTargetFrame", "1234"}, {"TimerCalibration", "-16"},
      {"TimerFrameHit", "1200"}};
  std::string otherStartUp;
  {
    TForm1 w;
    otherStartUp = w.Text("GIVHP");
    for (const auto& [name, text] : edits) SetEdit(w, name.c_str(), text.c_str());
    qobject_cast<QComboBox*>(w.control("TimerConsole"))->setCurrentIndex(2);  // "GBA"
    qobject_cast<QCheckBox*>(w.control("TimerSound"))->setChecked(false);
    w.SetText("GIVHP", "7");
    w.close();
  }
  {
    TForm1 w;
    for (const auto& [name, text] : edits) EXPECT_EQ(w.Text(name), text) << name;
    EXPECT_EQ(w.ItemIndex("TimerConsole"), 2);
    EXPECT_FALSE(w.Checked("TimerSound"));
    EXPECT_EQ(w.Text("GIVHP"), otherStartUp);
    // A change is kept as it is made, without waiting for the window to close.
    SetEdit(w, "TimerCalDelay", "505");
    w.SetText("TimerConsole", "カスタム");  // set by code, as a tool would
  }
  TForm1 w;
  EXPECT_EQ(w.Text("TimerCalDelay"), "505");
  EXPECT_EQ(w.ItemIndex("TimerConsole"), 3);
  EXPECT_EQ(w.Text("TimerPreTimer"), "4000");
}

// Two windows open at once: the one that closes last writes only what changed in it.
TEST(KeptFields, AWindowClosedLastDoesNotPutBackWhatAnotherChanged) {
  {
    TForm1 a, b;
    ASSERT_EQ(b.Text("TimerCalDelay"), "500");
    a.SetText("TimerCalDelay", "420");  // as 補正 writes it
    a.SetText("TimerDelayHit", "");
    SetEdit(b, "TimerBeeps", "4");      // b's own change, made after a's
    a.close();
    b.close();
  }
  TForm1 w;
  EXPECT_EQ(w.Text("TimerCalDelay"), "420");
  EXPECT_EQ(w.Text("TimerBeeps"), "4");
}

// Brings the window to the front with the keyboard focus in a field of the timer tab.
void FocusField(TForm1& w, const char* name) {
  qobject_cast<QTabWidget*>(w.control("page"))->setCurrentWidget(w.control("timer"));
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.control(name)->setFocus();
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == w.control(name); }, 5000));
}

TEST(KeptFields, AFieldChangedElsewhereIsTakenButNotWhileItIsEdited) {
  TForm1 a, b;
  FocusField(b, "TimerCalDelay");
  a.SetText("TimerCalDelay", "420");
  a.SetText("TimerCalSecond", "30");
  qobject_cast<QCheckBox*>(a.control("TimerSound"))->setChecked(false);
  // b hears of the store's change by itself, and takes all but the field its user is in.
  ASSERT_TRUE(WaitFor([&] { return b.Text("TimerCalSecond") == "30"; }, 5000));
  EXPECT_FALSE(b.Checked("TimerSound"));
  b.keptFields()->TakeChangesElsewhere();
  EXPECT_EQ(b.Text("TimerCalDelay"), "500");
  // Once the focus leaves it, it is taken too.
  b.control("TimerTargetDelay")->setFocus();
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == b.control("TimerTargetDelay"); }, 5000));
  EXPECT_EQ(b.Text("TimerCalDelay"), "420");

  // Typed into while a changes it: the typing is the latest change, and stays everywhere.
  b.control("TimerCalDelay")->setFocus();
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == b.control("TimerCalDelay"); }, 5000));
  a.SetText("TimerCalDelay", "430");
  b.keptFields()->TakeChangesElsewhere();
  EXPECT_EQ(b.Text("TimerCalDelay"), "420");
  SetEdit(b, "TimerCalDelay", "415");
  b.control("TimerTargetDelay")->setFocus();
  ASSERT_TRUE(WaitFor([&] { return a.Text("TimerCalDelay") == "415"; }, 5000));
  EXPECT_EQ(b.Text("TimerCalDelay"), "415");
  a.close();
  b.close();
  TForm1 w;
  EXPECT_EQ(w.Text("TimerCalDelay"), "415");
  EXPECT_EQ(w.Text("TimerCalSecond"), "30");
}

}  // namespace
}  // namespace app
