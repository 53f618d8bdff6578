#include "app/window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QUrl>
#include <stdexcept>

#include "app/control_table.h"
#include "app/window/countdown_view.h"
#include "app/window/kept_fields.h"
#include "app/window/large_memo_view.h"
#include "app/window/main_window_parts.h"
#include "app/window/message_boxes.h"
#include "app/window/window_font.h"

namespace app {

namespace {

// The local paths of a drag, in drop order; empty when it carries no local file.
std::vector<std::string> LocalPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(U(url.toLocalFile()));
  return paths;
}

}  // namespace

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
  // A store that cannot be written: said in a box once, after the change that found it out.
  kept_->cannotKeep = [this](const std::string& message) {
    QMetaObject::invokeMethod(this, [this, message] { Information(message); }, Qt::QueuedConnection);
  };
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

QWidget* TForm1::control(std::string_view name) const {
  auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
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
  ShowSettingsUsed();  // code may have chosen items without the signals that test again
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

void TForm1::ShowNotice(std::string_view kind, std::string_view message,
                        std::unique_ptr<QMessageBox> (*make)(const QString&, QWidget*)) {
  ShowKeptMemoLines();
  if (boxSeam) {
    boxSeam(kind, message);
    return;
  }
  make(Q(message), this)->exec();
}

void TForm1::Information(std::string_view message) { ShowNotice("information", message, MakeInformationBox); }

bool TForm1::Confirm(std::string_view message) {
  ShowKeptMemoLines();
  if (boxSeam) return boxSeam("confirm", message);
  auto box = MakeConfirmBox(Q(message), this);
  box->exec();
  return ConfirmAnsweredOk(*box);
}

void TForm1::ErrorBox(std::string_view message) { ShowNotice("error", message, MakeErrorBox); }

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
