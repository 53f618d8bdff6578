// The window built from the control table: every control, the start-up state, the layout, the
// wiring of every event, the event rules, the boxes, drops, the clipboard and "open".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <map>
#include <set>

#include "app/control_table.h"
#include "app/headless_form.h"
#include "app/setting_use.h"
#include "app/window/main_window.h"
#include "tests/support/temp_folder.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

// Passes the length along, because a string_view need not end in a zero byte.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList MemoLines(TForm1& w, const char* memo) {
  return qobject_cast<QPlainTextEdit*>(w.control(memo))->toPlainText().split('\n');
}

// Looks a control up by name and checks its kind. A missing control or one of another kind is
// recorded as a failure and gives null, but the test goes on, so a caller that dereferences the
// result at once relies on the name being right.
template <class T>
T* Get(TForm1& w, std::string_view name) {
  T* c = qobject_cast<T*>(w.control(name));
  if (!c) ADD_FAILURE() << "no control " << name;
  return c;
}

// Records the URLs that the desktop is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // Called by its name through Qt's meta-object system, so it has to remain a slot with this
  // signature; renaming it means changing the string passed to setUrlHandler as well.
  void open(const QUrl& url) { urls.push_back(url); }
};

// Records every handler call that reaches the seams.
struct Calls {
  struct Call {
    std::string control;
    Event event;
    // Taken at the moment of the call, as the thread cannot be told afterwards.
    bool onGuiThread;
  };
  // Long rows add to this from the worker thread, and there is no lock, so read it only when no
  // run is going on.
  std::vector<Call> calls;
  // The seam keeps a pointer to this object, so it must not be moved while events can still
  // arrive.
  void Attach(TForm1& w) {
    w.handlerSeam = [this](Context&, const EventSpec& row) {
      calls.push_back({std::string(row.control), row.event, QThread::currentThread() == qApp->thread()});
    };
  }
  // Counts the calls for a control whatever the kind of event was.
  size_t Count(std::string_view control) const {
    size_t n = 0;
    for (const Call& c : calls) n += c.control == control;
    return n;
  }
};

// ---- Controls and start-up ----------------------------------------------------------------------

TEST(Window, EveryControlOfTheTableStandsWithItsKindParentCaptionAndStartUpState) {
  HeadlessForm startup;  // the form after the start-up actions, as the command line has it
  RefreshWildTab(startup);  // and the "wild" tab's lists and settings as the window fills them
  TForm1 w;
  auto* page = Get<QTabWidget>(w, "page");
  ASSERT_NE(page, nullptr);
  int tabIndex = 0;
  for (const ControlSpec& row : ControlTable()) {
    SCOPED_TRACE(std::string(row.name));
    QWidget* c = w.control(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName(), Q(row.name));
    if (row.kind == Kind::Tab) {
      EXPECT_EQ(page->indexOf(c), tabIndex);
      EXPECT_EQ(page->tabText(tabIndex), Q(row.caption));
      ++tabIndex;
      continue;
    }
    EXPECT_EQ(c->parentWidget(), row.parent.empty() ? static_cast<QWidget*>(&w) : w.control(row.parent));
    EXPECT_EQ(c->geometry(), QRect(row.left, row.top, row.width, row.height));
    EXPECT_EQ(c->isHidden(), !row.visible);
    // Enabled, but for the fields the start-up settings leave unused.
    EXPECT_EQ(c->isEnabled(), SettingUsed(startup, row.name));
    switch (row.kind) {
      case Kind::Page: EXPECT_NE(qobject_cast<QTabWidget*>(c), nullptr); break;
      case Kind::Tab: break;
      case Kind::Group: EXPECT_EQ(Get<QGroupBox>(w, row.name)->title(), Q(row.caption)); break;
      case Kind::Label:
      case Kind::Display: EXPECT_EQ(Get<QLabel>(w, row.name)->text(), Q(row.caption)); break;
      case Kind::Button: EXPECT_EQ(Get<QPushButton>(w, row.name)->text(), Q(row.caption)); break;
      case Kind::Check: {
        auto* box = Get<QCheckBox>(w, row.name);
        EXPECT_EQ(box->text(), Q(row.caption));
        EXPECT_EQ(box->isChecked(), row.checked);
        break;
      }
      case Kind::Memo: EXPECT_EQ(Get<QPlainTextEdit>(w, row.name)->toPlainText(), Q(row.caption)); break;
      case Kind::Edit: {
        // The start-up actions fill the date fields from the clock and the delay field; every
        // other edit keeps its designer text. A date field has the digits the form's has.
        const QString text = Get<QLineEdit>(w, row.name)->text();
        const std::string atStart = startup.Text(row.name);
        const bool fromClock = atStart != row.caption && !atStart.empty() &&
                               atStart.find_first_not_of("0123456789") == std::string::npos;
        if (fromClock)
          EXPECT_TRUE(QRegularExpression(QString("^\\d{%1}$").arg(atStart.size())).match(text).hasMatch())
              << text.toStdString();
        else
          EXPECT_EQ(text, Q(atStart));
        break;
      }
      case Kind::Combo: {
        auto* combo = Get<QComboBox>(w, row.name);
        // The table's items, or for a list that follows the wild tab's settings, those it gives.
        const std::vector<std::string> items = startup.Items(row.name);
        ASSERT_EQ(combo->count(), static_cast<int>(items.size()));
        if (!row.items.empty()) {
          EXPECT_EQ(combo->count(), static_cast<int>(row.items.size()));
        }
        for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i), Q(items[static_cast<size_t>(i)]));
        EXPECT_TRUE(combo->isEditable());
        // The start-up actions select the items the tools read by index; the rest stay unselected.
        EXPECT_EQ(combo->currentIndex(), startup.ItemIndex(row.name));
        EXPECT_EQ(combo->currentText(), Q(row.caption));
        break;
      }
    }
  }
  EXPECT_EQ(tabIndex, page->count());
}

// Checks the state a user first sees, before any event. The literal texts and sizes are repeated
// here on purpose and not taken from the table, so a change to the table shows up as a failure.
TEST(Window, StartUpShowsTheListTabAndOnlyTheNotesInTheMemos) {
  TForm1 w;
  EXPECT_EQ(w.windowTitle(), "Form1");
  EXPECT_EQ(w.objectName(), "Form1");
  EXPECT_EQ(w.size(), QSize(1000, 779));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed: nothing moves or resizes
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  auto* page = Get<QTabWidget>(w, "page");
  EXPECT_EQ(page->currentWidget(), w.control("list"));
  EXPECT_EQ(page->tabText(0), "list");
  EXPECT_EQ(MemoLines(w, "CheckMemo"), QStringList{QString::fromUtf8("pkmファイルを放り込むとチェックします")});
  EXPECT_EQ(MemoLines(w, "ListMemo"), QStringList{"ListMemo"});
  auto* sync = Get<QComboBox>(w, "ListSync");
  EXPECT_EQ(sync->currentIndex(), 13);
  EXPECT_EQ(sync->currentText(), QString::fromUtf8("ようき"));
  auto* filter = Get<QComboBox>(w, "ListNatureFilter");
  // Shows the same text as ListSync above but has no item selected, so the text alone does not
  // tell which index a tool would read.
  EXPECT_EQ(filter->currentIndex(), -1);
  EXPECT_EQ(filter->currentText(), QString::fromUtf8("ようき"));
  EXPECT_EQ(Get<QComboBox>(w, "ListIVNature")->currentIndex(), 0);
  EXPECT_EQ(Get<QLineEdit>(w, "r4value")->text(), "0x25A");
  // The pattern labels that the IVs-to-PID output is filtered by are stored.
  EXPECT_EQ(w.state().PidLineFilter.labels[1], "Normal D/P or GBA");
  EXPECT_EQ(w.state().PidLineFilter.labels[8], "UltraRareGBAEvent");
  // The run controls are the window's own: hidden, and not controls of the table.
  EXPECT_TRUE(w.progressBar()->isHidden());
  EXPECT_TRUE(w.stopButton()->isHidden());
  EXPECT_EQ(FindControl(w.progressBar()->objectName().toStdString()), nullptr);
  EXPECT_EQ(FindControl(w.stopButton()->objectName().toStdString()), nullptr);
}

TEST(Window, TheWindowFontDrawsEveryTextOfTheTable) {
  TForm1 w;
  const QFontMetrics metrics(w.font());
  // QFontInfo describes the font that was really found, not the one asked for, so a substitute of
  // another size is noticed.
  EXPECT_EQ(QFontInfo(w.font()).pixelSize(), 11);
  // A set, so a character that many captions share is reported once.
  std::set<char32_t> missing;
  const auto check = [&](std::string_view text) {
    // Goes by whole code points; in UTF-16 a character beyond the basic plane would come as two
    // halves that have no glyph. Control characters such as line breaks are left out of the check.
    for (char32_t ch : Q(text).toUcs4())
      if (ch >= 0x20 && !metrics.inFontUcs4(ch)) missing.insert(ch);
  };
  for (const ControlSpec& row : ControlTable()) {
    check(row.caption);
    for (std::string_view item : row.items) check(item);
  }
  // Texts that are checked in addition to those of the table, in the same font.
  check("処理を中断しました。中断確認キャンセル");
  std::string list;
  for (char32_t ch : missing) list += QString::fromUcs4(&ch, 1).toStdString();
  EXPECT_TRUE(missing.empty()) << "the font " << QFontInfo(w.font()).family().toStdString()
                               << " has no glyph for: " << list;
}

// Guards the fixed layout: first every visible control against its parent and its own caption,
// then every pair of siblings against each other. Moving a control or lengthening a caption in the
// table is likely to show here first.
TEST(Window, EveryControlLiesInsideItsParentWithItsCaptionInFullAndNoUnplannedOverlap) {
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QStyle* style = w.style();
  auto* page = Get<QTabWidget>(w, "page");
  for (const ControlSpec& row : ControlTable()) {
    // Hidden controls are left out, as they can neither cut a text off nor cover another control
    // on screen.
    if (row.kind == Kind::Tab || !row.visible) continue;
    SCOPED_TRACE(std::string(row.name));
    QWidget* c = w.control(row.name);
    // A tab sheet gets its size when it comes to the front.
    for (int i = 0; i < page->count(); ++i)
      if (page->widget(i)->isAncestorOf(c)) page->setCurrentIndex(i);
    // Geometry is given in the parent's coordinates and rect() starts at 0,0, so the two can be
    // compared directly.
    EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << "parent " << c->parentWidget()->size().width()
                                                                  << "x" << c->parentWidget()->size().height();
    const QFontMetrics fm(c->font());
    const int text = fm.horizontalAdvance(Q(row.caption));
    switch (row.kind) {
      case Kind::Label: EXPECT_LE(text, c->width()); break;
      // Leaves four pixels for the button's edges: a caption 60 pixels wide needs a button of at
      // least 64.
      case Kind::Button: EXPECT_LE(text + 4, c->width()); break;
      case Kind::Group: EXPECT_LE(text + 8, c->width()); break;
      // The box and the gap beside it take room from the text. Their sizes come from the style, so
      // the limit follows the style in use.
      case Kind::Check:
        EXPECT_LE(style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                      text,
                  c->width());
        break;
      // The other kinds have no fixed caption to fit, or are not held to one here.
      default: break;
    }
  }
  // Siblings do not overlap, except where the layout puts one over the other: "回数の微調整"
  // lies over the lower right of STEP-2, and "クリップボードにコピー" over the corner of "乱数".
  const std::set<std::pair<std::string_view, std::string_view>> planned = {{"GroupBox7", "GroupBox11"},
                                                                           {"GroupBox10", "Button4"}};
  const auto table = ControlTable();
  for (size_t i = 0; i < table.size(); ++i) {
    // Starting after i takes each pair once and does not compare a control with itself.
    for (size_t j = i + 1; j < table.size(); ++j) {
      const ControlSpec& a = table[i];
      const ControlSpec& b = table[j];
      // Only siblings share a coordinate system; with different parents the rectangles could not
      // be compared.
      if (a.parent != b.parent || a.kind == Kind::Tab || !a.visible || !b.visible) continue;
      // The order of the table decides which of the two is a, so both orders are looked up.
      if (planned.count({a.name, b.name}) || planned.count({b.name, a.name})) continue;
      // Controls may touch: one covering x 0 to 9 and a neighbour starting at 10 share no pixel
      // and do not intersect.
      EXPECT_FALSE(w.control(a.name)->geometry().intersects(w.control(b.name)->geometry()))
          << a.name << " overlaps " << b.name;
    }
  }
}

// ---- Events -------------------------------------------------------------------------------------

TEST(Window, EveryRowOfTheEventTableReachesItsHandler) {
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Calls calls;
  calls.Attach(w);
  auto* page = Get<QTabWidget>(w, "page");
  for (const EventSpec& e : EventTable()) {
    SCOPED_TRACE(std::string(e.control));
    QWidget* c = w.control(e.control);
    ASSERT_NE(c, nullptr);
    // Bring the control's tab to the front, as a user would.
    for (int i = 0; i < page->count(); ++i)
      if (page->widget(i)->isAncestorOf(c)) page->setCurrentIndex(i);
    const size_t before = calls.calls.size();
    c->setEnabled(true);  // a field the start-up settings leave unused is wired all the same
    if (auto* b = qobject_cast<QPushButton*>(c)) {
      QTest::mouseClick(b, Qt::LeftButton);
    } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
      QTest::keyClick(edit, Qt::Key_End);
      QTest::keyClicks(edit, "1");
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
      QTest::keyClick(combo, Qt::Key_Down);
    } else {
      FAIL() << "a control kind without events";
    }
    ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
    ASSERT_EQ(calls.calls.size(), before + 1);
    const Calls::Call& call = calls.calls.back();
    EXPECT_EQ(call.control, e.control);
    EXPECT_EQ(call.event, e.event);
    // The tools that may run long run off the GUI thread; everything else runs on it.
    EXPECT_EQ(call.onGuiThread, !e.longRun);
  }
}

// A window whose events are recorded as they reach their handlers.
class WindowEvents : public testing::Test {
 protected:
  void SetUp() override { calls.Attach(w); }
  TForm1 w;
  Calls calls;
};

TEST_F(WindowEvents, ACheckBoxFiresOnEveryChangeOfItsStateAndNeverForTheStateItHas) {
  auto* check5 = Get<QCheckBox>(w, "Check5");
  w.SetChecked("Check5", false);  // already clear
  EXPECT_EQ(calls.Count("Check5"), 0u);
  w.SetChecked("Check5", true);
  EXPECT_EQ(calls.Count("Check5"), 1u);
  w.SetChecked("Check5", true);
  EXPECT_EQ(calls.Count("Check5"), 1u);
  QTest::mouseClick(check5, Qt::LeftButton, {}, QPoint(6, check5->height() / 2));
  EXPECT_FALSE(check5->isChecked());
  EXPECT_EQ(calls.Count("Check5"), 2u);
  QTest::keyClick(check5, Qt::Key_Space);
  EXPECT_EQ(calls.Count("Check5"), 3u);
}

TEST_F(WindowEvents, AnEditFiresOnEveryChangeOfItsTextByTypingOrByCode) {
  w.SetText("GenderValue", "0");  // the text it has
  EXPECT_EQ(calls.Count("GenderValue"), 0u);
  w.SetText("GenderValue", "12");
  EXPECT_EQ(calls.Count("GenderValue"), 1u);
  auto* edit = Get<QLineEdit>(w, "GenderValue");
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "34");
  EXPECT_EQ(edit->text(), "1234");
  EXPECT_EQ(calls.Count("GenderValue"), 3u);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(calls.Count("GenderValue"), 4u);
}

TEST_F(WindowEvents, AComboFiresOnAPickOrAnEditButNeverOnASelectionByCode) {
  auto* combo = Get<QComboBox>(w, "NatureList");
  w.SetItemIndex("NatureList", 5);
  w.SetText("NatureList", "ようき");
  EXPECT_EQ(calls.Count("NatureList"), 0u);
  EXPECT_EQ(w.ItemIndex("NatureList"), -1);
  EXPECT_EQ(w.Text("NatureList"), "ようき");

  w.SetItemIndex("NatureList", 0);
  QTest::keyClick(combo, Qt::Key_Down);  // a pick
  EXPECT_EQ(calls.Count("NatureList"), 1u);
  EXPECT_EQ(w.ItemIndex("NatureList"), 1);
  EXPECT_EQ(w.Text("NatureList"), "がんばりや");

  // Typing: a text that is an item selects it, any other text selects nothing and stands as typed.
  QLineEdit* edit = combo->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "abc");
  EXPECT_EQ(calls.Count("NatureList"), 4u);
  EXPECT_EQ(w.Text("NatureList"), "abc");
  EXPECT_EQ(w.ItemIndex("NatureList"), -1);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(calls.Count("NatureList"), 5u);
  EXPECT_EQ(w.Text("NatureList"), "");
  EXPECT_EQ(w.ItemIndex("NatureList"), -1);
  // An item's text typed in by pasting selects that item.
  QApplication::clipboard()->setText(QString::fromUtf8("おくびょう"));
  edit->selectAll();
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(w.Text("NatureList"), "おくびょう");
  EXPECT_EQ(w.ItemIndex("NatureList"), 11);
  EXPECT_EQ(calls.Count("NatureList"), 6u);
}

// Several natures in the nature filter's combo select no item and are read as the set:
// the window lists what the command line's form lists for the same text.
TEST(Window, SeveralNaturesInTheNatureFilterListTheirFrames) {
  testing_support::InTempFolderScope folder;
  const std::string natures = "ようき いじっぱり";
  HeadlessForm want;
  want.Preset("WildCount", "300");
  want.Preset("WildNatureFilter", natures);
  want.Click("WildListButton");
  TForm1 w;
  w.SetText("WildCount", "300");
  // The text stands as a typed one does (a typed text that is no item selects none: see
  // AComboFiresOnAPickOrAnEditButNeverOnASelectionByCode).
  w.SetText("WildNatureFilter", natures);
  EXPECT_EQ(w.ItemIndex("WildNatureFilter"), -1);
  qobject_cast<QPushButton*>(w.control("WildListButton"))->click();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  const std::vector<std::string> lines = want.MemoLines("WildMemo");
  ASSERT_GT(lines.size(), 2u);
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  EXPECT_EQ(w.Text("WildMemo"), text);
  EXPECT_NE(text.find(",ようき,"), std::string::npos);
  EXPECT_NE(text.find(",いじっぱり,"), std::string::npos);
}

TEST(Window, TypingIntoGenderValueRecalculates) {
  TForm1 w;
  auto* gender = Get<QLineEdit>(w, "GenderValue");
  gender->clear();  // an empty text reads as 0: the full list
  // Each character recalculates, for 2, 25 and 255 in turn; the memo then holds the list for the
  // last value only.
  QTest::keyClicks(gender, "255");
  const QStringList lines = MemoLines(w, "CheckMemo");
  ASSERT_GE(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("個体値 = 3FFFFFFF")));
  // Begins at 1 because the first line holds the IVs. If no entry matches, only that line is left
  // and the loop has nothing to check.
  for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].contains(QString::fromUtf8("性別値:255")));
  gender->clear();
  // The first line and sixteen entries: an empty field filters nothing out.
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 17);
}

// ---- Errors -------------------------------------------------------------------------------------

TEST(Window, BadIvShowsTheErrorBoxAndTheWindowGoesOn) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  // Changing the field raises no box by itself. The text is read as a number only when the
  // button's handler runs, hence the single box below.
  Get<QLineEdit>(w, "GIVHP")->setText("abc");
  QTest::mouseClick(Get<QPushButton>(w, "Vorlisk"), Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "error:'abc' は整数ではありません.");
  Get<QLineEdit>(w, "GIVHP")->setText("31");
  QTest::mouseClick(Get<QPushButton>(w, "Button3"), Qt::LeftButton);
  // The same window still completes a tool after the error, and no further box has come up.
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 53);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(Window, AnErrorInAnEventThatAHandlerCausedLeavesEveryHandlerAtOnce) {
  TForm1 w;
  Boxes boxes;
  boxes.Attach(w);
  bool outerWentOn = false;
  int genderEvents = 0;
  // Makes one handler cause another: the click runs the Button3 branch, whose SetText runs the
  // GenderValue branch before it returns, and that one throws.
  w.handlerSeam = [&](Context& ctx, const EventSpec& row) {
    if (row.control == "Button3") {
      ctx.form.MemoAppend("CheckMemo", "before");
      ctx.form.SetText("GenderValue", "7");
      outerWentOn = true;
    } else if (row.control == "GenderValue") {
      ++genderEvents;
      throw std::runtime_error("'7' は整数ではありません");
    }
  };
  QTest::mouseClick(Get<QPushButton>(w, "Button3"), Qt::LeftButton);
  // The error passes through SetText into the outer handler and ends it there; had it been caught
  // at the inner event, this flag would be set.
  EXPECT_FALSE(outerWentOn);
  EXPECT_EQ(genderEvents, 1);
  // One error gives one box, although it left two handlers on its way out.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "error:'7' は整数ではありません.");
  // What was done before the error stays; the field keeps its new text.
  EXPECT_EQ(MemoLines(w, "CheckMemo").back(), "before");
  EXPECT_EQ(w.Text("GenderValue"), "7");
  // The next event runs normally.
  w.handlerSeam = nullptr;
  w.SetText("GenderValue", "0");
  QTest::mouseClick(Get<QPushButton>(w, "Button3"), Qt::LeftButton);
  EXPECT_EQ(MemoLines(w, "CheckMemo").size(), 53);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// ---- Drops, memos, clipboard, open --------------------------------------------------------------

void DropFiles(QWidget* target, const QStringList& files) {
  // Sends the drag enter and then the drop, as a real drag would. The mime data ends with this
  // function, while the drop handler may run later, so the window has to take the paths during the
  // drop event and the caller has to wait for the result.
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& f : files) urls.push_back(QUrl::fromLocalFile(f));
  data.setUrls(urls);
  const QPoint pos = target->rect().center();
  QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // A refused enter would mean that a real drag never gets to drop here.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
}

TEST(Window, FilesDroppedOnAnyTabReachTheDropHandlerInOrderOncePerDrop) {
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  std::vector<std::vector<std::string>> drops;
  // Keeps one entry for each drop, so that the number of drops and the files in each can be
  // checked apart.
  w.dropSeam = [&](Context&, const std::vector<std::string>& paths) { drops.push_back(paths); };
  auto* page = Get<QTabWidget>(w, "page");
  // The names are not in alphabetical order, so sorting them on the way would be noticed; the
  // space and the Japanese name test the conversion from URL to path.
  const QStringList two = {"/tmp/b second.pkm", QString::fromUtf8("/tmp/a 一番目.pkm")};
  const std::vector<std::string> expected = {"/tmp/b second.pkm", "/tmp/a 一番目.pkm"};
  struct Target {
    int tab;
    QWidget* widget;
  };
  // Covers memos, edits and a bare tab sheet. For a memo the target is its viewport, the inner
  // widget that receives the mouse and drag events of a scroll area.
  const std::vector<Target> targets = {
      {0, qobject_cast<QPlainTextEdit*>(w.control("ListMemo"))->viewport()},
      {0, w.control("ListSeed")},
      {1, qobject_cast<QPlainTextEdit*>(w.control("CheckMemo"))->viewport()},
      {2, w.control("Edit2")},
      {2, w.control("TabSheet3")},
  };
  for (const Target& t : targets) {
    page->setCurrentIndex(t.tab);
    DropFiles(t.widget, two);
  }
  ASSERT_TRUE(WaitFor([&] { return drops.size() == targets.size(); }));
  // Gives a drop that was wrongly delivered twice the time to show up, before the exact count is
  // checked.
  QTest::qWait(20);
  ASSERT_EQ(drops.size(), targets.size());
  for (const auto& d : drops) EXPECT_EQ(d, expected);
  // The drop did not reach the control beneath it.
  EXPECT_EQ(Get<QLineEdit>(w, "ListSeed")->text(), "0");
  EXPECT_EQ(MemoLines(w, "ListMemo"), QStringList{"ListMemo"});
}

TEST(Window, MemoClearAppendAndCopyToTheClipboard) {
  TForm1 w;
  w.MemoAppend("CheckMemo", "二行目");
  // Lines are joined by a line break with none after the last one.
  EXPECT_EQ(w.Text("CheckMemo"), "pkmファイルを放り込むとチェックします\n二行目");
  // Empties the clipboard first, so a text left by an earlier test cannot pass for the copy.
  QApplication::clipboard()->clear();
  w.CopyMemoToClipboard("CheckMemo");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("pkmファイルを放り込むとチェックします\n二行目"));
  auto* memo = Get<QPlainTextEdit>(w, "CheckMemo");
  // Only the lengths are compared because selectedText() gives line breaks as U+2029 instead of
  // "\n"; each is one character, so the sizes still match.
  EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());  // all of it is selected
  w.MemoClear("CheckMemo");
  EXPECT_EQ(w.Text("CheckMemo"), "");
  w.MemoAppend("CheckMemo", "a");
  // Appending an empty text adds an empty line, and appending to an emptied memo adds no line
  // break in front; "a\n\nb" shows both.
  w.MemoAppend("CheckMemo", "");
  w.MemoAppend("CheckMemo", "b");
  EXPECT_EQ(w.Text("CheckMemo"), "a\n\nb");
  // Called directly from the test, not from a handler, so the error reaches the caller as an
  // exception and no box is involved.
  EXPECT_THROW(w.MemoAppend("GIVHP", "x"), std::logic_error);
}

TEST(Window, OpenFileAsksTheDesktopForTheFilesAbsolutePath) {
  TForm1 w;
  UrlRecorder recorder;
  // While this is set, Qt hands file URLs to the recorder, so the test starts no program on the
  // desktop.
  QDesktopServices::setUrlHandler("file", &recorder, "open");
  w.OpenFile("フィルタ.txt");
  w.OpenFile("/tmp/a b/c.txt");
  // Taken back before the checks, because a failed ASSERT leaves the test at once and the handler
  // would then point to a destroyed recorder.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(recorder.urls.size(), 2);
  EXPECT_TRUE(recorder.urls[0].isLocalFile());
  // A relative name is resolved against the current directory, while the absolute path below
  // passes unchanged, its space included.
  EXPECT_EQ(recorder.urls[0].toLocalFile(), QDir::current().absoluteFilePath(QString::fromUtf8("フィルタ.txt")));
  EXPECT_EQ(recorder.urls[1].toLocalFile(), "/tmp/a b/c.txt");
}

}  // namespace
}  // namespace app

#include "window_test.moc"
