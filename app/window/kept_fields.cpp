#include "app/window/kept_fields.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "app/control_table.h"
#include "app/handlers/common.h"
#include "core/format.h"

namespace app {

namespace {

QString Key(std::string_view name) {
  return QString::fromUtf8(kKeptTab.data(), static_cast<qsizetype>(kKeptTab.size())) + '/' +
         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The tab a control lies on: its first ancestor of the kind Tab ("" for none).
std::string_view TabOf(const ControlSpec& row) {
  const ControlSpec* c = &row;
  while (c && c->kind != Kind::Tab) c = c->parent.empty() ? nullptr : FindControl(c->parent);
  return c ? c->name : std::string_view{};
}

// A field's value as it is stored: an edit's or combo's text, a check box's state.
QVariant ValueOf(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* b = qobject_cast<const QCheckBox*>(w)) return b->isChecked();
  return {};
}

// The item of a combo whose text is `text` in either language (a field kept while the window
// spoke the other one), or -1.
int ItemOfEitherLanguage(const QComboBox* c, const QString& text) {
  const int index = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) return index;
  const ControlSpec* row = FindControl(c->objectName().toStdString());
  if (!row) return -1;
  for (const rng::Language language : {rng::Language::Japanese, rng::Language::English})
    for (size_t i = 0; i < row->items.size(); ++i)
      if (text == QString::fromUtf8(ItemTextIn(language, *row, i))) return static_cast<int>(i);
  return -1;
}

// Whether the field shows the stored value (a check box's is read back from the store's text; a
// combo's item, in whichever language it was kept).
bool Shows(const QWidget* w, const QVariant& stored) {
  if (auto* b = qobject_cast<const QCheckBox*>(w)) return b->isChecked() == stored.toBool();
  if (ValueOf(w).toString() == stored.toString()) return true;
  auto* c = qobject_cast<const QComboBox*>(w);
  return c && c->currentIndex() >= 0 && ItemOfEitherLanguage(c, stored.toString()) == c->currentIndex();
}

void Show(QWidget* w, const QVariant& stored) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(stored.toString());
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    const QString text = stored.toString();
    const int index = ItemOfEitherLanguage(c, text);
    c->setCurrentIndex(index);
    if (index < 0) c->setEditText(text);
  } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
    b->setChecked(stored.toBool());
  }
}

// Why the store's file cannot be written, as far as the system tells (0 when it does not): a
// folder of that name, the file or its folder (the nearest that exists) not writable, no space.
int WriteError(const QString& file) {
  const QFileInfo info(file);
  if (info.isDir()) return EISDIR;
  if (info.exists() && ::access(QFile::encodeName(file).constData(), W_OK) != 0) return errno;
  QDir folder = info.absoluteDir();
  while (!folder.exists() && folder.cdUp()) {
  }
  const QByteArray where = QFile::encodeName(folder.absolutePath());
  if (::access(where.constData(), W_OK) != 0) return errno;
  struct statvfs space {};
  if (::statvfs(where.constData(), &space) == 0 && space.f_bavail == 0) return ENOSPC;
  return 0;
}

}  // namespace

std::unique_ptr<QSettings> OpenSettings() {
  const QString file = qEnvironmentVariable("RNGCALC_SETTINGS");
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>("rngcalc", "rngcalc");
}

std::optional<rng::Language> KeptLanguage() {
  const std::string code = OpenSettings()->value(QStringLiteral("Language")).toString().toStdString();
  return rng::LanguageOfCode(code);
}

bool KeepLanguage(rng::Language language) {
  const std::string_view code = rng::LanguageCode(language);
  auto settings = OpenSettings();
  settings->setValue(QStringLiteral("Language"), QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

std::string CannotKeepText(const QString& file) {
  const std::string path = QDir::toNativeSeparators(file).toStdString();
  return rng::Format(rng::Tr("設定ファイル「%s」に書き込めません：%s。timerタブの値と言語の選択は保存されません"),
                     path.c_str(), SystemErrorText(WriteError(file)).c_str());
}

rng::Language StartLanguage() {
  if (const std::optional<rng::Language> kept = KeptLanguage()) return *kept;
  const std::string env = qEnvironmentVariable("RNGCALC_LANG").toStdString();
  return rng::LanguageOfCode(env).value_or(rng::Language::Japanese);
}

std::vector<std::string_view> FieldsOfTab(std::string_view tab) {
  std::vector<std::string_view> names;
  for (const ControlSpec& row : ControlTable())
    if ((row.kind == Kind::Edit || row.kind == Kind::Combo || row.kind == Kind::Check) && TabOf(row) == tab)
      names.push_back(row.name);
  return names;
}

KeptFields::KeptFields(std::function<QWidget*(std::string_view)> control, QObject* parent)
    : QObject(parent), control_(std::move(control)), names_(FieldsOfTab(kKeptTab)), settings_(OpenSettings()) {}

KeptFields::~KeptFields() = default;

void KeptFields::Restore() {
  for (std::string_view name : names_) {
    QWidget* w = control_(name);
    const QVariant saved = settings_->value(Key(name));
    if (saved.isValid()) Show(w, saved);
    // From here on each change, by the user or by a tool, is saved.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      connect(e, &QLineEdit::textChanged, this, [this, name] { Save(name); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // Its edit's text: a pick, typing, and a text set by code (which blocks the combo's own signals).
      connect(c->lineEdit(), &QLineEdit::textChanged, this, [this, name] { Save(name); });
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
      connect(b, &QCheckBox::toggled, this, [this, name] { Save(name); });
    }
  }
  restored_ = true;
  // Another window's changes: as the store's file changes, and as the focus moves (off a field
  // skipped while it was edited, or into a window that was in the background).
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &KeptFields::TakeChangesElsewhere);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    const QFileInfo file(settings_->fileName());
    if (file.exists() && (file.lastModified() != fileTime_ || file.size() != fileSize_)) TakeChangesElsewhere();
  });
  connect(qApp, &QApplication::focusChanged, this, [this] { TakeChangesElsewhere(); });
  Watch();
}

void KeptFields::Save(std::string_view name) {
  if (taking_) return;
  settings_->setValue(Key(name), ValueOf(control_(name)));
  // Written out at once, so that other windows see it now and not when this one closes.
  settings_->sync();
  CheckWritten();
  Watch();
}

void KeptFields::Flush() {
  settings_->sync();
  CheckWritten();
}

void KeptFields::CheckWritten() {
  if (settings_->status() != QSettings::NoError) NoteCannotKeep();
}

void KeptFields::NoteCannotKeep() {
  if (saidCannotKeep_) return;
  saidCannotKeep_ = true;
  if (cannotKeep) cannotKeep(CannotKeepText(settings_->fileName()));
}

void KeptFields::TakeChangesElsewhere() {
  if (!restored_ || taking_) return;
  settings_->sync();  // reads the file again if another program wrote it
  Watch();
  taking_ = true;
  for (std::string_view name : names_) {
    QWidget* w = control_(name);
    const QVariant stored = settings_->value(Key(name));
    if (stored.isValid() && !Editing(w) && !Shows(w, stored)) Show(w, stored);
  }
  taking_ = false;
}

void KeptFields::Watch() {
  const QFileInfo file(settings_->fileName());
  fileTime_ = file.lastModified();
  fileSize_ = file.exists() ? file.size() : -1;
  // The store is rewritten by replacing its file, which ends a watch on the file: its folder is
  // watched too, and the file again once it is back.
  const QString folder = file.absolutePath();
  if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir()) watcher_.addPath(folder);
  if (file.exists() && !watcher_.files().contains(file.absoluteFilePath())) watcher_.addPath(file.absoluteFilePath());
}

bool KeptFields::Editing(const QWidget* w) const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == w || w->isAncestorOf(focus));
}

}  // namespace app
