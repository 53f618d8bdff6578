// Large memos: past 64 Ki characters a memo's lines move from its QPlainTextEdit to a
// LargeMemoView and come back to the edit when it is cleared; its text stays what the tools wrote.
// The view selects and copies whole lines, scrolls by keys, and follows appended lines only from
// its end. A long run's lines reach the memo in order with its other calls. (The largest
// calibration grid against the headless run: long_tools_test.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "app/window/large_memo_view.h"
#include "app/window/main_window.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

QByteArray JoinedBytes(const std::vector<std::string>& lines) { return QByteArray::fromStdString(Joined(lines)); }

TEST(LargeMemo, AMemoMovesToItsLargeViewPastTheLimitAndBackWhenCleared) {
  TForm1 w;
  auto* edit = qobject_cast<QPlainTextEdit*>(w.control("SeedMemo"));
  w.MemoClear("SeedMemo");
  // 1024 lines of 63 characters and the '\n's between them: one character short of the limit.
  std::vector<std::string> lines;
  for (int i = 0; i < 1024; ++i) {
    std::string line = "行" + std::to_string(i);
    line += std::string(63 - QString::fromStdString(line).size(), '.');
    lines.push_back(line);
    w.MemoAppend("SeedMemo", line);
  }
  w.MemoAppend("SeedMemo", "");  // the limit itself: still the edit
  lines.push_back("");
  EXPECT_EQ(w.largeMemo("SeedMemo"), nullptr);
  EXPECT_EQ(edit->toPlainText().size(), TForm1::kSmallMemoLimit);

  w.MemoAppend("SeedMemo", "終");
  lines.push_back("終");
  LargeMemoView* large = w.largeMemo("SeedMemo");
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(large->isVisibleTo(edit->parentWidget()));
  EXPECT_FALSE(edit->isVisibleTo(edit->parentWidget()));
  EXPECT_EQ(large->geometry(), edit->geometry());
  EXPECT_EQ(large->font(), edit->font());
  EXPECT_EQ(large->lineCount(), 1026);
  EXPECT_EQ(large->line(1023).toStdString(), lines[1023]);
  EXPECT_EQ(large->line(1024), "");
  EXPECT_EQ(w.Text("SeedMemo"), Joined(lines));
  EXPECT_EQ(w.largeMemo("CheckMemo"), nullptr);  // the other memos stay as they are

  QApplication::clipboard()->clear();
  w.CopyMemoToClipboard("SeedMemo");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Joined(lines));
  EXPECT_EQ(large->selectionFirst(), 0);
  EXPECT_EQ(large->selectionLast(), 1025);

  w.MemoClear("SeedMemo");
  EXPECT_EQ(w.largeMemo("SeedMemo"), nullptr);
  EXPECT_TRUE(edit->isVisibleTo(edit->parentWidget()));
  EXPECT_EQ(w.Text("SeedMemo"), "");
  w.MemoAppend("SeedMemo", "a");
  EXPECT_EQ(edit->toPlainText(), "a");
}

// A run writes more than the limit to one memo with lines of another among them, and reads the
// memo in its middle: what it reads and what is shown when the run has ended are all of its lines
// before, in order.
TEST(LargeMemo, ALongRunsLinesArriveInOrderWithItsOtherCalls) {
  TForm1 w;
  w.MemoClear("SeedMemo");
  w.MemoClear("CheckMemo");
  std::vector<std::string> seed, check;
  for (int i = 0; i < 60000; ++i) seed.push_back("seed line " + std::to_string(i));
  for (int i = 0; i < 60; ++i) check.push_back("check " + std::to_string(i));
  std::string midway, atRunEnd;
  QObject::connect(&w, &TForm1::runFinished, [&] { atRunEnd = w.Text("SeedMemo"); });
  ASSERT_TRUE(w.RunLong([&](Context& ctx) {
    for (size_t i = 0; i < seed.size(); ++i) {
      ctx.form.MemoAppend("SeedMemo", seed[i]);
      if (i % 1000 == 999) ctx.form.MemoAppend("CheckMemo", check[i / 1000]);
      if (i == 29999) midway = ctx.form.Text("SeedMemo");
    }
  }));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(midway, Joined({seed.begin(), seed.begin() + 30000}));
  EXPECT_EQ(atRunEnd, Joined(seed));
  EXPECT_NE(w.largeMemo("SeedMemo"), nullptr);
  EXPECT_EQ(w.Text("CheckMemo"), Joined(check));
}

// A shown view of 1000 lines, 200 pixels high.
class View : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 1000; ++i)
      lines_.push_back(i % 7 == 3 ? "" : "行 " + std::to_string(i) + " 0x" + std::to_string(i * 7919));
    view_.resize(300, 200);
    view_.appendLines(JoinedBytes(lines_));
    view_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
  }
  QPoint At(qsizetype line) const { return view_.lineRect(line).center(); }
  // Lines from..to of the text, joined by '\n'.
  std::string Lines(size_t from, size_t to) const { return Joined({lines_.begin() + from, lines_.begin() + to + 1}); }
  std::string Copied() {
    QApplication::clipboard()->clear();
    QTest::keyClick(&view_, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text().toStdString();
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(view_.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, view_.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view_.viewport(), &move);
    QTest::mouseRelease(view_.viewport(), Qt::LeftButton, Qt::NoModifier, to);
  }

  std::vector<std::string> lines_;
  LargeMemoView view_;
};

TEST_F(View, TheMouseAndCtrlASelectWholeLinesAndCtrlCCopiesTheirExactText) {
  view_.scrollToLine(0);
  EXPECT_EQ(Copied(), "");  // nothing selected: the clipboard stays empty
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::NoModifier, At(2));
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::ShiftModifier, At(4));
  EXPECT_EQ(Copied(), Lines(2, 4));  // the empty line 3 among them
  Drag(At(5), At(1));
  EXPECT_EQ(view_.selectionFirst(), 1);
  EXPECT_EQ(view_.selectionLast(), 5);
  EXPECT_EQ(Copied(), Lines(1, 5));
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::NoModifier, At(0));
  EXPECT_EQ(Copied(), Lines(0, 0));
  QTest::keyClick(&view_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Copied(), Lines(0, lines_.size() - 1));
  EXPECT_EQ(view_.text().toStdString(), Lines(0, lines_.size() - 1));
}

TEST_F(View, KeysScrollByLinePageAndToEitherEnd) {
  const qsizetype page = view_.verticalScrollBar()->pageStep();  // the lines that fit whole
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 20);
  const qsizetype last = 1000 - page;  // the top line at the end
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    qsizetype from, to;
  };
  const Case cases[] = {
      {Qt::Key_Down, Qt::NoModifier, 10, 11},       {Qt::Key_Up, Qt::NoModifier, 10, 9},
      {Qt::Key_Up, Qt::NoModifier, 0, 0},           {Qt::Key_PageDown, Qt::NoModifier, 10, 10 + page},
      {Qt::Key_PageUp, Qt::NoModifier, 10, 0},      {Qt::Key_End, Qt::ControlModifier, 10, last},
      {Qt::Key_Home, Qt::ControlModifier, 500, 0},  {Qt::Key_Down, Qt::NoModifier, last, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    view_.scrollToLine(c.from);
    QTest::keyClick(&view_, c.key, c.modifiers);
    EXPECT_EQ(view_.firstVisibleLine(), c.to);
  }
  EXPECT_TRUE(view_.atEnd());
}

TEST_F(View, AppendedLinesKeepTheTailInViewOnlyWhenTheViewWasAtItsEnd) {
  const auto lastShown = [&] { return view_.viewport()->rect().contains(view_.lineRect(view_.lineCount() - 1)); };
  ASSERT_TRUE(view_.atEnd());  // a view filled while at its end shows its last line
  EXPECT_TRUE(lastShown());
  view_.appendLines("one more\nand another");
  EXPECT_EQ(view_.lineCount(), 1002);
  EXPECT_EQ(view_.line(1001), "and another");
  EXPECT_TRUE(lastShown());

  QWheelEvent wheel(At(0), view_.viewport()->mapToGlobal(At(0)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view_.viewport(), &wheel);  // the user scrolls up
  const qsizetype top = view_.firstVisibleLine();
  ASSERT_FALSE(view_.atEnd());
  view_.appendLines("a line the user does not follow");
  EXPECT_EQ(view_.firstVisibleLine(), top);
  EXPECT_FALSE(lastShown());
}

// The horizontal scroll bar reaches the end of the widest line, also when a wider one is appended
// right after it.
TEST_F(View, TheHorizontalRangeReachesTheEndOfTheWidestLine) {
  const auto reach = [&] { return view_.horizontalScrollBar()->maximum() + view_.viewport()->width(); };
  for (int width : {100, 200}) {
    view_.appendLines(QByteArray(width, 'W'));
    EXPECT_GE(reach(), view_.fontMetrics().horizontalAdvance(QString(width, 'W'))) << width;
  }
  QTest::keyClick(&view_, Qt::Key_End);
  EXPECT_EQ(view_.horizontalScrollBar()->value(), view_.horizontalScrollBar()->maximum());
  QTest::keyClick(&view_, Qt::Key_Home);
  EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace app
