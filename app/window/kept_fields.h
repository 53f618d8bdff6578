// The fields a player keeps between runs of the window: every edit, combo and check box of the
// "timer" tab (its calibration above all), in the window's settings store. The other tabs start
// from their start-up texts every time.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QSettings;
class QWidget;

namespace app {

// The tab whose fields are kept.
inline constexpr std::string_view kKeptTab = "timer";

// The settings store: organization and application "rngcalc", or the INI file that the
// environment variable RNGCALC_SETTINGS names (the tests' own, so they never touch a player's).
std::unique_ptr<QSettings> OpenSettings();

// The edits, combos and check boxes that lie on the tab `tab` (in groups or not), by the control
// table, in its order.
std::vector<std::string_view> FieldsOfTab(std::string_view tab);

class KeptFields : public QObject {
  Q_OBJECT

 public:
  // control: the window's widget of a control of the table.
  KeptFields(std::function<QWidget*(std::string_view)> control, QObject* parent = nullptr);
  ~KeptFields() override;

  // Sets the saved values (after the start-up actions), then saves each field when it changes.
  void Restore();
  // Writes every field to the store now (on close).
  void SaveAll();

 private:
  void Save(std::string_view name);

  std::function<QWidget*(std::string_view)> control_;
  std::vector<std::string_view> names_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace app
