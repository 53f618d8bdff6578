#include "app/window/kept_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include "app/control_table.h"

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

}  // namespace

std::unique_ptr<QSettings> OpenSettings() {
  const QString file = qEnvironmentVariable("RNGCALC_SETTINGS");
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>("rngcalc", "rngcalc");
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
    if (saved.isValid()) {
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(saved.toString());
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString text = saved.toString();
        const int index = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        c->setCurrentIndex(index);
        if (index < 0) c->setEditText(text);
      } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setChecked(saved.toBool());
      }
    }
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
}

void KeptFields::Save(std::string_view name) {
  QWidget* w = control_(name);
  if (auto* e = qobject_cast<QLineEdit*>(w)) settings_->setValue(Key(name), e->text());
  else if (auto* c = qobject_cast<QComboBox*>(w)) settings_->setValue(Key(name), c->currentText());
  else if (auto* b = qobject_cast<QCheckBox*>(w)) settings_->setValue(Key(name), b->isChecked());
}

void KeptFields::SaveAll() {
  for (std::string_view name : names_) Save(name);
  settings_->sync();
}

}  // namespace app
