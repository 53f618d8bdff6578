// The long tools in the window: Stop pressed in the middle of a run, or the window closed during
// one, leaves every file the tool wrote closed and made of whole lines, the memo saying that
// the run stopped, and the window ready for the next run of that tool or of another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "searches/shiny_search.h"
#include "app/window/main_window.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_folder.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::FilesIn;
using testing_support::LinesFault;
using testing_support::OpenFilesIn;

const std::string kStopped = "処理を中断しました。";

// The memo's lines, read through the form: the largest grids' memos are large views, not the
// QPlainTextEdit.
std::vector<std::string> WindowMemo(TForm1& w, const std::string& memo) {
  const QString text = QString::fromStdString(w.Text(memo));
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  const QStringList lines = text.split('\n');
  for (const QString& l : lines) out.push_back(l.toStdString());
  return out;
}

// A long tool: the settings that make it run long, and where in that run Stop is pressed; the
// settings of a short run that ends by itself.
struct LongTool {
  const char* name;
  const char* control;
  std::string memo;  // where it reports
  std::function<void(Form&)> longSettings, shortSettings;
  // Shown on the memo while the long run is in its middle; empty: the first progress shown.
  std::string middleLine;
};

// The calibration's grid around 2009/03/07 09:30:15: the largest one (±60 seconds, ±1000 delays
// around 1000, 242,121 lines) or a small one around the delay 602.
void CalibrationGrid(Form& f, bool largest) {
  const std::pair<const char*, const char*> fields[] = {
      {"CalYear", "2009"}, {"CalMonth", "3"},  {"CalDay", "7"},         {"CalHour", "9"},
      {"CalMinute", "30"}, {"CalSecond", "15"}, {"CalDelay", largest ? "1000" : "602"}, {"CalSecondRange", largest ? "60" : "1"},
      {"CalDelayRange", largest ? "1000" : "3"}};
  for (const auto& [name, text] : fields) f.SetText(name, text);
}
void LargestCalibration(Form& f) {
  CalibrationGrid(f, true);
  f.SetText("CalFoundSeed", "0xFF98E459");
  f.SetText("CalFrameMax", "100");
}
void LargestCoinCheck(Form& f) {
  CalibrationGrid(f, true);
  f.SetText("CalFlips", "裏表裏裏 HHTT");
}

const std::vector<LongTool>& Tools() {
  static const std::vector<LongTool> tools = {
      {"shiny search", "Button5", "CheckMemo",
       [](Form& f) {
         f.SetText("ShinyNatureFilter", "指定無し");
         for (const char* iv : {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter",
                                "ShinyIVSAtkFilter", "ShinyIVSDefFilter"})
           f.SetText(iv, "0");
         for (int id = 1; id <= 8; ++id) f.SetChecked("ShinyCheck" + std::to_string(id), true);
       },
       [](Form& f) {  // the start-up settings
         f.SetText("ShinyNatureFilter", "ようき");
         for (const char* iv : {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter",
                                "ShinyIVSAtkFilter", "ShinyIVSDefFilter"})
           f.SetText(iv, "16");
         for (int id = 1; id <= 8; ++id) f.SetChecked("ShinyCheck" + std::to_string(id), id <= 3);
       },
       "約4%完了"},
      {"Restricted search", "Button8", "CheckMemo",
       [](Form& f) {
         for (const char* box : {"ShinyCheck4", "ShinyCheck7", "ShinyCheck8"}) f.SetChecked(box, true);
         f.SetText("ShinyNatureFilter", "指定無し");
       },
       [](Form& f) {
         for (const char* box : {"ShinyCheck4", "ShinyCheck7", "ShinyCheck8"}) f.SetChecked(box, true);
         f.SetText("ShinyNatureFilter", "指定無し");
       },
       "Restrict PID検索中... 約4%完了"},
      {"IV list", "Button16", "ListMemo",
       [](Form& f) {
         f.SetText("ListCount", "1000000");
         f.SetItemIndex("ListSync", 25);  // every nature
       },
       [](Form& f) {
         f.SetText("ListCount", "3000");
         f.SetItemIndex("ListSync", 0);
       },
       ""},
      {"encounter checks", "Button14", "ListMemo", [](Form& f) { f.SetText("ListEncountTarget", "0xFFFFFFFF"); },
       [](Form& f) {
         f.SetText("ListEncountSeed", "0x0");  // the list writes it
         f.SetText("ListEncountTarget", "100000");
       },
       ""},
      {"target search", "TargetSearchButton", "SeedMemo",
       [](Form& f) {  // shiny over every delay: seconds of walking back from the PIDs
         f.SetText("SearchDelayMin", "0");
         f.SetText("SearchDelayMax", "65535");
         f.SetText("ListType", "シンクロ無し");
         f.SetText("ListNatureFilter", "指定無し");
         f.SetChecked("ListisShiny", true);
       },
       [](Form& f) {  // the start-up settings: the first 100,000 rows
         f.SetText("SearchDelayMin", "600");
         f.SetText("SearchDelayMax", "1000");
         f.SetText("ListType", "シンクロ有り");
         f.SetItemIndex("ListSync", 13);
         f.SetText("ListNatureFilter", "ようき");
         f.SetChecked("ListisShiny", false);
       },
       ""},
      {"call check", "CallCheckButton", "SeedMemo",
       [](Form& f) {  // the largest grid round a fixed aim (not the clock's now), every roamer, answers heard
         CalibrationGrid(f, true);
         f.SetText("CalDelay", "30000");
         for (const char* box : {"CalRaikou", "CalEntei", "CalLati"}) f.SetChecked(box, true);
         f.SetText("CalCalls", "EKPEKPEKPEKPEKPEKPEK");
       },
       [](Form& f) {  // the start-up ranges round a fixed aim, Raikou alone
         const char* aim[][2] = {{"CalYear", "2009"}, {"CalMonth", "3"},        {"CalDay", "7"},
                                 {"CalHour", "9"},    {"CalMinute", "30"},      {"CalSecond", "15"},
                                 {"CalDelay", "600"}, {"CalSecondRange", "1"}, {"CalDelayRange", "10"}};
         for (const auto& [name, text] : aim) f.SetText(name, text);
         f.SetChecked("CalRaikou", true);
         for (const char* box : {"CalEntei", "CalLati"}) f.SetChecked(box, false);
         f.SetText("CalCalls", "");
       },
       ""},
      {"calibration", "CalibrateButton", "SeedMemo", LargestCalibration,
       [](Form& f) {
         CalibrationGrid(f, false);
         f.SetText("CalFoundSeed", "0xFF98E459");
       },
       ""},
      {"coin check", "CoinCheckButton", "SeedMemo", LargestCoinCheck,
       [](Form& f) {
         CalibrationGrid(f, false);
         f.SetText("CalFlips", "HTHH");
       },
       ""},
      // The largest grid with frames ±100 and only the nature known: a match on nearly every
      // pair, the thousand nearest shown as the walk goes; the short run finds one creature.
      {"hit check", "HitCheckButton", "SeedMemo",
       [](Form& f) {
         CalibrationGrid(f, true);
         f.SetText("HitFrame", "300");
         f.SetText("HitFrameRange", "100");
         f.SetItemIndex("HitNature", 13);
       },
       [](Form& f) {
         CalibrationGrid(f, false);
         f.SetItemIndex("HitNature", 13);
         for (const auto& [iv, text] : {std::pair{"HitHP", "23"}, {"HitAtk", "21"}, {"HitDef", "23"}})
           f.SetText(iv, text);
       },
       ""},
  };
  return tools;
}

bool WritesMemoOnly(const LongTool& t) { return t.memo == "SeedMemo" && std::string(t.control) != "TargetSearchButton"; }

// Every test runs in a fresh folder of its own, which it leaves removed.
class LongTools : public testing_support::InTempFolder {
 protected:
  static fs::path MakeDir(const char* pattern) {
    std::string tmpl = (fs::temp_directory_path() / pattern).string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    return tmpl;
  }

  // Every file in the folder is closed and holds whole lines.
  void ExpectFilesWhole() {
    EXPECT_EQ(OpenFilesIn(dir_), std::vector<std::string>{});
    for (const auto& [name, bytes] : FilesIn(dir_)) EXPECT_EQ(LinesFault(bytes), "") << name;
  }

  // The memo says that the run stopped, and nowhere that it was done.
  static void ExpectStoppedNotDone(TForm1& w, const LongTool& t) {
    const std::vector<std::string> memo = WindowMemo(w, t.memo);
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back(), kStopped);
    for (const std::string& line : memo) {
      EXPECT_EQ(line.find("処理終了"), std::string::npos) << line;
      EXPECT_EQ(line.find("判定回数 :"), std::string::npos) << line;
    }
  }

  // Runs the tool's short settings headless in a folder of its own: the files and memo lines
  // the window must give.
  struct Reference {
    std::map<std::string, std::string> files;
    std::vector<std::string> memo;
  };
  // `stopAfter`: a memo line after which the run is stopped; empty: it runs to its end.
  static Reference HeadlessRun(const LongTool& t, const std::function<void(Form&)>& settings,
                               const std::string& stopAfter = "") {
    const fs::path here = fs::current_path();
    const fs::path ref = MakeDir("long_tools_ref_XXXXXX");
    fs::current_path(ref);
    HeadlessForm form;
    settings(form);
    std::atomic<bool> stop{false};  // the search asks from its worker threads
    form.onMemoAppend = [&](std::string_view, std::string_view line) {
      if (!stopAfter.empty() && line == stopAfter) stop = true;
    };
    form.stopRequested = [&] { return stop.load(); };
    form.Click(t.control);
    Reference r{FilesIn(ref), form.MemoLines(t.memo)};
    fs::current_path(here);
    fs::remove_all(ref);
    return r;
  }
  static Reference ShortRunHeadless(const LongTool& t) { return HeadlessRun(t, t.shortSettings); }

  // Runs the tool's short settings in the window to its end and compares with the headless run.
  void ExpectShortRunComplete(TForm1& w, const LongTool& t) {
    SCOPED_TRACE(std::string("then a whole run of the ") + t.name);
    const Reference want = ShortRunHeadless(t);
    t.shortSettings(w);
    qobject_cast<QPushButton*>(w.control(t.control))->click();
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }, 120000));
    EXPECT_EQ(WindowMemo(w, t.memo), want.memo);
    const std::map<std::string, std::string> got = FilesIn(dir_);
    for (const auto& [name, bytes] : want.files) {
      ASSERT_TRUE(got.count(name)) << name;
      EXPECT_TRUE(got.at(name) == bytes) << name << " differs from the headless run";
    }
    ExpectFilesWhole();
  }

  // Starts the long run and, once it is in its middle, does `act` (press Stop or close).
  void RunAndActInTheMiddle(TForm1& w, const LongTool& t, const std::function<void()>& act) {
    t.longSettings(w);
    bool acted = false;
    QMetaObject::Connection c;
    if (!t.middleLine.empty()) {
      // The worker waits while its memo line is shown: the act comes at that very point.
      auto* memo = qobject_cast<QPlainTextEdit*>(w.control(t.memo));
      // The memo pointer is copied: the connection outlives this block.
      c = QObject::connect(memo, &QPlainTextEdit::textChanged, [&, memo] {
        if (!acted && memo->toPlainText().endsWith(QString::fromStdString(t.middleLine))) {
          acted = true;
          act();
        }
      });
    } else {
      c = QObject::connect(w.progressBar(), &QProgressBar::valueChanged, [&](int v) {
        if (!acted && v > 0) {
          acted = true;
          act();
        }
      });
    }
    // The connection reads this frame's locals: it ends with the frame, also on a failed assertion.
    const std::unique_ptr<QMetaObject::Connection, void (*)(QMetaObject::Connection*)> ends(
        &c, [](QMetaObject::Connection* conn) { QObject::disconnect(*conn); });
    qobject_cast<QPushButton*>(w.control(t.control))->click();
    ASSERT_TRUE(w.Running());
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }, 120000));
    ASSERT_TRUE(acted);
  }

  // A run that was stopped or closed: the memo says it stopped, no box is an error, and every file
  // holds whole lines.
  void ExpectEndedCleanly(TForm1& w, const Boxes& boxes, const LongTool& t) {
    ExpectStoppedNotDone(w, t);
    for (const std::string& b : boxes.texts) EXPECT_EQ(b.rfind("error:", 0), std::string::npos) << b;
    ExpectFilesWhole();
  }

  // Runs `body(window, boxes, tool)` for each long tool in a fresh window of an emptied folder; then
  // the window runs that tool and the next one to their ends.
  template <class Body>
  void EveryToolInAFreshWindow(Body&& body) {
    const std::vector<LongTool>& tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
      const LongTool& t = tools[i];
      SCOPED_TRACE(t.name);
      EmptyFolder();
      TForm1 w;
      Boxes boxes;
      boxes.Attach(w);
      body(w, boxes, t);
      if (HasFatalFailure()) return;
      ExpectShortRunComplete(w, t);
      ExpectShortRunComplete(w, tools[(i + 1) % tools.size()]);
    }
  }
};

TEST_F(LongTools, StopInTheMiddleKeepsWholeLinesAndTheNextRunsWork) {
  EveryToolInAFreshWindow([&](TForm1& w, Boxes& boxes, const LongTool& t) {
    RunAndActInTheMiddle(w, t, [&w] { w.stopButton()->click(); });
    ExpectEndedCleanly(w, boxes, t);
    const std::map<std::string, std::string> stopped = FilesIn(dir_);

    // What the stopped run wrote is the start of what the tool writes with those settings (a
    // later stop of the search, the whole Restricted search, lists of fewer rows).
    const std::string control = t.control;
    const Reference ref = control == "Button5"              ? HeadlessRun(t, t.longSettings, "約6%完了")
                          : control == "Button8" || WritesMemoOnly(t) ? HeadlessRun(t, t.longSettings)
                          : control == "TargetSearchButton" ? ShortRunHeadless(t)
                                                            : HeadlessRun(t, [](Form& f) {
                                                                f.SetText("ListCount", "3000");
                                                                f.SetItemIndex("ListSync", 25);
                                                              });
    for (const auto& [name, bytes] : stopped) {
      if (name == "フィルタ.txt") continue;  // it gathers from every list in turn
      ASSERT_TRUE(ref.files.count(name)) << name;
      const std::string& full = ref.files.at(name);
      const size_t n = std::min(bytes.size(), full.size());
      EXPECT_TRUE(bytes.compare(0, n, full, 0, n) == 0) << name << " does not begin as the tool's file";
    }
    // The run stopped in its middle: more than the header, less than all.
    if (control == "Button5" || control == "Button8") {
      const std::string file = control == "Button5" ? "out.csv" : "Restricted.csv";
      ASSERT_TRUE(stopped.count(file));
      EXPECT_GT(stopped.at(file).size(), engine::ShinyCsvHeader().size());
      EXPECT_LT(stopped.at(file).size(), ref.files.at(file).size());
    }
    if (control == "Button16") {
      EXPECT_GT(stopped.size(), 1u);
    }
    if (control == "Button14") {
      EXPECT_TRUE(stopped.empty());
    }
    if (WritesMemoOnly(t)) {  // whole lines of the run, then the stop line
      const std::vector<std::string> memo = WindowMemo(w, t.memo);
      EXPECT_GT(memo.size(), 1u);
      EXPECT_LT(memo.size(), ref.memo.size());
      EXPECT_TRUE(std::equal(memo.begin(), memo.end() - 1, ref.memo.begin())) << "not the start of the run's lines";
    }
    if (control == "TargetSearchButton") {  // stopped while walking back: the header alone
      ASSERT_TRUE(stopped.count("初期seed検索.csv"));
      const std::string& full = ref.files.at("初期seed検索.csv");
      EXPECT_EQ(stopped.at("初期seed検索.csv"), full.substr(0, full.find("\r\n") + 2));
    }
  });
}

TEST_F(LongTools, ClosingTheWindowDuringARunKeepsWholeLinesAndTheNextRunsWork) {
  EveryToolInAFreshWindow([&](TForm1& w, Boxes& boxes, const LongTool& t) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool closedAtOnce = true;
    RunAndActInTheMiddle(w, t, [&] { closedAtOnce = w.close(); });
    EXPECT_FALSE(closedAtOnce);  // the window waits for its worker
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    ExpectEndedCleanly(w, boxes, t);

    // Shown again, the window is to run the tool and another to their ends.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  });
}

// The largest grid runs off the GUI thread with progress, and the memo holds every line the
// headless form gives, in order (the coin check's lines take the same way).
TEST_F(LongTools, TheLargestGridShowsEveryLine) {
  {
    const auto& tools = Tools();
    const auto it = std::find_if(tools.begin(), tools.end(),
                                 [](const LongTool& l) { return std::string(l.control) == "CalibrateButton"; });
    ASSERT_NE(it, tools.end());
    const LongTool& t = *it;
    const Reference want = HeadlessRun(t, t.longSettings);
    ASSERT_GE(want.memo.size(), 242121u);
    TForm1 w;
    Boxes boxes;
    boxes.Attach(w);
    t.longSettings(w);
    int progressShown = 0;
    QObject::connect(w.progressBar(), &QProgressBar::valueChanged, [&](int v) { progressShown += v > 0; });
    qobject_cast<QPushButton*>(w.control(t.control))->click();
    EXPECT_TRUE(w.Running());
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }, 120000));
    EXPECT_GT(progressShown, 0);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});
    EXPECT_TRUE(WindowMemo(w, t.memo) == want.memo) << "the memo differs from the headless run's lines";
  }
}

// The searches ask before they start; a close asked for while that question is up stops the
// search as soon as it starts, with the file holding its header only.
TEST_F(LongTools, ClosingWhileTheSearchAsksToStartEndsWithTheHeaderOnly) {
  for (const auto& [control, file] : {std::pair{"Button5", "out.csv"}, std::pair{"Button8", "Restricted.csv"}}) {
    SCOPED_TRACE(control);
    EmptyFolder();
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool asked = false;
    w.boxSeam = [&](std::string_view kind, std::string_view) {
      if (kind == "confirm") {
        asked = true;
        EXPECT_FALSE(w.close());
      }
      return true;
    };
    qobject_cast<QPushButton*>(w.control(control))->click();
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(WindowMemo(w, "CheckMemo").back(), kStopped);
    ExpectFilesWhole();
    EXPECT_EQ(FilesIn(dir_), (std::map<std::string, std::string>{{file, engine::ShinyCsvHeader()}}));
  }
}

// The window destroyed during a run (the program ending without a close): the run ends, its
// files are closed with whole lines, and the next window runs the tool to its end.
TEST_F(LongTools, DestroyingTheWindowDuringARunKeepsWholeLines) {
  for (const LongTool& t : Tools()) {
    SCOPED_TRACE(t.name);
    EmptyFolder();
    auto w = std::make_unique<TForm1>();
    Boxes boxes;
    boxes.Attach(*w);
    bool acted = false;
    const auto destroy = [&] {
      if (acted) return;
      acted = true;
      QTimer::singleShot(0, [&w] { w.reset(); });  // once the call that saw the middle has returned
    };
    t.longSettings(*w);
    if (!t.middleLine.empty()) {
      auto* memo = qobject_cast<QPlainTextEdit*>(w->control(t.memo));
      QObject::connect(memo, &QPlainTextEdit::textChanged, [&, memo] {
        if (memo->toPlainText().endsWith(QString::fromStdString(t.middleLine))) destroy();
      });
    } else {
      QObject::connect(w->progressBar(), &QProgressBar::valueChanged, [&](int v) {
        if (v > 0) destroy();
      });
    }
    qobject_cast<QPushButton*>(w->control(t.control))->click();
    ASSERT_TRUE(WaitFor([&] { return w == nullptr; }, 120000));
    ExpectFilesWhole();

    TForm1 next;
    Boxes nextBoxes;
    nextBoxes.Attach(next);
    ExpectShortRunComplete(next, t);
  }
}

// A long tool that refuses a field on its worker shows the box on the window, leaves whole
// files, and the same tool then runs to its end.
TEST_F(LongTools, ARefusedFieldEndsTheRunWithItsBoxAndTheNextRunWorks) {
  struct Case {
    size_t tool;
    const char* field;
    const char* text;
    std::string box;
  };
  const std::vector<Case> cases = {
      {0, "TIDEdit", "-1", "information:IDと裏IDは0から65535までの数を入力してください"},
      {2, "ListCount", "", "error:'' は整数ではありません."},
      {2, "ListSID", "99999999999999999999", "error:'99999999999999999999' は整数ではありません."},
      {3, "ListEncounttemoti", "abc", "error:'abc' は整数ではありません."},
      {4, "SearchDelayMax", "70000",
       "information:遅延は0から65535までの範囲で、最小が最大以下になるように入力してください"},
      {4, "ListTID", "x", "error:'x' は整数ではありません."},
  };
  for (const Case& c : cases) {
    const LongTool& t = Tools()[c.tool];
    SCOPED_TRACE(std::string(t.name) + " " + c.field);
    EmptyFolder();
    TForm1 w;
    Boxes boxes;
    boxes.Attach(w);
    const std::string before = w.Text(c.field);
    w.SetText(c.field, c.text);
    qobject_cast<QPushButton*>(w.control(t.control))->click();
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{c.box});
    EXPECT_TRUE(boxes.allOnGuiThread);
    ExpectFilesWhole();
    w.SetText(c.field, before);
    ExpectShortRunComplete(w, t);
    for (size_t i = 1; i < boxes.texts.size(); ++i) EXPECT_EQ(boxes.texts[i].rfind("confirm:", 0), 0u) << boxes.texts[i];
  }
}

}  // namespace
}  // namespace app
