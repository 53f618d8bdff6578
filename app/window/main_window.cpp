#include "app/window/main_window.h"

#include <QApplication>
#include <QByteArrayView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <stdexcept>

#include "app/control_table.h"
#include "app/window/countdown_view.h"
#include "app/window/kept_fields.h"
#include "app/window/large_memo_view.h"
#include "app/window/message_boxes.h"
#include "app/window/window_font.h"

namespace app {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string U(const QString& s) { return s.toStdString(); }

// The local paths of a drag, in drop order; empty when it carries no local file.
std::vector<std::string> LocalPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(U(url.toLocalFile()));
  return paths;
}

struct DepthGuard {
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  int& depth;
};

// The controls that stay usable during a long run: the countdown's button.
bool UsableDuringLongRuns(std::string_view control) { return control == "TimerStart"; }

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

// The Form a long run's worker sees: every call is carried out by the window on the GUI thread,
// as part of the running event; stop and progress go through atomics. The first kLinesOneByOne
// memo lines of a run, and a line that comes kMemoBatch or more after the run's last one, are
// shown alone, each before the worker goes on: the start of a run and a run that writes now and
// then (the searches' progress) have each line shown as it comes, and Stop pressed at such a line
// stops there. The other lines (the largest calibration grid writes 242,121 in a tenth of a second) are
// gathered and handed to the GUI thread a batch at a time without waiting for it, every
// kMemoBatch of the worker's time or kMemoBatchLines lines, whichever comes first (the runs ask
// for Stop every few milliseconds). So the worker goes on at its own speed, and the GUI thread
// takes its other events (the countdown, Stop) between the batches, each of which costs it about a
// millisecond: a memo grown large is a LargeMemoView. Every other call hands the batch over first
// and waits for the GUI thread, which takes the calls in the order they were made, so nothing is
// seen out of order and the run's end comes after its last line. When kMostLinesPosted lines are
// handed over and not yet shown, the worker waits for the GUI thread to catch up. The searches
// call from several threads: the batch has a lock of its own, and an ask for Stop never waits for
// it.
class TForm1::WorkerForm : public Form {
 public:
  explicit WorkerForm(TForm1& w) : w_(w) {}

  std::string Text(std::string_view c) const override {
    return OnGui([&] { return w_.Text(c); });
  }
  void SetText(std::string_view c, std::string_view t) override {
    OnGui([&] { w_.SetText(c, t); });
  }
  bool Checked(std::string_view c) const override {
    return OnGui([&] { return w_.Checked(c); });
  }
  void SetChecked(std::string_view c, bool v) override {
    OnGui([&] { w_.SetChecked(c, v); });
  }
  int ItemIndex(std::string_view c) const override {
    return OnGui([&] { return w_.ItemIndex(c); });
  }
  void SetItemIndex(std::string_view c, int i) override {
    OnGui([&] { w_.SetItemIndex(c, i); });
  }
  void MemoAppend(std::string_view m, std::string_view line) override {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    // A name that is no memo goes the waiting way, which brings its error back to the run. (The
    // controls are all made before any run: reading them from here is safe.)
    if (!qobject_cast<QPlainTextEdit*>(w_.control(m))) {
      OnGui([&] { w_.MemoAppend(m, line); });
      return;
    }
    if (batchLines_ > 0 && batchMemo_ != m) PostBatch();
    const auto now = std::chrono::steady_clock::now();
    const bool alone = linesSeen_++ < kLinesOneByOne || now - lastLineAt_ >= kMemoBatch;
    lastLineAt_ = now;
    if (alone) {
      OnGui([&] { w_.MemoAppend(m, line); });
      lastLineAt_ = std::chrono::steady_clock::now();  // the gap is the worker's own time
      return;
    }
    if (batchLines_ == 0) batchMemo_ = m;
    if (batchLines_++ > 0) batch_ += '\n';
    batch_ += QByteArrayView(line.data(), static_cast<qsizetype>(line.size()));
    if (batchLines_ >= kMemoBatchLines || now - postedAt_ >= kMemoBatch) PostBatch();
  }
  void MemoClear(std::string_view m) override {
    OnGui([&] { w_.MemoClear(m); });
  }
  void CopyMemoToClipboard(std::string_view m) override {
    OnGui([&] { w_.CopyMemoToClipboard(m); });
  }
  void Information(std::string_view message) override {
    OnGui([&] { w_.Information(message); });
  }
  bool Confirm(std::string_view message) override {
    return OnGui([&] { return w_.Confirm(message); });
  }
  void ErrorBox(std::string_view message) override {
    OnGui([&] { w_.ErrorBox(message); });
  }
  void OpenFile(std::string_view path) override {
    OnGui([&] { w_.OpenFile(path); });
  }
  bool StopRequested() const override {
    PostBatchWhenDueUnlessBusy();
    return w_.stop_.load();
  }
  void ReportProgress(uint64_t done, uint64_t total) override {
    PostBatchWhenDueUnlessBusy();
    w_.ReportProgress(done, total);
  }

  // Hands the lines gathered so far to the GUI thread (the run's end calls it).
  void PostBatch() const {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    if (batchLines_ == 0) return;
    w_.memoLinesPosted_ += batchLines_;
    // The batch's bytes go over as they are; the call goes to the window and dies with it.
    const qsizetype size = batch_.size();
    w_.gui_.Post([w = &w_, memo = batchMemo_, text = std::move(batch_), lines = batchLines_] {
      w->AppendMemoLines(memo, text);
      w->memoLinesPosted_ -= lines;
    });
    batch_ = QByteArray();
    batch_.reserve(size);  // the next batch is about as large
    batchLines_ = 0;
    postedAt_ = std::chrono::steady_clock::now();
    if (w_.memoLinesPosted_ > kMostLinesPosted) OnGui([] {});  // the GUI thread catches up
  }

 private:
  static constexpr size_t kLinesOneByOne = 100;
  static constexpr std::chrono::milliseconds kMemoBatch{25};
  static constexpr size_t kMemoBatchLines = 16384;
  static constexpr size_t kMostLinesPosted = 4 * kMemoBatchLines;

  void PostBatchWhenDue() const {
    if (batchLines_ >= kMemoBatchLines ||
        (batchLines_ > 0 && std::chrono::steady_clock::now() - postedAt_ >= kMemoBatch))
      PostBatch();
  }
  void PostBatchWhenDueUnlessBusy() const {
    const std::unique_lock<std::recursive_mutex> lock(batchLock_, std::try_to_lock);
    if (lock.owns_lock()) PostBatchWhenDue();
  }

  // Runs f on the GUI thread as part of the running event, after the gathered memo lines, and
  // waits for it.
  template <class F>
  std::invoke_result_t<F&> OnGui(F f) const {
    const std::lock_guard<std::recursive_mutex> lock(batchLock_);
    PostBatch();
    struct Shown {  // the next batch is due kMemoBatch after this call, whatever it threw
      const WorkerForm& form;
      ~Shown() { form.postedAt_ = std::chrono::steady_clock::now(); }
    };
    const Shown shown{*this};
    return w_.gui_.Call([this, &f] {
      const DepthGuard inside(w_.handlerDepth_);
      return f();
    });
  }

  TForm1& w_;
  mutable std::string batchMemo_;  // the memo of the lines waiting
  mutable QByteArray batch_;       // the lines waiting, joined by '\n'
  mutable size_t batchLines_ = 0;
  mutable std::recursive_mutex batchLock_;
  mutable std::chrono::steady_clock::time_point postedAt_ = std::chrono::steady_clock::now();
  size_t linesSeen_ = 0;
  std::chrono::steady_clock::time_point lastLineAt_{};  // the run's last memo line (its first: long ago)
};

TForm1::TForm1(QWidget* parent) : QWidget(parent), dispatcher_(Context{*this, state_}), gui_(this) {
  setObjectName("Form1");
  setWindowTitle("Form1");
  setFont(WindowFont());
  setFixedSize(kClientWidth, kClientHeight);
  move(0, 0);
  Build();
  BuildRunControls();
  BuildLanguageChoice();
  built_ = true;
  UseCountdownClock(steadyClock_);
  Wire();
  // Files dropped on any control of the window reach the window's drop handler.
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  RunOnGui([](Context& ctx) {
    FormCreate(ctx);
    RefreshWildTab(ctx.form);
  });
  // The timer tab's fields as the player left them, over the start-up texts.
  kept_ = new KeptFields([this](std::string_view name) { return control(name); }, this);
  kept_->Restore();
}

void TForm1::UseCountdownClock(const engine::MonotonicClock& clock) {
  if (countdown_) {
    countdown_->Stop();
    delete countdown_;
  }
  countdown_ = new CountdownView(clock,
                                 {.display = Widget<QLabel>("TimerDisplay"),
                                  .phase = Widget<QLabel>("TimerPhase"),
                                  .upcoming = Widget<QLabel>("TimerUpcoming"),
                                  .audioNote = Widget<QLabel>("TimerAudioNote"),
                                  .start = Widget<QPushButton>("TimerStart"),
                                  .sound = Widget<QCheckBox>("TimerSound")},
                                 this);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  // The kept fields go before the controls: a focus that leaves a control as it goes must not
  // send them looking at controls already gone.
  delete kept_;
  kept_ = nullptr;
  countdown_->Stop();
  if (worker_.joinable()) {
    stop_ = true;
    gui_.Abandon();
    worker_.join();
  }
}

template <class T>
T* TForm1::Widget(std::string_view name) const {
  auto it = widgets_.find(name);
  T* w = it == widgets_.end() ? nullptr : qobject_cast<T*>(it->second);
  if (!w) throw std::logic_error("no control of that kind named " + std::string(name));
  return w;
}

QWidget* TForm1::control(std::string_view name) const {
  auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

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
  KeepLanguage(language);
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

void TForm1::RunOnGui(const std::function<void(Context&)>& body) {
  pending_ = nullptr;
  keepMemoLines_ = true;
  dispatcher_.Run([this, &body](Context& ctx) {
    const DepthGuard inside(handlerDepth_);
    body(ctx);
  });
  keepMemoLines_ = false;
  ShowKeptMemoLines();
  pending_ = nullptr;
}

void TForm1::ShowKeptMemoLines() const {
  if (keptLines_.isEmpty()) return;
  const QByteArray text = keptLines_.join('\n');
  keptLines_.clear();
  ShowMemoLines(keptMemo_, text);
}

LargeMemoView* TForm1::largeMemo(std::string_view memo) const {
  auto it = largeMemos_.find(memo);
  return it == largeMemos_.end() ? nullptr : it->second;
}

void TForm1::ShowMemoLines(std::string_view memo, const QByteArray& joined) const {
  if (LargeMemoView* large = largeMemo(memo)) {
    large->appendLines(joined);
    return;
  }
  auto* edit = Widget<QPlainTextEdit>(memo);
  const QTextDocument* document = edit->document();
  const QString text = QString::fromUtf8(joined);
  // The text after the append: the document's characters (one more than its text, the place of
  // the '\n' before the lines) and the lines.
  if (document->characterCount() + text.size() <= kSmallMemoLimit) {
    edit->appendPlainText(text);
    return;
  }
  // The memo becomes large: its lines move to a view in its place, where it was scrolled to.
  auto* large = new LargeMemoView(edit->parentWidget());
  large->setGeometry(edit->geometry());
  large->setFont(edit->font());
  const QScrollBar* bar = edit->verticalScrollBar();
  const bool wasAtEnd = bar->value() >= bar->maximum();
  const int top = bar->value();
  if (!document->isEmpty()) large->appendLines(edit->toPlainText().toUtf8());
  large->appendLines(joined);
  if (!wasAtEnd) large->scrollToLine(top);
  large->setVisible(edit->isVisibleTo(edit->parentWidget()));
  const bool focused = edit->hasFocus();
  edit->hide();
  edit->clear();
  if (focused) large->setFocus();
  largeMemos_.emplace(std::string(memo), large);
}

void TForm1::AppendMemoLines(std::string_view memo, const QByteArray& joined) {
  if (!keepMemoLines_) {
    ShowMemoLines(memo, joined);
    return;
  }
  if (keptMemo_ != memo) {
    ShowKeptMemoLines();
    keptMemo_ = std::string(memo);
  }
  keptLines_.append(joined);
}

void TForm1::RethrowPending() {
  if (!pending_) return;
  std::exception_ptr e = std::move(pending_);
  pending_ = nullptr;
  std::rethrow_exception(e);
}

// ---- Form ---------------------------------------------------------------------------------------

std::string TForm1::Text(std::string_view name) const {
  ShowKeptMemoLines();
  QWidget* w = control(name);
  if (auto* l = qobject_cast<QLineEdit*>(w)) return U(l->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return U(c->currentText());
  if (const LargeMemoView* large = largeMemo(name)) return large->text().toStdString();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return U(m->toPlainText());
  throw std::logic_error("no text control named " + std::string(name));
}

void TForm1::SetText(std::string_view name, std::string_view text) {
  QWidget* w = control(name);
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->setText(Q(text));  // fires the change event when the text changes
    RethrowPending();
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(-1);
    c->setEditText(Q(text));
  } else {
    throw std::logic_error("no edit or combo named " + std::string(name));
  }
}

bool TForm1::Checked(std::string_view name) const { return Widget<QCheckBox>(name)->isChecked(); }

void TForm1::SetChecked(std::string_view name, bool checked) {
  Widget<QCheckBox>(name)->setChecked(checked);  // fires the click event when the state changes
  RethrowPending();
}

int TForm1::ItemIndex(std::string_view name) const { return Widget<QComboBox>(name)->currentIndex(); }

void TForm1::SetItemIndex(std::string_view name, int index) {
  auto* c = Widget<QComboBox>(name);
  const QSignalBlocker block(c);
  c->setCurrentIndex(index < c->count() ? index : -1);
}

void TForm1::SetItems(std::string_view name, std::span<const std::string> items) {
  auto* c = Widget<QComboBox>(name);
  const QSignalBlocker block(c);
  const QString text = c->currentText();
  c->clear();
  for (const std::string& item : items) c->addItem(Q(item));
  c->setCurrentIndex(-1);
  c->setEditText(text);
}

void TForm1::SetEnabled(std::string_view name, bool enabled) { control(name)->setEnabled(enabled); }

void TForm1::MemoAppend(std::string_view memo, std::string_view line) {
  AppendMemoLines(memo, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
}

void TForm1::MemoClear(std::string_view memo) {
  ShowKeptMemoLines();
  auto* edit = Widget<QPlainTextEdit>(memo);
  if (auto it = largeMemos_.find(memo); it != largeMemos_.end()) {
    // The memo is small again: its QPlainTextEdit comes back in its place.
    LargeMemoView* large = it->second;
    largeMemos_.erase(it);
    edit->setVisible(large->isVisibleTo(large->parentWidget()));
    if (large->hasFocus()) edit->setFocus();
    delete large;
  }
  edit->clear();
}

void TForm1::CopyMemoToClipboard(std::string_view memo) {
  ShowKeptMemoLines();
  if (LargeMemoView* large = largeMemo(memo)) {
    large->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(large->text()));
    return;
  }
  auto* m = Widget<QPlainTextEdit>(memo);
  m->selectAll();
  QApplication::clipboard()->setText(m->toPlainText());
}

void TForm1::Information(std::string_view message) {
  ShowKeptMemoLines();
  if (boxSeam) {
    boxSeam("information", message);
    return;
  }
  auto box = MakeInformationBox(Q(message), this);
  box->exec();
}

bool TForm1::Confirm(std::string_view message) {
  ShowKeptMemoLines();
  if (boxSeam) return boxSeam("confirm", message);
  auto box = MakeConfirmBox(Q(message), this);
  box->exec();
  return ConfirmAnsweredOk(*box);
}

void TForm1::ErrorBox(std::string_view message) {
  ShowKeptMemoLines();
  if (boxSeam) {
    boxSeam("error", message);
    return;
  }
  auto box = MakeErrorBox(Q(message), this);
  box->exec();
}

void TForm1::OpenFile(std::string_view path) {
  // The desktop's program for the file, started without a shell; the call does not wait for it.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Q(path)).absoluteFilePath()));
}

// ---- The countdown -----------------------------------------------------------------------------

void TForm1::StartCountdown(const CountdownRequest& run) { countdown_->Start(run); }
void TForm1::SetCountdownPhases(std::span<const int64_t> phasesMs) { countdown_->SetPhases(phasesMs); }
void TForm1::StopCountdown() { countdown_->Stop(); }
bool TForm1::CountdownRunning() const { return countdown_->Running(); }

// ---- Files dropped on the window ---------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const std::vector<std::string> paths = LocalPaths(drop->mimeData());
  if (paths.empty()) return false;  // not files: the control handles it as it would
  if (running_ || handlerDepth_ > 0) {  // a long run or a box of a running handler is up
    drop->ignore();
    return true;
  }
  drop->acceptProposedAction();
  if (type == QEvent::Drop) {
    // The drop is released at once; its handler runs right after, as one event.
    QMetaObject::invokeMethod(this, [this, paths] { HandleDrop(paths); }, Qt::QueuedConnection);
  }
  return true;
}

void TForm1::HandleDrop(const std::vector<std::string>& paths) {
  if (running_) return;
  if (handlerDepth_ > 0) {  // reached from inside a handler's box: runs after that event
    QMetaObject::invokeMethod(this, [this, paths] { HandleDrop(paths); }, Qt::QueuedConnection);
    return;
  }
  if (dropSeam) {
    RunOnGui([this, &paths](Context& ctx) { dropSeam(ctx, paths); });
  } else if (const DropHandler h = DropFilesHandler()) {
    RunOnGui([h, &paths](Context& ctx) { h(ctx, paths); });
  }
}

// ---- Long runs ---------------------------------------------------------------------------------

bool TForm1::RunLong(std::function<void(Context&)> body) {
  if (running_ || handlerDepth_ > 0) return false;
  if (worker_.joinable()) worker_.join();
  running_ = true;
  closeAfterRun_ = false;
  stop_ = false;
  progressDone_ = 0;
  progressTotal_ = 0;
  progressPosted_ = false;
  SetInputsEnabled(false);
  progress_->setValue(0);
  progress_->show();
  progress_->raise();
  stopButton_->setEnabled(true);
  stopButton_->show();
  stopButton_->raise();
  worker_ = std::thread([this, body = std::move(body)] {
    WorkerForm form(*this);
    Dispatcher dispatcher(Context{form, state_});
    try {
      dispatcher.Run(body);  // what escapes the body ends in the error box, shown on the GUI thread
      form.PostBatch();
    } catch (...) {
      // The window went away during the run (WindowClosed): nothing is left to show it in.
    }
    QMetaObject::invokeMethod(this, [this] { FinishRun(); }, Qt::QueuedConnection);
  });
  return true;
}

void TForm1::RequestStop() {
  stop_ = true;
  stopButton_->setEnabled(false);
}

void TForm1::ReportProgress(uint64_t done, uint64_t total) {
  progressDone_ = done;
  progressTotal_ = total;
  if (!progressPosted_.exchange(true)) QMetaObject::invokeMethod(this, [this] { ShowProgress(); }, Qt::QueuedConnection);
}

void TForm1::ShowProgress() {
  progressPosted_ = false;  // before reading, so a later report posts again
  const uint64_t total = progressTotal_;
  const uint64_t done = progressDone_;
  if (total == 0) return;
  const auto permille = static_cast<int>(static_cast<unsigned __int128>(std::min(done, total)) * 1000 / total);
  progress_->setValue(permille);
}

void TForm1::FinishRun() {
  if (worker_.joinable()) worker_.join();
  running_ = false;
  stop_ = false;
  progress_->hide();
  stopButton_->hide();
  SetInputsEnabled(true);
  emit runFinished();
  if (closeAfterRun_) close();
}

void TForm1::SetInputsEnabled(bool enabled) {
  for (const ControlSpec& row : ControlTable()) {
    QWidget* w = control(row.name);
    switch (row.kind) {
      case Kind::Edit:
      case Kind::Combo:
      case Kind::Check:
      case Kind::Button: w->setEnabled(enabled || UsableDuringLongRuns(row.name)); break;
      // A memo's large view is read-only at all times.
      case Kind::Memo: qobject_cast<QPlainTextEdit*>(w)->setReadOnly(!enabled); break;
      default: break;
    }
  }
  languageChoice_->setEnabled(enabled);  // the language changes between runs only
}

void TForm1::closeEvent(QCloseEvent* event) {
  countdown_->Stop();
  kept_->Flush();
  if (running_) {
    // The run stops as with the Stop button; the window closes once its worker has ended.
    RequestStop();
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace app
