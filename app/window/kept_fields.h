// The fields a player keeps between runs of the window: every edit, combo and check box of the
// "timer" tab (its calibration above all), in the window's settings store. The other tabs start
// from their start-up texts every time.
//
// Each field is kept as its latest change, wherever it was made: a window writes a field to the
// store when it changes there (by the user or by a tool), and never writes the fields it did not
// change, so a window that closes last does not put back what another window changed meanwhile.
// A field that another window (or another run of the program) changed is taken from the store
// when the store's file changes, when the focus moves and when the window is activated, except
// the field the user is editing (the one with the keyboard focus): it is taken once the focus
// leaves it, unless the user changed it meanwhile (then theirs is the latest change).
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"

class QSettings;
class QWidget;

namespace app {

// The tab whose fields are kept.
inline constexpr std::string_view kKeptTab = "timer";

// The settings store: organization and application "rngcalc", or the INI file that the
// environment variable RNGCALC_SETTINGS names (the tests' own, so they never touch a player's).
std::unique_ptr<QSettings> OpenSettings();

// The window's language, kept in the same store as "Language" ("ja" or "en"); none when nothing
// valid is kept.
std::optional<rng::Language> KeptLanguage();
// False when the store could not be written.
bool KeepLanguage(rng::Language language);
// The language a window starts in: the kept one, else RNGCALC_LANG's ("ja" or "en"), else Japanese.
rng::Language StartLanguage();

// What the window says, once, when the store cannot be written: the file and the system's reason
// (a folder of that name, no permission, a full disk, ...), in the current language.
std::string CannotKeepText(const QString& file);

// The edits, combos and check boxes that lie on the tab `tab` (in groups or not), by the control
// table, in its order.
std::vector<std::string_view> FieldsOfTab(std::string_view tab);

class KeptFields : public QObject {
  Q_OBJECT

 public:
  // control: the window's widget of a control of the table.
  KeptFields(std::function<QWidget*(std::string_view)> control, QObject* parent = nullptr);
  ~KeptFields() override;

  // Sets the saved values (after the start-up actions), then saves each field when it changes and
  // takes the fields changed elsewhere.
  void Restore();
  // Writes out what is still pending of this window's changes (on close). Fields this window did
  // not change are not written.
  void Flush();
  // Takes each field whose stored value another window changed, but not the one being edited.
  void TakeChangesElsewhere();

  // Called with CannotKeepText the first time the store cannot be written (a field's change, the
  // language chosen, the close); the window goes on, keeping nothing, and says it no more.
  std::function<void(const std::string& message)> cannotKeep;
  // The store could not be written (a write made elsewhere, such as the language's).
  void NoteCannotKeep();

 private:
  void Save(std::string_view name);
  // The store's file and its folder are watched (a file written by replacing it is watched again).
  void Watch();
  bool Editing(const QWidget* w) const;

  std::function<QWidget*(std::string_view)> control_;
  std::vector<std::string_view> names_;
  std::unique_ptr<QSettings> settings_;
  QFileSystemWatcher watcher_;
  // The store's file as last looked at: a change of its folder that leaves it alone is no news.
  QDateTime fileTime_;
  qint64 fileSize_ = -1;
  bool restored_ = false;
  bool taking_ = false;  // a field is being set from the store: that is no change of this window's
  bool saidCannotKeep_ = false;
  // Says once that the store could not be written, when its last write failed.
  void CheckWritten();
};

}  // namespace app
