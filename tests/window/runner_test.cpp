// Long runs: a handler on a worker thread, through the same Form, with Stop, progress and the
// error box, while the window stays responsive.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/window/main_window.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

QStringList MemoLines(TForm1& w, const char* memo) {
  return qobject_cast<QPlainTextEdit*>(w.control(memo))->toPlainText().split('\n');
}

// A long tool for the tests: writes numbered lines to a file in steps, reports its progress
// and ends early when asked to, as the searches do: file closed, then the stop line.
struct WriteUntilStopped {
  std::string path;
  // Written on the worker and read by the test thread, hence atomic. The atomics also make the
  // struct uncopyable, so the test shares it with the worker through a pointer.
  std::atomic<long> written{0};
  std::atomic<bool> ended{false};
  static constexpr uint64_t kSteps = 100000;  // far more than any test waits for

  // Runs on the worker thread. Both ways out close the file first, then publish the count and the
  // flag, and write the memo line last, so whoever sees that line can rely on a complete file.
  void operator()(Context& ctx) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot create " + path);
    ctx.form.MemoAppend("CheckMemo", "書き込み開始");
    long n = 0;
    for (uint64_t step = 0; step < kSteps; ++step) {
      // The stop is polled only between steps, so a request takes effect after at most one more
      // block of 50 lines and never in the middle of a line.
      if (ctx.form.StopRequested()) {
        std::fclose(f);
        written = n;
        ended = true;
        ctx.form.MemoAppend("CheckMemo", "処理を中断しました。");
        return;
      }
      for (int i = 0; i < 50; ++i) std::fprintf(f, "line %ld\r\n", n++);
      ctx.form.ReportProgress(step + 1, kSteps);
      // Slows the run to at least 20 seconds in all (100000 steps of 200 microseconds), so a test
      // has time to look at the window and stop it.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fclose(f);
    written = n;
    ended = true;
    ctx.form.MemoAppend("CheckMemo", "最後まで書きました");
  }
};

TEST(Runner, StopEndsALongRunWithItsFileClosedAndTheStopLine) {
  QTemporaryDir dir;
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto tool = std::make_shared<WriteUntilStopped>();
  tool->path = (dir.path() + "/out.csv").toStdString();
  int finished = 0;
  QObject::connect(&w, &TForm1::runFinished, [&] { ++finished; });

  // The lambda holds its own reference to the tool, so the tool stays alive for as long as the run
  // needs it.
  ASSERT_TRUE(w.RunLong([tool](Context& ctx) { (*tool)(ctx); }));
  EXPECT_TRUE(w.Running());
  EXPECT_FALSE(w.RunLong([](Context&) {}));  // one run at a time

  // Memo lines show while the run goes on, and so does the progress.
  ASSERT_TRUE(WaitFor([&] { return MemoLines(w, "CheckMemo").contains(QString::fromUtf8("書き込み開始")); }));
  ASSERT_TRUE(WaitFor([&] { return w.progressBar()->value() > 0; }));
  EXPECT_TRUE(w.Running());
  EXPECT_TRUE(w.progressBar()->isVisible());
  EXPECT_TRUE(w.stopButton()->isVisible());
  EXPECT_TRUE(w.stopButton()->isEnabled());
  // The other inputs are disabled; the tabs still switch.
  for (const char* name : {"Vorlisk", "GIVHP", "NatureList", "Check1", "Button16", "Button5"})
    EXPECT_FALSE(w.control(name)->isEnabled()) << name;
  EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"))->isReadOnly());
  auto* page = qobject_cast<QTabWidget*>(w.control("page"));
  page->setCurrentIndex(1);
  EXPECT_EQ(page->currentIndex(), 1);
  int clicks = 0;
  // The seam counts handler calls while the run is on; a click on the disabled button must not
  // produce one.
  w.handlerSeam = [&](Context&, const EventSpec&) { ++clicks; };
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Button3")), Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
  // Without this the later click on Button3 would go to the counter instead of the real tool.
  w.handlerSeam = nullptr;

  QTest::mouseClick(w.stopButton(), Qt::LeftButton);
  // The file and the tool's results are read only once the run is over, when nothing writes to
  // them any more.
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tool->ended);
  EXPECT_EQ(MemoLines(w, "CheckMemo").back(), QString::fromUtf8("処理を中断しました。"));
  EXPECT_FALSE(MemoLines(w, "CheckMemo").contains(QString::fromUtf8("最後まで書きました")));

  // The file holds every line written up to the stop, each one whole.
  std::ifstream in(tool->path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  ASSERT_GT(tool->written.load(), 0);
  std::string expected;
  for (long i = 0; i < tool->written; ++i) expected += "line " + std::to_string(i) + "\r\n";
  EXPECT_EQ(text, expected);

  // Afterwards the window is as before.
  EXPECT_TRUE(w.progressBar()->isHidden());
  EXPECT_TRUE(w.stopButton()->isHidden());
  for (const char* name : {"Vorlisk", "GIVHP", "NatureList", "Check1", "Button16", "Button5"})
    EXPECT_TRUE(w.control(name)->isEnabled()) << name;
  EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"))->isReadOnly());
  // The request must not outlast its run, or the next long run would stop at its first poll.
  EXPECT_FALSE(w.StopRequested());
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Button3")), Qt::LeftButton);
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 53);
}

TEST(Runner, TheWorkerReachesTheControlsAndTheBoxesOnTheGuiThread) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  struct Seen {
    std::string ivHp;
    // The starting values here all differ from the expected ones, so a call that brought nothing
    // back makes the test fail. -1 would not be as clear, as it stands for no selection.
    int sync = -2;
    bool checked = false;
    bool firstAnswer = true, secondAnswer = false;
  };
  auto seen = std::make_shared<Seen>();
  ASSERT_TRUE(w.RunLong([seen, &boxes](Context& ctx) {
    seen->ivHp = ctx.form.Text("GIVHP");
    seen->sync = ctx.form.ItemIndex("ListSync");
    ctx.form.SetText("Edit1", "0x1");
    ctx.form.SetItemIndex("ListIVNature", 3);
    ctx.form.SetChecked("Check5", true);  // its click recalculates, on the GUI thread
    seen->checked = ctx.form.Checked("Check5");
    // Set on the worker just before each question. Confirm returns only with the answer, so the
    // two questions cannot get each other's setting.
    boxes.confirmAnswer = false;
    seen->firstAnswer = ctx.form.Confirm("続けますか");
    boxes.confirmAnswer = true;
    seen->secondAnswer = ctx.form.Confirm("続けますか");
    ctx.form.Information("終わりました");
  }));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(seen->ivHp, "31");
  EXPECT_EQ(seen->sync, 13);
  EXPECT_TRUE(seen->checked);
  EXPECT_FALSE(seen->firstAnswer);
  EXPECT_TRUE(seen->secondAnswer);
  EXPECT_EQ(w.Text("Edit1"), "0x1");
  EXPECT_EQ(w.ItemIndex("ListIVNature"), 3);
  // Proof that the click of Check5 ran its handler: the memo starts with the recalculated line.
  // 3FFFFFFF is thirty set bits, which is 31 in each of the six five-bit values.
  EXPECT_TRUE(MemoLines(w, "CheckMemo")[0].startsWith(QString::fromUtf8("個体値 = 3FFFFFFF")));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"confirm:続けますか", "confirm:続けますか", "information:終わりました"}));
  EXPECT_TRUE(boxes.allOnGuiThread);
}

TEST(Runner, AnErrorOnTheWorkerEndsInTheErrorBoxAndTheNextEventRuns) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  ASSERT_TRUE(w.RunLong([](Context& ctx) {
    ctx.form.MemoAppend("ListMemo", "途中まで");
    throw std::runtime_error("'x' は整数ではありません");
  }));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  // The box shows the exception's text with a full stop added to it.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"error:'x' は整数ではありません."});
  EXPECT_TRUE(boxes.allOnGuiThread);
  EXPECT_EQ(MemoLines(w, "ListMemo"), (QStringList{"ListMemo", QString::fromUtf8("途中まで")}));

  // An error in an event that the worker's handler caused leaves that handler at once.
  bool wentOn = false;
  // The seam is called for every event, so it throws for the one control and lets the others pass.
  w.handlerSeam = [](Context&, const EventSpec& row) {
    if (row.control == "GenderValue") throw std::runtime_error("失敗");
  };
  ASSERT_TRUE(w.RunLong([&wentOn](Context& ctx) {
    ctx.form.SetText("GenderValue", "5");
    wentOn = true;
  }));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  // SetText runs the edit's event before it returns, and the error comes back out of it to the
  // worker, so the next statement is not reached.
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(boxes.texts.back(), "error:失敗.");
  EXPECT_EQ(boxes.texts.size(), 2u);
  // The text was set before its event failed, and the failure does not undo it.
  EXPECT_EQ(w.Text("GenderValue"), "5");
  w.handlerSeam = nullptr;

  // A control name that the window does not have is a fault that ends in the error box as well.
  ASSERT_TRUE(w.RunLong([](Context& ctx) { ctx.form.MemoAppend("NoSuchMemo", "x"); }));
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(boxes.texts.size(), 3u);

  // With the seam gone this event goes to its real handler again; together with the click below it
  // shows that three failed runs leave the window usable.
  w.SetText("GenderValue", "0");
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Button3")), Qt::LeftButton);
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 53);
  EXPECT_EQ(boxes.texts.size(), 3u);
}

TEST(Runner, TheProgressBarShowsHowFarTheRunIs) {
  TForm1 w;
  ASSERT_TRUE(w.RunLong([](Context& ctx) {
    ctx.form.ReportProgress(1, 4);
    while (!ctx.form.StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  // The bar counts in thousandths of the run: 1 of 4 steps shows as 250. A miss is only recorded,
  // so the stop request below is still made.
  EXPECT_TRUE(WaitFor([&] { return w.progressBar()->value() == 250; }));
  w.RequestStop();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
}

TEST(Runner, ClosingTheWindowDuringARunStopsItAndClosesOnceTheWorkerHasEnded) {
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  std::atomic<bool> sawStop{false};
  ASSERT_TRUE(w.RunLong([&sawStop](Context& ctx) {
    while (!ctx.form.StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sawStop = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // closing its file
    ctx.form.MemoAppend("CheckMemo", "処理を中断しました。");
  }));
  // While a run is on, close() only asks for the stop and is refused. The window closes later
  // without a second call.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(w.Running());
  // The worker's last memo line, written well after the stop request, still arrives, so the window
  // did not close ahead of it.
  EXPECT_EQ(MemoLines(w, "CheckMemo").back(), QString::fromUtf8("処理を中断しました。"));
}

TEST(Runner, DestroyingTheWindowReleasesAWorkerThatWaitsForIt) {
  // Declared outside the block because the worker sets it while the window is being destroyed.
  std::atomic<bool> ended{false};
  {
    auto w = std::make_unique<TForm1>();
    ASSERT_TRUE(w->RunLong([&ended](Context& ctx) {
      struct Mark {
        std::atomic<bool>& e;
        ~Mark() { e = true; }
      } mark{ended};
      // The loop has no exit of its own, so it can end only by an exception out of Text. The
      // unwinding then runs Mark's destructor, which sets the flag.
      for (;;) ctx.form.Text("GIVHP");  // every call waits for the GUI thread
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // no events processed: the worker waits
  }
  // Read straight after the block, without waiting: the window's destructor must not return before
  // the handler has been unwound.
  EXPECT_TRUE(ended);
}

TEST(Runner, ALongRowOfTheEventTableRunsOnTheWorker) {
  TForm1 w;
  // Starts as true, so the test also fails if the handler is not called at all.
  std::atomic<bool> onGui{true};
  w.handlerSeam = [&](Context& ctx, const EventSpec& row) {
    if (row.control != "Button16") return;
    onGui = QThread::currentThread() == qApp->thread();
    ctx.form.MemoAppend("ListMemo", "リスト");
  };
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Button16")), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_FALSE(onGui);
  EXPECT_EQ(MemoLines(w, "ListMemo").back(), QString::fromUtf8("リスト"));
}

}  // namespace
}  // namespace app
