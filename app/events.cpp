#include "app/control_names.h"
#include "app/events.h"

#include <exception>
#include <string_view>
#include <utility>

#include "app/handlers/common.h"
#include "app/handlers/handlers.h"
#include "app/tools/shiny_group.h"
#include "app/readers.h"
#include "app/tools/tools.h"
#include "app/tools/wild_tab.h"

namespace app {

namespace {

constexpr Event C = Event::Click;
constexpr Event X = Event::Change;

void RecalcIvsToPid(Context& ctx) { kIvsToPidTool.run(ctx); }

// The events that are not the button of a tool.
constexpr EventSpec kOtherEvents[] = {
    // "pid" tab: the settings of IVs to PID recalculate it
    {"NatureList", X, RecalcIvsToPid, false},
    {"AblityList", X, RecalcIvsToPid, false},
    {"GenderValue", X, RecalcIvsToPid, false},
    {"Check1", C, RecalcIvsToPid, false},
    {"Check2", C, RecalcIvsToPid, false},
    {"Check3", C, RecalcIvsToPid, false},
    {"Check4", C, RecalcIvsToPid, false},
    {"Check5", C, RecalcIvsToPid, false},
    {"Check6", C, RecalcIvsToPid, false},
    {"Check7", C, RecalcIvsToPid, false},
    {"Check8", C, RecalcIvsToPid, false},
    {kIvsToPidAllButton, C, TickIvsToPidPatterns, false},
    // "pid" tab: the shiny search group's pattern boxes and note
    {kShinyAllButton, C, TickShinyPatterns, false},
    {kShinyCautionButton, C, ShowShinyCaution, false},
    // "gomi" tab: buttons that do nothing, and the memo clear
    {kTest3Button, C, DoNothing, false},
    {kMtButton, C, DoNothing, false},
    {kClearMemoRButton, C, ClearCheckMemo, false},
    // the check memo's clear and copy
    {kClearCheckMemoButton, C, ClearCheckMemo, false},
    {kCopyCheckMemoButton, C, CopyCheckMemo, false},
    // "timer" tab: the countdown
    {"TimerStart", C, TimerStartClick, false},
    // "wild" tab: the lists that follow the game, kind, version, place and conditions
    {"WildGame", X, RefreshWildTabEvent, false},
    {"WildKind", X, RefreshWildTabEvent, false},
    {"WildVersion", X, RefreshWildTabEvent, false},
    {"WildPlace", X, RefreshWildTabEvent, false},
    {"WildStatic", X, RefreshWildTabEvent, false},
    {"WildTime", X, RefreshWildTabEvent, false},
    {"WildSwarm", C, RefreshWildTabEvent, false},
    {"WildRadar", C, RefreshWildTabEvent, false},
    {"WildSecondSlot", X, RefreshWildTabEvent, false},
    {"WildRadio", X, RefreshWildTabEvent, false},
    {"WildFollower", X, RefreshWildTabEvent, false},
};

// The combos' items at start-up (a filter's item 0 lets every frame pass).
constexpr std::pair<std::string_view, int> kStartItems[] = {
    {"ListIVNature", 0}, {"ListSync", 13}, {"CalCallAnswers", 0},
    // The seed tab's check of the creature caught: any nature, gender and ability, from the wild tab.
    {"HitNature", 0}, {"HitGender", 0}, {"HitAbility", 0}, {"HitSource", 0},
    // The "wild" tab: プラチナ, 草むら, no lead, ようき, ♂1：♀1, and a filter that lets every frame pass.
    {"WildGame", 1}, {"WildKind", 1}, {"WildLead", 0}, {"WildSyncNature", 13}, {"WildGenderRatio", 3},
    // the first version of the game, 朝, no second slot, no radio, no walking Pokémon;
    {"WildVersion", 0}, {"WildTime", 0}, {"WildSecondSlot", 0}, {"WildRadio", 0}, {"WildFollower", 0},
    {"WildNatureFilter", 0}, {"WildAbilityFilter", 0}, {"WildGenderFilter", 0}, {"WildHiddenType", 0},
    // The "gba" tab: エメラルド, 草むら, method 1, no lead, ようき (as the "wild" and "list" tabs), ♂1：♀1, a
    // filter that lets every frame pass.
    {"GbaGame", 1}, {"GbaKind", 1}, {"GbaMethod", 0}, {"GbaLead", 0}, {"GbaSyncNature", 13}, {"GbaGenderRatio", 3},
    {"GbaNatureFilter", 0}, {"GbaAbilityFilter", 0}, {"GbaGenderFilter", 0}, {"GbaHiddenType", 0},
    // The "egg" tab: ♂1：♀1, and filters that let every egg pass.
    {"EggGenderRatio", 3}, {"EggNatureFilter", 0}, {"EggAbilityFilter", 0}, {"EggGenderFilter", 0}, {"EggIvGame", 0},
    {"EggHiddenType", 0},
    // The seed tab's aim: target-search.
    {"AimTool", 0},
};

const std::vector<EventSpec>& Events() {
  static const std::vector<EventSpec> all = [] {
    std::vector<EventSpec> rows;
    for (const Tool* t : AllTools()) rows.push_back({t->button, C, t->run, t->longRun});
    rows.insert(rows.end(), std::begin(kOtherEvents), std::end(kOtherEvents));
    return rows;
  }();
  return all;
}

}  // namespace

std::span<const EventSpec> EventTable() { return Events(); }

const EventSpec* FindEvent(std::string_view control, Event event) {
  for (const EventSpec& e : Events())
    if (e.control == control && e.event == event) return &e;
  return nullptr;
}

DropHandler DropFilesHandler() { return WMDropFiles; }

void FormCreate(Context& ctx) {
  // The window registers itself as a drop target when it is built.
  for (size_t id = 1; id <= 8; ++id) ctx.state.PidLineFilter.labels[id] = std::string(engine::kPidLineLabels[id]);
  ctx.form.SetText(kDateDelayEdit, "0x25A");
  for (const auto& [combo, index] : kStartItems) ctx.form.SetItemIndex(combo, index);
  FillClockFields(ctx.form);
}

void FillClockFields(Form& form) {
  for (const Tool* t : AllTools()) FillFromClock(form, t->fields);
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
  } catch (const ToolEnded&) {
    depth_ = 0;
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
  if (!row) return true;
  const Handler h = row->handler;
  return Run([h](Context& c) { h(c); });
}

bool Dispatcher::Drop(const std::vector<std::string>& paths) {
  const DropHandler h = DropFilesHandler();
  return Run([h, &paths](Context& c) { h(c, paths); });
}

}  // namespace app
