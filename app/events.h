// The wiring of every control event to its handler for the window and the headless form: the
// click of each tool's button (from the tool records) and the rows of the events that are not
// tool buttons; and the dispatcher that runs a handler and shows what escapes it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.h"

namespace app {

using DropHandler = void (*)(Context&, const std::vector<std::string>& paths);

enum class Event { Click, Change };

struct EventSpec {
  std::string_view control;
  Event event;
  Handler handler;
  bool longRun;  // may run long: the window runs it on a worker thread with Stop and progress
};

// Every event: the tools' buttons, then the other rows.
std::span<const EventSpec> EventTable();
const EventSpec* FindEvent(std::string_view control, Event event);
// The handler for files dropped on the window.
DropHandler DropFilesHandler();

// The start-up actions run once the controls exist.
void FormCreate(Context& ctx);
// The fields the tools declare as filled from the clock, from the current local date and time
// (part of the start-up actions).
void FillClockFields(Form& form);

// The "wild" tab's lists that follow its settings (the version, the places of the game and kind,
// the static encounters, the species of the resolved table), in the current language, keeping
// each choice still in its list, and the settings that apply enabled (app/tools/wild_tab.cpp):
// run by the window and the page at start-up and after a language change, and by the events of
// the settings they follow. The command line never needs them.
void RefreshWildTab(Form& form);

// Runs handlers. Only the outermost event catches: an exception inside a handler (also one from
// a nested event that the handler caused by setting a control) leaves every handler at once and
// ends in the error box, as the application's default handler would show it; a tool that showed
// the box of a value out of range ends there.
class Dispatcher {
 public:
  explicit Dispatcher(Context ctx) : ctx_(ctx) {}
  Context& context() { return ctx_; }

  // Fires `event` of `control`; returns false when the outermost handler ended in an error.
  bool Fire(std::string_view control, Event event);
  bool Drop(const std::vector<std::string>& paths);
  // Runs any callable as one outermost event with the same error handling.
  bool Run(const std::function<void(Context&)>& body);

 private:
  Context ctx_;
  int depth_ = 0;
};

}  // namespace app
