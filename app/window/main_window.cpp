#include "app/window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <stdexcept>

#include "app/control_table.h"

namespace app {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string U(const QString& s) { return s.toStdString(); }
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), dispatcher_(Context{*this, state_}) {
  setObjectName("Form1");
  setWindowTitle("Form1");
  QFont f(QStringList{"Tahoma", "Noto Sans CJK JP", "Noto Sans JP"});
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(kClientWidth, kClientHeight);
  move(0, 0);
  Build();
  built_ = true;
  Wire();
  // Files dropped anywhere on the window are checked: no edit or memo takes a drop as text.
  for (QWidget* child : findChildren<QWidget*>()) child->setAcceptDrops(false);
  setAcceptDrops(true);
  dispatcher_.Run([](Context& ctx) { FormCreate(ctx); });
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
  for (const ControlSpec& spec : ControlTable()) {
    QWidget* parent = spec.parent.empty() ? this : control(spec.parent);
    if (!parent) throw std::logic_error("control before its parent: " + std::string(spec.name));
    QWidget* w = nullptr;
    switch (spec.kind) {
      case Kind::Page: w = new QTabWidget(parent); break;
      case Kind::Tab: {
        w = new QWidget();
        qobject_cast<QTabWidget*>(parent)->addTab(w, Q(spec.caption));
        break;
      }
      case Kind::Group: w = new QGroupBox(Q(spec.caption), parent); break;
      case Kind::Label: w = new QLabel(Q(spec.caption), parent); break;
      case Kind::Edit: w = new QLineEdit(Q(spec.caption), parent); break;
      case Kind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(30);
        for (std::string_view item : spec.items) c->addItem(Q(item));
        c->setCurrentIndex(spec.itemIndex);
        if (spec.itemIndex < 0) c->setEditText(Q(spec.caption));
        w = c;
        break;
      }
      case Kind::Check: {
        auto* c = new QCheckBox(Q(spec.caption), parent);
        c->setChecked(spec.checked);
        w = c;
        break;
      }
      case Kind::Button: w = new QPushButton(Q(spec.caption), parent); break;
      case Kind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        m->setPlainText(Q(spec.caption));
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        w = m;
        break;
      }
    }
    w->setObjectName(Q(spec.name));
    if (spec.kind != Kind::Tab) w->setGeometry(spec.left, spec.top, spec.width, spec.height);
    if (!spec.visible) w->setVisible(false);
    widgets_.emplace(std::string(spec.name), w);
  }
  if (auto* page = qobject_cast<QTabWidget*>(control("page"))) page->setCurrentIndex(0);
}

void TForm1::Wire() {
  for (const EventSpec& e : EventTable()) {
    QWidget* w = control(e.control);
    if (!w) continue;
    const std::string name(e.control);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      connect(b, &QPushButton::clicked, this, [this, name] { dispatcher_.Fire(name, Event::Click); });
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      connect(c, &QCheckBox::toggled, this, [this, name] { dispatcher_.Fire(name, Event::Click); });
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
      connect(l, &QLineEdit::textChanged, this, [this, name] {
        if (built_) dispatcher_.Fire(name, Event::Change);
      });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      connect(c, &QComboBox::activated, this, [this, name] { dispatcher_.Fire(name, Event::Change); });
      connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, name] { dispatcher_.Fire(name, Event::Change); });
    }
  }
}

std::string TForm1::Text(std::string_view name) const {
  QWidget* w = control(name);
  if (auto* l = qobject_cast<QLineEdit*>(w)) return U(l->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return U(c->currentText());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return U(m->toPlainText());
  throw std::logic_error("no text control named " + std::string(name));
}

void TForm1::SetText(std::string_view name, std::string_view text) {
  QWidget* w = control(name);
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->setText(Q(text));  // fires the change event when the text changes
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(-1);
    c->setEditText(Q(text));
  } else {
    throw std::logic_error("no edit or combo named " + std::string(name));
  }
}

bool TForm1::Checked(std::string_view name) const { return Widget<QCheckBox>(name)->isChecked(); }
void TForm1::SetChecked(std::string_view name, bool checked) { Widget<QCheckBox>(name)->setChecked(checked); }
int TForm1::ItemIndex(std::string_view name) const { return Widget<QComboBox>(name)->currentIndex(); }

void TForm1::SetItemIndex(std::string_view name, int index) {
  auto* c = Widget<QComboBox>(name);
  const QSignalBlocker block(c);
  c->setCurrentIndex(index);
}

void TForm1::MemoAppend(std::string_view memo, std::string_view line) {
  Widget<QPlainTextEdit>(memo)->appendPlainText(Q(line));
}
void TForm1::MemoClear(std::string_view memo) { Widget<QPlainTextEdit>(memo)->clear(); }

void TForm1::CopyMemoToClipboard(std::string_view memo) {
  auto* m = Widget<QPlainTextEdit>(memo);
  m->selectAll();
  QApplication::clipboard()->setText(m->toPlainText());
}

void TForm1::Information(std::string_view message) {
  if (boxSeam) {
    boxSeam("information", message);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), Q(message), QMessageBox::Ok, this);
  box.exec();
}

bool TForm1::Confirm(std::string_view message) {
  if (boxSeam) return boxSeam("confirm", message);
  QMessageBox box(QMessageBox::Question, "確認", Q(message), QMessageBox::NoButton, this);
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton("キャンセル", QMessageBox::RejectRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == ok;
}

void TForm1::ErrorBox(std::string_view message) {
  if (boxSeam) {
    boxSeam("error", message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString(), Q(message), QMessageBox::Ok, this);
  box.exec();
}

void TForm1::OpenFile(std::string_view path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Q(path)).absoluteFilePath()));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(U(url.toLocalFile()));
  event->acceptProposedAction();
  if (!paths.empty()) dispatcher_.Drop(paths);
}

}  // namespace app
