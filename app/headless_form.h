// The window's controls without a window: built from the control table, driven by the same
// events, used by the command line and the tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/control_table.h"
#include "app/events.h"
#include "app/form.h"

namespace app {

class HeadlessForm : public Form {
 public:
  // Builds every control in its designer state, then runs the start-up actions.
  HeadlessForm();

  AppState& state() { return state_; }
  Dispatcher& dispatcher() { return dispatcher_; }

  // --- Form ---
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override;
  void SetItems(std::string_view control, std::span<const std::string> items) override;
  void MemoAppend(std::string_view memo, std::string_view line) override;
  void MemoClear(std::string_view memo) override;
  void CopyMemoToClipboard(std::string_view memo) override;
  void Information(std::string_view message) override;
  bool Confirm(std::string_view message) override;
  void ErrorBox(std::string_view message) override;
  void FileFailed(std::string_view message, std::string_view memo) override;
  void OpenFile(std::string_view path) override;

  // --- what a user does ---
  // Sets a field's text without firing anything (a preset before the tool runs). For a combo, a
  // text that names one of its items (ItemOfText: either language, punctuation and blanks
  // folded) selects that item and shows its text; any other text leaves no item selected.
  void Preset(std::string_view control, std::string_view text);
  void PresetChecked(std::string_view control, bool checked);
  // Types a new text into an edit or combo, firing its change event.
  void Type(std::string_view control, std::string_view text);
  // Picks a combo item, firing its change event.
  void Pick(std::string_view control, int index);
  // Clicks a button, or toggles a check box (firing its click).
  void Click(std::string_view control);
  // Drops files on the window.
  void Drop(const std::vector<std::string>& paths);

  // A combo's items as they stand (the control table's in the current language, or those given
  // by SetItems), and whether SetItems gave them.
  std::vector<std::string> Items(std::string_view control) const;
  bool HasOwnItems(std::string_view control) const { return Get(control, Kind::Combo, Kind::Combo).ownItems; }

  // --- what the tools did ---
  std::vector<std::string> MemoLines(std::string_view memo) const;
  const std::vector<std::string>& Boxes() const { return boxes_; }          // every box text, in order
  const std::vector<std::string>& Errors() const { return errors_; }        // error box texts
  const std::vector<std::string>& FileFailures() const { return fileFailures_; }  // FileFailed texts
  const std::vector<std::string>& Opened() const { return opened_; }        // "open" requests
  const std::string& Clipboard() const { return clipboard_; }
  // Fields written by code since the last ClearWrites, in the order of their first write.
  const std::vector<std::string>& Writes() const { return writes_; }
  void ClearWrites() { writes_.clear(); }

  // Whether MemoAppend keeps the lines for MemoLines and Text; a front end that prints them as
  // they come and never reads a memo back (the command line) turns it off.
  bool keepMemoLines = true;

  // Observers, for front ends that print as lines come.
  std::function<void(std::string_view memo, std::string_view line)> onMemoAppend;
  std::function<void(std::string_view message)> onInformation;
  std::function<void(std::string_view message)> onError;
  // After a file failure has been shown (as a box through onInformation, or a memo line).
  std::function<void(std::string_view message, std::string_view memo)> onFileFailed;
  // Answers a confirmation; without it every confirmation answers OK.
  std::function<bool(std::string_view message)> onConfirm;
  // Stop request and progress for long runs.
  std::function<bool()> stopRequested;
  std::function<void(uint64_t, uint64_t)> onProgress;
  bool StopRequested() const override { return stopRequested && stopRequested(); }
  // The countdown without a clock: the last run started and the phases it counts down.
  void StartCountdown(const CountdownRequest& run) override {
    countdown = run;
    countdownRunning = true;
  }
  void SetCountdownPhases(std::span<const int64_t> phasesMs) override {
    countdown.phasesMs.assign(phasesMs.begin(), phasesMs.end());
  }
  void StopCountdown() override { countdownRunning = false; }
  bool CountdownRunning() const override { return countdownRunning; }
  CountdownRequest countdown;
  bool countdownRunning = false;
  void ReportProgress(uint64_t done, uint64_t total) override {
    if (onProgress) onProgress(done, total);
  }

 private:
  struct Control {
    const ControlSpec* row = nullptr;
    std::string text = {};
    std::vector<std::string> lines = {};  // memo
    bool checked = false;
    int itemIndex = -1;
    bool ownItems = false;            // the items below stand for the control table's
    std::vector<std::string> items = {};
    size_t ItemCount() const { return ownItems ? items.size() : row->items.size(); }
    std::string Item(size_t i) const { return ownItems ? items[i] : std::string(ItemText(*row, i)); }
  };
  Control& Get(std::string_view name, Kind a, Kind b);
  const Control& Get(std::string_view name, Kind a, Kind b) const;
  Control& GetAny(std::string_view name);
  const Control& GetAny(std::string_view name) const;
  void NoteWrite(std::string_view name);

  std::map<std::string, Control, std::less<>> controls_;
  Control* appendedMemo_ = nullptr;  // the memo of the last MemoAppend (a map's nodes stay put)
  AppState state_;
  Dispatcher dispatcher_;
  bool built_ = false;
  std::vector<std::string> boxes_, errors_, fileFailures_, opened_, writes_;
  std::string clipboard_;
};

// Thrown for a control name that is not in the table or of the wrong kind: a fault in the
// caller, never in the user's input.
class UnknownControl : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace app
