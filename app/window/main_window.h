// The window: every control of the control table as a Qt widget, every event wired to the
// shared dispatcher, and the Form the handlers work through.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "app/events.h"
#include "app/form.h"

class QDragEnterEvent;
class QDropEvent;

namespace app {

class TForm1 : public QWidget, public Form {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  AppState& state() { return state_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  // The widget of a control of the table, or nullptr.
  QWidget* control(std::string_view name) const;

  // --- Form ---
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override;
  void MemoAppend(std::string_view memo, std::string_view line) override;
  void MemoClear(std::string_view memo) override;
  void CopyMemoToClipboard(std::string_view memo) override;
  void Information(std::string_view message) override;
  bool Confirm(std::string_view message) override;
  void ErrorBox(std::string_view message) override;
  void OpenFile(std::string_view path) override;

  // Replaces the modal boxes (tests record them instead of blocking). kind is "information",
  // "confirm" or "error"; the return value answers a confirmation.
  std::function<bool(std::string_view kind, std::string_view message)> boxSeam;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Build();
  void Wire();
  template <class T>
  T* Widget(std::string_view name) const;

  std::map<std::string, QWidget*, std::less<>> widgets_;
  AppState state_;
  Dispatcher dispatcher_;
  bool built_ = false;
};

}  // namespace app
