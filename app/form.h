// The one way procedures reach the window's controls: the Qt window and the headless form both
// implement it, so every handler runs the same code in the window, the tests and the command line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A countdown run of the timer tab: the phases, and the beeps before each phase end.
struct CountdownRequest {
  std::vector<int64_t> phasesMs;
  int beeps = 0;
  int intervalMs = 0;
  bool sound = true;
};

class Form {
 public:
  virtual ~Form() = default;

  // Edits and combos: the text that stands there (typed or chosen). Memos: all lines joined by '\n'.
  virtual std::string Text(std::string_view control) const = 0;
  // Sets an edit's or combo's text, as code does: an edit fires its change event when the text changes.
  virtual void SetText(std::string_view control, std::string_view text) = 0;

  virtual bool Checked(std::string_view control) const = 0;
  // Sets a check box as code does: its click event fires when the state changes.
  virtual void SetChecked(std::string_view control, bool checked) = 0;

  // A combo's selected item, -1 when none is selected.
  virtual int ItemIndex(std::string_view control) const = 0;
  // Selects a combo item by code (its text becomes the item's); fires no event.
  virtual void SetItemIndex(std::string_view control, int index) = 0;
  // Gives a combo the items of a list that changes with other settings (the "wild" tab's places),
  // in place of the control table's; its text stays. Fires no event.
  virtual void SetItems(std::string_view /*control*/, std::span<const std::string> /*items*/) {}

  virtual void MemoAppend(std::string_view memo, std::string_view line) = 0;
  virtual void MemoClear(std::string_view memo) = 0;

  // Selects all of a memo's text and copies it to the clipboard.
  virtual void CopyMemoToClipboard(std::string_view memo) = 0;

  // The modal boxes. Confirm answers true for "OK", false for "キャンセル".
  virtual void Information(std::string_view message) = 0;
  virtual bool Confirm(std::string_view message) = 0;
  virtual void ErrorBox(std::string_view message) = 0;

  // A file could not be created or written, so the run did not do its work: `message` names the
  // file, its folder and why (FileFailureText). Shown where the tool reports it, as a line of
  // `memo` or, without one, in an information box; the command line also says it on stderr and
  // ends with exit code 1.
  virtual void FileFailed(std::string_view message, std::string_view memo) {
    if (memo.empty()) Information(message);
    else MemoAppend(memo, message);
  }

  // Shows a written file in the program the desktop associates with it; does not wait.
  virtual void OpenFile(std::string_view path) = 0;

  // Long runs: true once the user asked to stop; how far the run is.
  virtual bool StopRequested() const { return false; }
  virtual void ReportProgress(uint64_t /*done*/, uint64_t /*total*/) {}

  // The timer tab's countdown, run by the front ends that have a clock and sound (the window, the
  // page); elsewhere nothing counts down. New phases reach a running countdown at once, counted
  // from its same start instant.
  virtual void StartCountdown(const CountdownRequest& /*run*/) {}
  virtual void SetCountdownPhases(std::span<const int64_t> /*phasesMs*/) {}
  virtual void StopCountdown() {}
  virtual bool CountdownRunning() const { return false; }
};

}  // namespace app
