// The window in either language: every caption and combo item fits its control, the choice on the
// tab row switches at once without losing what is typed, and the choice is kept for the next start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <set>
#include <string>

#include "app/control_table.h"
#include "app/events.h"
#include "app/headless_form.h"
#include "app/window/kept_fields.h"
#include "app/window/main_window.h"
#include "app/window/startup.h"
#include "core/lang.h"
#include "tests/support/japanese_script.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

using rng::Language;
using testing_support::FirstJapaneseLine;

// QString::toStdString gives UTF-8, so window texts compare byte for byte with the Japanese
// literals and with the std::string texts of the form.
std::string U(const QString& s) { return s.toStdString(); }

// The texts of a window that do not fit their controls: "control: text". Captions are measured as
// the layout test measures them; a combo's items against the width of its edit field.
std::set<std::string> TextsThatDoNotFit(TForm1& w) {
  // One entry per text, not per control: a combo with three items too wide gives three entries
  // under the same name. The fit test cuts each entry at its first ':' to get back to the control.
  std::set<std::string> misfits;
  const QStyle* style = w.style();
  auto* page = qobject_cast<QTabWidget*>(w.control("page"));
  for (const ControlSpec& row : ControlTable()) {
    // A tab's control is its page widget (Captions finds it with indexOf), and that widget's width
    // says nothing about the room its caption has in the tab bar.
    if (row.kind == Kind::Tab || row.kind == Kind::Page) continue;
    QWidget* c = w.control(row.name);
    // The tab holding the control is brought to the front before measuring, since Qt may leave
    // widgets on a hidden page without their final size. A control outside all tabs matches no
    // page and leaves the current one as it is.
    for (int i = 0; i < page->count(); ++i)
      if (page->widget(i)->isAncestorOf(c)) page->setCurrentIndex(i);
    const QFontMetrics fm(c->font());
    // `extra` is the room the control takes beside its text. An exact fit passes: in a button 50
    // pixels wide, a text of 46 needs 50 and fits, while one of 47 needs 51 and is recorded.
    auto need = [&](const QString& text, int extra, int room) {
      if (fm.horizontalAdvance(text) + extra > room) misfits.insert(std::string(row.name) + ": " + U(text));
    };
    switch (row.kind) {
      case Kind::Label: need(qobject_cast<QLabel*>(c)->text(), 0, c->width()); break;
      case Kind::Button: need(qobject_cast<QPushButton*>(c)->text(), 4, c->width()); break;
      case Kind::Group: need(qobject_cast<QGroupBox*>(c)->title(), 8, c->width()); break;
      case Kind::Check:
        // The indicator and the gap after it share the control's width with the text, so both are
        // asked of the style in use instead of being fixed numbers.
        need(qobject_cast<QCheckBox*>(c)->text(),
             style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
             c->width());
        break;
      case Kind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(c);
        // initFrom fills in only what all widgets have in common, such as the rectangle, font and
        // state. The combo's own flags must be set by hand before the style is asked, or it would
        // lay out a different kind of combo and give another edit field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        option.frame = true;
        const int room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) need(combo->itemText(i), 0, room);
        break;
      }
      default: break;
    }
  }
  return misfits;
}

// The texts a control of the table shows now: its caption and its items.
std::vector<std::string> Captions(TForm1& w, const ControlSpec& row) {
  QWidget* c = w.control(row.name);
  switch (row.kind) {
    case Kind::Tab: {
      // The caption belongs to the tab control and not to the page widget, so it is looked up by
      // the page's index.
      auto* page = qobject_cast<QTabWidget*>(w.control("page"));
      return {U(page->tabText(page->indexOf(c)))};
    }
    case Kind::Group: return {U(qobject_cast<QGroupBox*>(c)->title())};
    case Kind::Label: return {U(qobject_cast<QLabel*>(c)->text())};
    case Kind::Button: return {U(qobject_cast<QPushButton*>(c)->text())};
    case Kind::Check: return {U(qobject_cast<QCheckBox*>(c)->text())};
    case Kind::Combo: {
      std::vector<std::string> items;
      auto* combo = qobject_cast<QComboBox*>(c);
      for (int i = 0; i < combo->count(); ++i) items.push_back(U(combo->itemText(i)));
      return items;
    }
    default: return {};
  }
}

// The table's texts in a language, as Captions lists them; a combo whose list follows the "wild"
// tab's settings (its places, static encounters, species) lists what the start-up settings give.
std::vector<std::string> Expected(Language language, const ControlSpec& row) {
  if (row.kind == Kind::Combo) {
    // The language is set before the form is made and refreshed, so that the lists built by both
    // come out in `language` whatever the window under test is showing.
    const rng::ScopedLanguage in(language);
    HeadlessForm startup;
    RefreshWildTab(startup);
    std::vector<std::string> items = startup.Items(row.name);
    // An empty list from the form means falling back to the table's own items, looked up by index
    // in the same language.
    if (!items.empty()) return items;
    for (size_t i = 0; i < row.items.size(); ++i) items.emplace_back(ItemTextIn(language, row, i));
    return items;
  }
  // These kinds hold contents instead of captions. Captions gives an empty list for them too, so
  // the two functions agree for every row of the table.
  if (row.kind == Kind::Edit || row.kind == Kind::Memo || row.kind == Kind::Display || row.kind == Kind::Page) return {};
  return {std::string(CaptionTextIn(language, row))};
}

// Japanese is the yardstick: its misfits are printed and fail nothing. The comparison goes by
// control and not by text, so an English text may be too wide only where some Japanese text of
// that same control is too. Each window is made inside its language's scope, because its texts are
// set from the language current then.
TEST(Language, EveryCaptionAndItemFitsItsControlInEnglishWhereItFitsInJapanese) {
  std::set<std::string> japanese, english;
  {
    const rng::ScopedLanguage ja(Language::Japanese);
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    japanese = TextsThatDoNotFit(w);
  }
  {
    const rng::ScopedLanguage en(Language::English);
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    english = TextsThatDoNotFit(w);
    // The window's own controls: the Stop button of long runs and the language choice.
    const QFontMetrics fm(w.font());
    // The same 4 pixels that table buttons get. TextsThatDoNotFit walks ControlTable, so this
    // button needs a check of its own.
    EXPECT_LE(fm.horizontalAdvance(w.stopButton()->text()) + 4, w.stopButton()->width());
    // The language choice lies whole inside the tab control, right of the run controls.
    QWidget* choice = w.languageChoice();
    // The choice sits inside the tab control, so its position is mapped to the window before it is
    // compared with the geometry of the other controls.
    const QRect inWindow(choice->mapTo(&w, QPoint(0, 0)), choice->size());
    EXPECT_TRUE(w.control("page")->geometry().contains(inWindow));
    EXPECT_GT(inWindow.left(), w.stopButton()->geometry().right());
  }
  for (const std::string& misfit : japanese) std::cout << "does not fit in Japanese: " << misfit << '\n';
  std::set<std::string> japaneseControls;
  // "Button19: 計算" becomes "Button19". Only the first ':' counts, so a colon within the caption
  // does no harm.
  for (const std::string& misfit : japanese) japaneseControls.insert(misfit.substr(0, misfit.find(':')));
  for (const std::string& misfit : english)
    EXPECT_TRUE(japaneseControls.count(misfit.substr(0, misfit.find(':')))) << "does not fit in English: " << misfit;
}

TEST(Language, EnglishShowsNoJapaneseScriptButInTheLanguageChoice) {
  const rng::ScopedLanguage en(Language::English);
  TForm1 w;
  for (const ControlSpec& row : ControlTable()) {
    std::vector<std::string> texts = Captions(w, row);
    // Captions gives nothing for edits and memos and only the items for combos, so the text
    // standing in the field is added here.
    if (row.kind == Kind::Edit || row.kind == Kind::Combo || row.kind == Kind::Memo) texts.push_back(w.Text(row.name));
    for (const std::string& text : texts) EXPECT_EQ(FirstJapaneseLine(text), "") << row.name;
  }
  EXPECT_EQ(U(w.stopButton()->text()), "Stop");
  EXPECT_EQ(U(w.languageChoice()->currentText()), "English");
}

TEST(Language, SwitchingKeepsWhatIsTypedAndSelectedAndChangesEveryCaption) {
  const rng::ScopedLanguage ja(Language::Japanese);
  TForm1 w;
  w.show();
  auto* page = qobject_cast<QTabWidget*>(w.control("page"));
  auto* choice = w.languageChoice();
  ASSERT_NE(choice, nullptr);
  // The choice sits on the frame, in the tab row's corner, not on a tab.
  EXPECT_EQ(page->cornerWidget(Qt::TopRightCorner), choice);
  for (int i = 0; i < page->count(); ++i) EXPECT_FALSE(page->widget(i)->isAncestorOf(choice));
  EXPECT_EQ(U(choice->currentText()), "日本語");

  qobject_cast<QLineEdit*>(w.control("ListHP"))->setText("17");          // typed
  w.SetItemIndex("ListIVNature", 13);                                    // selected: ようき
  w.SetText("NatureList", "おくびょう");                                  // an item's text, no item selected
  qobject_cast<QComboBox*>(w.control("ShinyNatureFilter"))->setEditText("よう");  // a text of no item
  w.SetText("WildSlots", "2 3");
  w.MemoAppend("ListMemo", "一致 4件");
  // MemoAppend adds to whatever the memo already holds, so the whole text is read back for the
  // later comparison.
  const std::string memo = w.Text("ListMemo");

  // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test emits
  // it itself.
  emit choice->activated(1);  // "English"
  EXPECT_EQ(rng::CurrentLanguage(), Language::English);
  for (const ControlSpec& row : ControlTable()) {
    if (row.name == "TimerPhase") continue;  // shows the countdown's text
    // Expected builds the "wild" tab's lists from the start-up settings. A step added above that
    // changes what those lists depend on would make this comparison fail.
    EXPECT_EQ(Captions(w, row), Expected(Language::English, row)) << row.name;
  }
  EXPECT_EQ(U(qobject_cast<QGroupBox*>(w.control("GroupBox8"))->title()), "Filter");
  EXPECT_EQ(w.Text("ListHP"), "17");
  EXPECT_EQ(w.ItemIndex("ListIVNature"), 13);
  EXPECT_EQ(w.Text("ListIVNature"), "Jolly");
  // The text is translated because it equals an item's, yet no item becomes selected. "よう" below
  // is only the beginning of "ようき", equals no item and so stays as typed.
  EXPECT_EQ(w.ItemIndex("NatureList"), -1);
  EXPECT_EQ(w.Text("NatureList"), "Timid");
  EXPECT_EQ(w.Text("ShinyNatureFilter"), "よう");
  EXPECT_EQ(w.Text("WildSlots"), "2 3");
  EXPECT_EQ(w.Text("WildPlace"), "Oreburgh Mine B1F");
  EXPECT_EQ(w.Text("WildSpecies"), "Any");
  // Lines already in the memo keep the language they were written in.
  EXPECT_EQ(w.Text("ListMemo"), memo);
  EXPECT_EQ(U(w.stopButton()->text()), "Stop");

  // And back: every text stands as it did.
  emit choice->activated(0);
  EXPECT_EQ(rng::CurrentLanguage(), Language::Japanese);
  for (const ControlSpec& row : ControlTable()) {
    if (row.name == "TimerPhase") continue;
    EXPECT_EQ(Captions(w, row), Expected(Language::Japanese, row)) << row.name;
  }
  EXPECT_EQ(w.Text("ListIVNature"), "ようき");
  // With no index to go by, "Timid" has to be recognised among the English items for the Japanese
  // text to return.
  EXPECT_EQ(w.Text("NatureList"), "おくびょう");
  EXPECT_EQ(w.Text("WildSpecies"), "指定無し");
  EXPECT_EQ(w.Text("ShinyNatureFilter"), "よう");
  EXPECT_EQ(U(w.stopButton()->text()), "中断");
}

TEST(Language, TheCountdownsButtonFollowsTheLanguageWhileItRuns) {
  const rng::ScopedLanguage ja(Language::Japanese);
  TForm1 w;
  auto* start = qobject_cast<QPushButton*>(w.control("TimerStart"));
  // One phase of 60 seconds outlasts the test, so the countdown is still going when the language
  // changes.
  w.StartCountdown({.phasesMs = {60000}, .beeps = 0, .intervalMs = 500, .sound = false});
  ASSERT_TRUE(w.CountdownRunning());
  EXPECT_EQ(U(start->text()), "ストップ");
  ASSERT_TRUE(w.ChooseLanguage(Language::English));
  // The caption must follow the countdown's state as well as the language: putting the idle
  // caption back here would show "Start" on a running countdown.
  EXPECT_EQ(U(start->text()), "Stop");
  w.StopCountdown();
  EXPECT_EQ(U(start->text()), "Start");
  ASSERT_TRUE(w.ChooseLanguage(Language::Japanese));
  EXPECT_EQ(U(start->text()), "スタート");
}

TEST(Language, TheChoiceWaitsWhileALongRunGoesOn) {
  const rng::ScopedLanguage ja(Language::Japanese);
  TForm1 w;
  // The run ends only when asked to, so it lasts for as long as the checks below need it.
  ASSERT_TRUE(w.RunLong([](Context& ctx) {
    while (!ctx.form.StopRequested()) QThread::msleep(1);
  }));
  EXPECT_FALSE(w.languageChoice()->isEnabled());
  EXPECT_FALSE(w.ChooseLanguage(Language::English));
  // A disabled combo still takes calls from code, so this gets past the disabled state to the
  // window's own refusal. The index is moved to 1 first, so that finding 0 afterwards shows it was
  // put back.
  w.languageChoice()->setCurrentIndex(1);
  emit w.languageChoice()->activated(1);
  EXPECT_EQ(w.languageChoice()->currentIndex(), 0);  // the refused choice is not shown
  EXPECT_EQ(rng::CurrentLanguage(), Language::Japanese);
  EXPECT_EQ(U(qobject_cast<QPushButton*>(w.control("Button19"))->text()), "計算");
  // A refused choice is not stored either. This needs settings without a kept language when the
  // test starts.
  EXPECT_FALSE(KeptLanguage().has_value());
  w.RequestStop();
  // RequestStop only asks; the choice opens again once the run has really ended.
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_TRUE(w.languageChoice()->isEnabled());
  EXPECT_TRUE(w.ChooseLanguage(Language::English));
  EXPECT_EQ(rng::CurrentLanguage(), Language::English);
  EXPECT_EQ(U(w.languageChoice()->currentText()), "English");
}

// Sets an environment variable for as long as it lives.
struct ScopedEnv {
  // The old value is read in the initialisers, before the body changes the variable. A null
  // `value` unsets it for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value) qputenv(name, value);
    else qunsetenv(name);
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }
  // Only the pointer is held, so the name must outlive the object; the tests pass literals.
  const char* name_;
  QByteArray old_;
  // qgetenv gives an empty array both for an unset variable and for an empty one. This flag tells
  // them apart, so the destructor restores the right one.
  bool had_;
};

TEST(Language, TheChoiceIsKeptAndReadBackBeforeTheEnvironmentsDefault) {
  const rng::ScopedLanguage ja(Language::Japanese);
  {
    // Unset explicitly, so that a value from the environment the tests run in cannot decide the
    // result.
    const ScopedEnv none("RNGCALC_LANG", nullptr);
    EXPECT_EQ(KeptLanguage(), std::nullopt);
    EXPECT_EQ(StartLanguage(), Language::Japanese);
  }
  {
    const ScopedEnv en("RNGCALC_LANG", "en");
    EXPECT_EQ(StartLanguage(), Language::English);
  }
  {
    TForm1 w;
    emit w.languageChoice()->activated(1);
  }
  EXPECT_EQ(OpenSettings()->value("Language").toString(), "en");
  EXPECT_EQ(KeptLanguage(), Language::English);
  {
    // The variable names the opposite of the kept choice, so the result shows which of them won.
    const ScopedEnv ja("RNGCALC_LANG", "ja");  // the kept choice comes first
    EXPECT_EQ(StartLanguage(), Language::English);
  }
  {
    // The program's --lang comes before the kept choice.
    char* ja[] = {const_cast<char*>("rngcalc-window"), const_cast<char*>("--lang"), const_cast<char*>("ja")};
    // Argument and kept choice differ here too: "ja" wins over the kept "en", and without the
    // argument the kept one is used.
    EXPECT_EQ(WindowLanguage(3, ja), Language::Japanese);
    char* none[] = {const_cast<char*>("rngcalc-window")};
    EXPECT_EQ(WindowLanguage(1, none), Language::English);
  }
  KeepLanguage(Language::Japanese);
  EXPECT_EQ(KeptLanguage(), Language::Japanese);
  {
    // The last valid choice was Japanese, so English can only come from the variable.
    OpenSettings()->setValue("Language", "xx");  // nothing valid kept: the environment's
    const ScopedEnv en("RNGCALC_LANG", "en");
    EXPECT_EQ(StartLanguage(), Language::English);
  }
}

// A missing argument, an unknown language and a "--lang" with nothing after it all give nullopt,
// which leaves the decision to the next source.
TEST(Language, TheWindowProgramsLangArgumentNamesTheLanguage) {
  struct Case {
    std::vector<const char*> args;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {{"rngcalc-window"}, std::nullopt},
      {{"rngcalc-window", "--lang", "en"}, Language::English},
      {{"rngcalc-window", "-platform", "offscreen", "--lang", "ja"}, Language::Japanese},
      {{"rngcalc-window", "--lang", "fr"}, std::nullopt},
      {{"rngcalc-window", "--lang"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // No null pointer ends this array, so the parser has to go by the count: with "--lang" last,
    // the next element lies past the end.
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    EXPECT_EQ(LanguageOfArguments(static_cast<int>(argv.size()), argv.data()), c.language) << c.args.size();
  }
}

TEST(Language, ATimerFieldKeptInOneLanguageIsTheSameItemInTheOther) {
  {
    const rng::ScopedLanguage ja(Language::Japanese);
    TForm1 w;
    // The window is gone before the next one is made, so the item reaches it only through what was
    // kept.
    qobject_cast<QComboBox*>(w.control("TimerConsole"))->setCurrentIndex(1);  // "DSのGBAスロット"
  }
  {
    const rng::ScopedLanguage en(Language::English);
    TForm1 w;
    EXPECT_EQ(w.ItemIndex("TimerConsole"), 1);
    EXPECT_EQ(FirstJapaneseLine(w.Text("TimerConsole")), "");
    // Now the other direction: an item chosen in English is looked for by a Japanese window.
    qobject_cast<QComboBox*>(w.control("TimerConsole"))->setCurrentIndex(3);  // "Custom"
  }
  const rng::ScopedLanguage ja(Language::Japanese);
  TForm1 w;
  EXPECT_EQ(w.ItemIndex("TimerConsole"), 3);
  EXPECT_EQ(w.Text("TimerConsole"), "カスタム");
}

}  // namespace
}  // namespace app
