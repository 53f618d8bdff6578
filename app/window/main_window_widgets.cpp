// The window's widgets: made from the control table, with the run controls and the language
// choice; their captions in another language; their signals wired to the rows of the event table,
// whose handlers run on the GUI thread or as long runs.
#include "app/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "app/control_table.h"
#include "app/setting_use.h"
#include "app/window/countdown_view.h"
#include "app/window/kept_fields.h"
#include "app/window/main_window_parts.h"

namespace app {

namespace {

// Where the run controls sit: in the empty right part of the tab row, left of the language
// choice, shown only during a run.
constexpr int kProgressLeft = 420, kProgressWidth = 360, kStopLeft = 788, kStopWidth = 100, kRunTop = 2,
              kRunHeight = 20;
// The language choice in the tab row's right corner (as wide as its longest item); its items name
// each language in itself.
struct LanguageItem {
  rng::Language language;
  const char* name;
};
constexpr LanguageItem kLanguageItems[] = {{rng::Language::Japanese, "日本語"}, {rng::Language::English, "English"}};

}  // namespace

void TForm1::Build() {
  for (const ControlSpec& row : ControlTable()) {
    QWidget* parent = row.parent.empty() ? this : control(row.parent);
    if (!parent) throw std::logic_error("control before its parent: " + std::string(row.name));
    QWidget* w = nullptr;
    switch (row.kind) {
      case Kind::Page: w = new QTabWidget(parent); break;
      case Kind::Tab: {
        w = new QWidget();
        qobject_cast<QTabWidget*>(parent)->addTab(w, Q(CaptionText(row)));
        break;
      }
      case Kind::Group: w = new QGroupBox(Q(CaptionText(row)), parent); break;
      case Kind::Label: w = new QLabel(Q(CaptionText(row)), parent); break;
      case Kind::Display: {
        auto* d = new QLabel(Q(CaptionText(row)), parent);
        QFont big = d->font();
        big.setPixelSize(row.height * 3 / 4);  // the digits fill the control's height
        big.setStyleHint(QFont::Monospace);
        d->setFont(big);
        w = d;
        break;
      }
      case Kind::Edit: w = new QLineEdit(Q(CaptionText(row)), parent); break;
      case Kind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // what the user types stands as typed
        c->setMaxVisibleItems(30);
        for (size_t i = 0; i < row.items.size(); ++i) c->addItem(Q(ItemText(row, i)));
        c->setCurrentIndex(row.itemIndex);
        if (row.itemIndex < 0) c->setEditText(Q(CaptionText(row)));
        w = c;
        break;
      }
      case Kind::Check: {
        auto* c = new QCheckBox(Q(CaptionText(row)), parent);
        c->setChecked(row.checked);
        w = c;
        break;
      }
      case Kind::Button: w = new QPushButton(Q(CaptionText(row)), parent); break;
      case Kind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        m->setPlainText(Q(CaptionText(row)));
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        w = m;
        break;
      }
    }
    w->setObjectName(Q(row.name));
    if (row.kind != Kind::Tab) w->setGeometry(row.left, row.top, row.width, row.height);
    if (!row.visible) w->setVisible(false);
    widgets_.emplace(std::string(row.name), w);
  }
  if (auto* page = qobject_cast<QTabWidget*>(control("page"))) page->setCurrentIndex(0);
}

// The progress bar and the Stop button of long runs. They belong to the window, not to the
// control table: no tool reads them and the command line cannot set them.
void TForm1::BuildRunControls() {
  progress_ = new QProgressBar(this);
  progress_->setObjectName("RunProgress");
  progress_->setRange(0, 1000);
  progress_->setFormat("%p%");
  progress_->setGeometry(kProgressLeft, kRunTop, kProgressWidth, kRunHeight);
  progress_->hide();
  stopButton_ = new QPushButton(Q(rng::Tr("中断")), this);
  stopButton_->setObjectName("RunStop");
  stopButton_->setGeometry(kStopLeft, kRunTop - 1, kStopWidth, kRunHeight + 2);
  stopButton_->hide();
  connect(stopButton_, &QPushButton::clicked, this, [this] { RequestStop(); });
}

// The language choice: on the window's frame (the tab row's corner), not on a tab, and not a
// control of the table: no tool reads it.
void TForm1::BuildLanguageChoice() {
  languageChoice_ = new QComboBox();
  languageChoice_->setObjectName("Language");
  languageChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const LanguageItem& item : kLanguageItems) languageChoice_->addItem(QString::fromUtf8(item.name));
  ShowLanguageChosen();
  Widget<QTabWidget>("page")->setCornerWidget(languageChoice_, Qt::TopRightCorner);
  connect(languageChoice_, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && static_cast<size_t>(index) < std::size(kLanguageItems)) ChooseLanguage(kLanguageItems[index].language);
    ShowLanguageChosen();  // a refused choice goes back to the language shown
  });
}

void TForm1::ShowLanguageChosen() {
  const QSignalBlocker block(languageChoice_);
  for (size_t i = 0; i < std::size(kLanguageItems); ++i)
    if (kLanguageItems[i].language == rng::CurrentLanguage()) languageChoice_->setCurrentIndex(static_cast<int>(i));
}

bool TForm1::ChooseLanguage(rng::Language language) {
  if (running_ || handlerDepth_ > 0) return false;
  const rng::Language from = rng::CurrentLanguage();
  if (!KeepLanguage(language) && kept_) kept_->NoteCannotKeep();
  if (language == from) return true;
  rng::SetLanguage(language);
  Retranslate(from);
  RunOnGui([](Context& ctx) { RefreshWildTab(ctx.form); });  // the lists that follow the settings
  ShowLanguageChosen();
  return true;
}

void TForm1::Retranslate(rng::Language from) {
  auto* page = Widget<QTabWidget>("page");
  for (const ControlSpec& row : ControlTable()) {
    QWidget* w = control(row.name);
    const QString caption = Q(CaptionText(row));
    switch (row.kind) {
      case Kind::Tab: page->setTabText(page->indexOf(w), caption); break;
      case Kind::Group: qobject_cast<QGroupBox*>(w)->setTitle(caption); break;
      case Kind::Label: {
        // The countdown's labels show what it draws, not their captions: those it draws again.
        auto* label = qobject_cast<QLabel*>(w);
        if (label->text() == Q(CaptionTextIn(from, row))) label->setText(caption);
        break;
      }
      case Kind::Check: qobject_cast<QCheckBox*>(w)->setText(caption); break;
      case Kind::Button: qobject_cast<QPushButton*>(w)->setText(caption); break;
      case Kind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(w);
        const int index = combo->currentIndex();
        const QString text = combo->currentText();
        int was = -1;  // the item of the old language that the text equals
        for (size_t i = 0; i < row.items.size() && was < 0; ++i)
          if (text == Q(ItemTextIn(from, row, i))) was = static_cast<int>(i);
        {
          const QSignalBlocker block(combo);
          for (size_t i = 0; i < row.items.size(); ++i) combo->setItemText(static_cast<int>(i), Q(ItemText(row, i)));
        }
        // Set as code sets a text: no event of the combo fires (those come from the user's picks and
        // typing), and a kept field of the timer tab follows the new text.
        if (index >= 0) combo->setEditText(combo->itemText(index));
        else if (was >= 0) combo->setEditText(Q(ItemText(row, static_cast<size_t>(was))));
        break;
      }
      case Kind::Page:
      case Kind::Edit:
      case Kind::Memo:
      case Kind::Display: break;  // what is typed or written there stays
    }
  }
  stopButton_->setText(Q(rng::Tr("中断")));
  countdown_->Retranslate(Q(CaptionText(*FindControl("TimerStart"))));
}

void TForm1::Wire() {
  // The fields whose use depends on another control are tested again on each change of it.
  for (const ControlSpec& row : ControlTable()) {
    if (!DecidesUse(row.name)) continue;
    QWidget* w = control(row.name);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      connect(c, &QComboBox::currentIndexChanged, this, [this] { ShowSettingsUsed(); });
      // Typing selects the item the text equals with the combo's signals blocked (below): tested
      // once that is done.
      connect(c->lineEdit(), &QLineEdit::textChanged, this, [this] { ShowSettingsUsed(); }, Qt::QueuedConnection);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
      connect(b, &QCheckBox::toggled, this, [this] { ShowSettingsUsed(); });
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
      connect(l, &QLineEdit::textChanged, this, [this] { ShowSettingsUsed(); });
    }
  }
  for (const EventSpec& e : EventTable()) {
    QWidget* w = control(e.control);
    if (!w) throw std::logic_error("an event of a control that is not in the window: " + std::string(e.control));
    const EventSpec* row = &e;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      connect(b, &QPushButton::clicked, this, [this, row] { OnEvent(*row); });
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      // toggled: every change of the state, by the user or by code, and nothing when the state
      // is set to the one it has.
      connect(c, &QCheckBox::toggled, this, [this, row] { OnEvent(*row); });
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
      // textChanged: every change of the text, typed or set by code.
      connect(l, &QLineEdit::textChanged, this, [this, row] {
        if (built_) OnEvent(*row);
      });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // A pick from the list, or the user's editing of the text; never a selection set by code.
      connect(c, &QComboBox::activated, this, [this, row] { OnEvent(*row); });
      connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, row, c] {
        // A typed text that equals an item selects that item; any other text selects none.
        QLineEdit* edit = c->lineEdit();
        const QString text = edit->text();
        const int index = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index != c->currentIndex()) {
          const int cursor = edit->cursorPosition();
          const QSignalBlocker block(c);
          c->setCurrentIndex(index);
          if (edit->text() != text) edit->setText(text);
          edit->setCursorPosition(cursor);
        }
        OnEvent(*row);
      });
    }
  }
}

void TForm1::Invoke(Context& ctx, const EventSpec& row) {
  if (handlerSeam) handlerSeam(ctx, row);
  else if (row.handler) row.handler(ctx);
}

void TForm1::OnEvent(const EventSpec& row) {
  if (handlerDepth_ > 0) {
    // Code inside a running handler changed this control: the event runs at once, inside that
    // handler. Its exception is kept and thrown again once the Qt call that fired it returns,
    // so it leaves the outer handler as well.
    if (pending_) return;
    try {
      const DepthGuard inside(handlerDepth_);
      Context ctx{*this, state_};
      Invoke(ctx, row);
    } catch (...) {
      pending_ = std::current_exception();
    }
    return;
  }
  if (running_ && !UsableDuringLongRuns(row.control)) return;  // disabled during a long run
  if (!handlerSeam && !row.handler) return;
  if (row.longRun) {
    RunLong([this, &row](Context& ctx) { Invoke(ctx, row); });
    return;
  }
  RunOnGui([this, &row](Context& ctx) { Invoke(ctx, row); });
}

}  // namespace app
