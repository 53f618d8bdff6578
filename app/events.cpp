#include "app/events.h"

#include <exception>

#include "app/handlers/encounter.h"
#include "app/handlers/gomi.h"
#include "app/handlers/handlers.h"
#include "app/handlers/secret_id.h"
#include "app/handlers/pid_tools.h"
#include "app/handlers/seed_tab.h"
#include "app/handlers/list_tab.h"
#include "app/handlers/shiny_search.h"
#include "app/readers.h"

namespace app {

namespace {

constexpr Event C = Event::Click;
constexpr Event X = Event::Change;

// Every control event of the window. A row whose handler is nullptr belongs to a tool that is
// not part of this build; its event does nothing.
const EventSpec kEvents[] = {
    // "pid" tab: IVs to PID and its settings
    {"Vorlisk", C, "VorliskClick", VorliskClick, false},
    {"NatureList", X, "NatureListChange", NatureListChange, false},
    {"AblityList", X, "AblityListChange", AblityListChange, false},
    {"GenderValue", X, "GenderValueChange", GenderValueChange, false},
    {"Check1", C, "Check1Click", CheckBoxClick, false},
    {"Check2", C, "Check2Click", CheckBoxClick, false},
    {"Check3", C, "Check3Click", CheckBoxClick, false},
    {"Check4", C, "Check4Click", CheckBoxClick, false},
    {"Check5", C, "Check5Click", CheckBoxClick, false},
    {"Check6", C, "Check6Click", CheckBoxClick, false},
    {"Check7", C, "Check7Click", CheckBoxClick, false},
    {"Check8", C, "Check8Click", CheckBoxClick, false},
    {"Button3", C, "Button3Click", Button3Click, false},
    // "pid" tab: PID to IVs, word conversion, Chain Shiny
    {"Button9", C, "Button9Click", Button9Click, false},
    {"Button1", C, "Button1Click", Button1Click, false},
    {"Button15", C, "Button15Click", Button15Click, false},
    {"z", C, "zClick", zClick, false},
    // "pid" tab: shiny and Restricted searches
    {"Button5", C, "Button5Click", Button5Click, true},
    {"Button2", C, "Button2Click", Button2Click, false},
    {"Button6", C, "Button6Click", Button6Click, false},
    {"Button8", C, "Button8Click", Button8Click, true},
    // "list" tab
    {"Button19", C, "Button19Click", Button19Click, false},
    {"Button16", C, "Button16Click", Button16Click, true},
    {"ListGetSID", C, "ListGetSIDClick", ListGetSIDClick, false},
    {"Button14", C, "Button14Click", Button14Click, true},
    // "gomi" tab
    {"Button10", C, "Button10Click", Button10Click, false},
    {"Button11", C, "Button11Click", Button11Click, false},
    {"Button12", C, "Button12Click", Button12Click, false},
    {"Button13", C, "Button13Click", Button13Click, false},
    {"Button17", C, "Button17Click", Button17Click, false},
    {"Button18", C, "Button18Click", Button18Click, false},
    // "seed" tab
    {"SeedTimesButton", C, "SeedTimesButtonClick", SeedTimesButtonClick, false},
    {"CalibrateButton", C, "CalibrateButtonClick", CalibrateButtonClick, false},
    {"TargetSearchButton", C, "TargetSearchButtonClick", TargetSearchButtonClick, true},
    // pattern check, memo clear and copy
    {"checkIV", C, "checkIVClick", checkIVClick, false},
    {"Button7", C, "Button7Click", Button7Click, false},
    {"Button4", C, "Button4Click", Button4Click, false},
};

}  // namespace

std::span<const EventSpec> EventTable() { return kEvents; }

const EventSpec* FindEvent(std::string_view control, Event event) {
  for (const EventSpec& e : kEvents)
    if (e.control == control && e.event == event) return &e;
  return nullptr;
}

DropHandler DropFilesHandler() { return WMDropFiles; }

void FormCreate(Context& ctx) {
  FillDateFields(ctx.form);
  // The window registers itself as a drop target when it is built.
  for (size_t id = 1; id <= 8; ++id) ctx.state.PidLineFilter.labels[id] = std::string(engine::kPidLineLabels[id]);
  ctx.form.SetText("r4value", "0x25A");
  ctx.form.SetItemIndex("ListIVNature", 0);
  ctx.form.SetItemIndex("ListSync", 13);
  FillSeedTabFields(ctx.form);
}

bool Dispatcher::Run(const std::function<void(Context&)>& body) {
  if (depth_ > 0) {  // nested: let an exception travel up to the outermost event
    ++depth_;
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } leave{depth_};
    body(ctx_);
    return true;
  }
  ++depth_;
  bool ok = true;
  try {
    body(ctx_);
  } catch (const std::exception& e) {
    ok = false;
    depth_ = 0;
    ctx_.form.ErrorBox(WithFullStop(e.what()));
  } catch (...) {
    ok = false;
    depth_ = 0;
    ctx_.form.ErrorBox("");
  }
  depth_ = 0;
  return ok;
}

bool Dispatcher::Fire(std::string_view control, Event event) {
  const EventSpec* row = FindEvent(control, event);
  if (!row || !row->handler) return true;
  const Handler h = row->handler;
  return Run([h](Context& c) { h(c); });
}

bool Dispatcher::Drop(const std::vector<std::string>& paths) {
  const DropHandler h = DropFilesHandler();
  if (!h) return true;
  return Run([h, &paths](Context& c) { h(c, paths); });
}

}  // namespace app
