#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/headless_form.h"
#include "app/window/main_window.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

// The window shows the memo lines that the headless form gets, also when a handler writes many
// of them at once, and a box that follows a cleared memo leaves it empty.
TEST(SeedTabWindow, ToolsShowTheHeadlessLinesAndBoxes) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  HeadlessForm headless;
  const std::pair<const char*, const char*> fields[] = {
      {"CalYear", "2009"},        {"CalMonth", "3"},         {"CalDay", "7"},
      {"CalHour", "9"},           {"CalMinute", "30"},       {"CalSecond", "15"},
      {"CalDelay", "602"},        {"CalSecondRange", "60"},  {"CalDelayRange", "100"},
      {"CalFoundSeed", "0xFF98E459"}, {"CalFrameMax", "100"}, {"TimeSeed", "0x43090266"},
      {"TimeYear", "2009"}};
  for (const auto& [name, text] : fields) {
    qobject_cast<QLineEdit*>(w.control(name))->setText(QString::fromUtf8(text));
    headless.Preset(name, text);
  }
  auto* memo = qobject_cast<QPlainTextEdit*>(w.control("SeedMemo"));
  for (const char* button : {"CalibrateButton", "SeedTimesButton"}) {
    headless.Click(button);
    QTest::mouseClick(qobject_cast<QPushButton*>(w.control(button)), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }, 120000)) << button;  // the calibration runs long
    std::string expected;
    for (const std::string& line : headless.MemoLines("SeedMemo")) expected += (expected.empty() ? "" : "\n") + line;
    EXPECT_TRUE(w.Text("SeedMemo") == expected) << button;  // the calibration's memo is a large one
  }
  qobject_cast<QLineEdit*>(w.control("TimeYear"))->setText("2100");
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("SeedTimesButton")), Qt::LeftButton);
  EXPECT_EQ(memo->toPlainText(), "");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"information:年は2000から2099までの数を入力してください"});
}

// "この行を狙う" in the window: the plan in the memo and the timer's and calibration's fields
// filled, as the headless form has them.
TEST(SeedTabWindow, AimButtonFillsTheTimerAndTheCalibrationsAim) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  HeadlessForm headless;
  const std::pair<const char*, const char*> fields[] = {
      {"AimSeed", "390902AF"}, {"AimFrame", "560"}, {"AimYear", "2026"}, {"AimFrom", "2026/03/01"}};
  for (const auto& [name, text] : fields) {
    qobject_cast<QLineEdit*>(w.control(name))->setText(QString::fromUtf8(text));
    headless.Preset(name, text);
  }
  headless.Click("AimButton");
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("AimButton")), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }, 10000));
  EXPECT_TRUE(boxes.texts.empty());
  std::string expected;
  for (const std::string& line : headless.MemoLines("SeedMemo")) expected += (expected.empty() ? "" : "\n") + line;
  EXPECT_EQ(w.Text("SeedMemo"), expected);
  for (const char* name : {"TimerTargetDelay", "TimerTargetSecond", "CalYear", "CalMonth", "CalDay", "CalHour",
                           "CalMinute", "CalSecond", "CalDelay"})
    EXPECT_EQ(w.Text(name), headless.Text(name)) << name;
  EXPECT_EQ(w.Text("TimerTargetDelay"), "661");
}

}  // namespace
}  // namespace app
