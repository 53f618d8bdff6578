// The engine of the web page: the window's controls as a headless form inside a browser worker,
// driven by the page through a few exported functions. The page owns what the user sees; before
// each event it hands over the state of the inputs, and everything a handler does reaches the page
// through the `host` object of the worker (web/site/worker.js): memo lines, boxes, progress,
// written files. Inputs travel as changes only: the page sends the fields it changed since the
// last event, and the engine answers with the fields the event changed, so a long text in one
// field is not carried on every keystroke elsewhere. A confirmation, a message box and the poll
// for the Stop button wait for the page without blocking the worker (Asyncify), so a run can be
// stopped and a box answered while it goes on.
//
// The timer tab's countdown runs on the page, by its own clock and audio: the engine hands it the
// runs, the new phases and the stops, and the page says with every event whether a run still
// counts down. The countdown's button stays usable during a long run: its click then runs beside
// the sleeping run (rng_fire_aside), without waiting for anything.
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/control_table.h"
#include "app/events.h"
#include "app/headless_form.h"
#include "app/setting_use.h"
#include "core/lang.h"
#include "timing/countdown.h"

namespace {

// ---- the page side (web/site/worker.js) -------------------------------------------------------------

// clang-format off
// `text`: `length` bytes of UTF-8, copied out of the engine's memory.
EM_JS(void, HostMemoAppend, (const char* memo, const char* text, size_t length), {
  var bytes = new Uint8Array(length);
  bytes.set(HEAPU8.subarray(text, text + length));
  Module.host.memoAppend(UTF8ToString(memo), bytes);
});
EM_JS(void, HostMemoClear, (const char* memo), { Module.host.memoClear(UTF8ToString(memo)); });
EM_JS(void, HostCopyMemo, (const char* memo), { Module.host.copyMemo(UTF8ToString(memo)); });
EM_JS(void, HostOpenFile, (const char* path), { Module.host.openFile(UTF8ToString(path)); });
EM_JS(void, HostProgress, (double done, double total), { Module.host.progress(done, total); });
// A box; returns once the page has closed it, with 1 for "OK" and 0 for "キャンセル".
// Beside a sleeping run (rng_fire_aside) nothing may sleep: the box is shown and the handler goes on.
EM_JS(int, HostBox, (const char* kind, const char* message), {
  if (Module.host.aside) {
    Module.host.box(UTF8ToString(kind), UTF8ToString(message));
    return 1;
  }
  return Asyncify.handleSleep(function(wakeUp) {
    Module.host.box(UTF8ToString(kind), UTF8ToString(message)).then(function(ok) { wakeUp(ok ? 1 : 0); });
  });
});
// Whether the user asked to stop. Now and then it lets the worker take the page's messages (the
// Stop button among them) before it answers. When the engine comes back from such a pause it calls
// this again and must reach handleSleep again, whatever the clock says by then.
EM_JS(int, HostStopRequested, (), {
  if (Asyncify.state === Asyncify.State.Normal && !Module.host.mayPoll()) return Module.host.stopRequested() ? 1 : 0;
  return Asyncify.handleSleep(function(wakeUp) {
    Module.host.poll().then(function() { wakeUp(Module.host.stopRequested() ? 1 : 0); });
  });
});
// The countdown: {"start":{…}}, {"phases":[…]} or {"stop":true}.
EM_JS(void, HostCountdown, (const char* json), { Module.host.countdown(JSON.parse(UTF8ToString(json))); });
// clang-format on

std::string JsonList(std::span<const int64_t> values) {
  std::string out = "[";
  for (const int64_t v : values) out += (out.size() > 1 ? "," : "") + std::to_string(v);
  return out + ']';
}

// Memo lines in a row to one memo, joined by '\n': they go to the page in one call before
// anything else does (a box, a poll for Stop, progress, the event's end), not one call a line.
struct MemoLines {
  std::string memo, text;
  size_t lines = 0;
  void Add(std::string_view to, std::string_view line) {
    if (lines > 0 && memo != to) Send();
    if (lines == 0) memo = to;
    if (lines++ > 0) text += '\n';
    text += line;
  }
  void Send() {
    if (lines == 0) return;
    HostMemoAppend(memo.c_str(), text.data(), text.size());
    text.clear();
    lines = 0;
  }
};
MemoLines memoLines;

class WebForm : public app::HeadlessForm {
 public:
  WebForm() {
    keepMemoLines = false;  // the page holds the memos' text; nothing here reads it back
    onMemoAppend = [](std::string_view memo, std::string_view line) { memoLines.Add(memo, line); };
    onProgress = [](uint64_t done, uint64_t total) {
      memoLines.Send();
      HostProgress(static_cast<double>(done), static_cast<double>(total));
    };
    stopRequested = [] {
      memoLines.Send();
      return HostStopRequested() != 0;
    };
    onConfirm = [](std::string_view message) {
      memoLines.Send();
      return HostBox("confirm", std::string(message).c_str()) != 0;
    };
    onInformation = [](std::string_view message) {
      memoLines.Send();
      HostBox("information", std::string(message).c_str());
    };
    onError = [](std::string_view message) {
      memoLines.Send();
      HostBox("error", std::string(message).c_str());
    };
  }

  void MemoClear(std::string_view memo) override {
    memoLines.Send();
    HeadlessForm::MemoClear(memo);
    HostMemoClear(std::string(memo).c_str());
  }
  void CopyMemoToClipboard(std::string_view memo) override {
    memoLines.Send();
    HeadlessForm::CopyMemoToClipboard(memo);
    HostCopyMemo(std::string(memo).c_str());
  }
  void OpenFile(std::string_view path) override {
    memoLines.Send();
    HeadlessForm::OpenFile(path);
    HostOpenFile(std::string(path).c_str());
  }

  // CountdownRunning is the base's flag: set by a start, cleared by a stop, and set by the page
  // before every event (a run ends on the page by its clock).
  void StartCountdown(const app::CountdownRequest& run) override {
    memoLines.Send();
    HeadlessForm::StartCountdown(run);
    HostCountdown(("{\"start\":{\"phasesMs\":" + JsonList(run.phasesMs) + ",\"beeps\":" + std::to_string(run.beeps) +
                   ",\"intervalMs\":" + std::to_string(run.intervalMs) +
                   ",\"sound\":" + (run.sound ? "true" : "false") + "}}")
                      .c_str());
  }
  void SetCountdownPhases(std::span<const int64_t> phasesMs) override {
    memoLines.Send();
    HeadlessForm::SetCountdownPhases(phasesMs);
    HostCountdown(("{\"phases\":" + JsonList(phasesMs) + "}").c_str());
  }
  void StopCountdown() override {
    memoLines.Send();
    HeadlessForm::StopCountdown();
    HostCountdown("{\"stop\":true}");
  }
};

// Made on the first call: the start-up actions run when the page asks for them.
std::unique_ptr<WebForm> form;
std::string reply;  // what the last exported function returns

void JsonString(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// "caption":…,"items":[…] of a control as `language` shows them.
void RowTexts(std::string& out, const app::ControlSpec& row, rng::Language language) {
  const rng::ScopedLanguage scoped(language);
  out += "\"caption\":";
  JsonString(out, app::CaptionText(row));
  out += ",\"items\":[";
  for (size_t i = 0; i < row.items.size(); ++i) {
    if (i) out += ',';
    JsonString(out, app::ItemText(row, i));
  }
  out += ']';
}

std::string_view KindName(app::Kind k) {
  switch (k) {
    case app::Kind::Page: return "page";
    case app::Kind::Tab: return "tab";
    case app::Kind::Group: return "group";
    case app::Kind::Label: return "label";
    case app::Kind::Edit: return "edit";
    case app::Kind::Combo: return "combo";
    case app::Kind::Check: return "check";
    case app::Kind::Button: return "button";
    case app::Kind::Memo: return "memo";
    case app::Kind::Display: return "display";
  }
  return "";
}

// One input's state as JSON, the one encoding that what the engine holds and what the page sent are
// compared in: {"text":…} for an edit, {"text":…,"index":…} for a combo (`index` given for a combo
// only), {"checked":…} for a check box.
std::string TextState(std::string_view text, std::optional<int> index) {
  std::string out = "{\"text\":";
  JsonString(out, text);
  if (index) out += ",\"index\":" + std::to_string(*index);
  return out + '}';
}
std::string CheckedState(bool checked) { return checked ? "{\"checked\":true}" : "{\"checked\":false}"; }

std::string InputJson(const app::ControlSpec& row) {
  if (row.kind == app::Kind::Check) return CheckedState(form->Checked(row.name));
  const bool combo = row.kind == app::Kind::Combo;
  return TextState(form->Text(row.name), combo ? std::optional(form->ItemIndex(row.name)) : std::nullopt);
}

bool IsInput(const app::ControlSpec& row) {
  return row.kind == app::Kind::Edit || row.kind == app::Kind::Combo || row.kind == app::Kind::Check;
}

// What the page shows of each input, as far as the engine knows: what it last reported or was
// given.
std::map<std::string, std::string, std::less<>> shown;
// The fields the page shows disabled because the other settings leave them unused
// (app/setting_use.h); the page draws every field enabled.
std::map<std::string, bool, std::less<>> shownUnused;
// The lists of the combos whose items follow other settings (the "wild" tab's places, its static
// encounters, ...) as the page has them: none until the engine gives one.
std::map<std::string, std::vector<std::string>, std::less<>> shownItems;

// A combo's list as JSON, ["ITEM",…].
std::string ItemsJson(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    JsonString(out, items[i]);
  }
  return out + ']';
}

// The inputs whose state differs from what the page shows, {"NAME":STATE,…}; the page shows them
// afterwards. A field whose use changed carries "unused" (true or false); its text and item only
// when they changed as well, so that a change of use does not put back a text the user is typing.
// A combo whose list follows other settings carries its list ("items") when that changed.
std::string ChangedInputs() {
  std::string out = "{";
  for (const app::ControlSpec& row : app::ControlTable()) {
    if (!IsInput(row)) continue;
    std::string state = InputJson(row);
    auto it = shown.find(row.name);
    const bool changed = it == shown.end() || it->second != state;
    const bool unused = !app::SettingUsed(*form, row.name);
    bool& unusedShown = shownUnused[std::string(row.name)];
    const bool useChanged = unused != unusedShown;
    std::vector<std::string> items;
    if (row.kind == app::Kind::Combo && form->HasOwnItems(row.name)) items = form->Items(row.name);
    std::vector<std::string>& itemsShown = shownItems[std::string(row.name)];
    const bool itemsChanged = items != itemsShown;
    if (!changed && !useChanged && !itemsChanged) continue;
    if (out.size() > 1) out += ',';
    JsonString(out, row.name);
    std::string entry = changed ? state.substr(0, state.size() - 1) : std::string("{");
    if (useChanged) entry += std::string(entry.size() > 1 ? "," : "") + "\"unused\":" + (unused ? "true" : "false");
    if (itemsChanged) entry += std::string(entry.size() > 1 ? "," : "") + "\"items\":" + ItemsJson(items);
    out += ':' + entry + '}';
    unusedShown = unused;
    if (itemsChanged) itemsShown = std::move(items);
    if (changed) shown.insert_or_assign(std::string(row.name), std::move(state));
  }
  return out + "}";
}

bool IsCombo(std::string_view name) {
  for (const app::ControlSpec& row : app::ControlTable())
    if (row.name == name) return row.kind == app::Kind::Combo;
  return false;
}

// Notes what the page shows of one input it has just set: what it sent, so that anything the
// engine made of it otherwise goes back with the next answer.
void NoteShown(std::string_view name, std::string state) { shown.insert_or_assign(std::string(name), std::move(state)); }

}  // namespace

extern "C" {

// The control table, the event table and the client area, as JSON. Each control carries its
// caption and items in Japanese ("caption", "items") and in English ("en": {"caption", "items"}),
// so the page draws the window in either language without asking the engine, and whether the
// start-up settings leave it unused ("unused"), so that it is drawn disabled from the first.
EMSCRIPTEN_KEEPALIVE const char* rng_tables() {
  std::string& out = reply;
  const app::HeadlessForm startup;  // whether each field is used after the start-up actions
  out = "{\"width\":" + std::to_string(app::kClientWidth) + ",\"height\":" + std::to_string(app::kClientHeight) +
        ",\"controls\":[";
  bool first = true;
  for (const app::ControlSpec& row : app::ControlTable()) {
    if (!first) out += ',';
    first = false;
    out += "{\"name\":";
    JsonString(out, row.name);
    out += ",\"kind\":";
    JsonString(out, KindName(row.kind));
    out += ",\"parent\":";
    JsonString(out, row.parent);
    out += ",\"left\":" + std::to_string(row.left) + ",\"top\":" + std::to_string(row.top) +
           ",\"width\":" + std::to_string(row.width) + ",\"height\":" + std::to_string(row.height) + ',';
    RowTexts(out, row, rng::Language::Japanese);
    out += ",\"en\":{";
    RowTexts(out, row, rng::Language::English);
    out += "},\"itemIndex\":" + std::to_string(row.itemIndex) + ",\"checked\":" + (row.checked ? "true" : "false") +
           ",\"visible\":" + (row.visible ? "true" : "false") +
           ",\"unused\":" + (app::SettingUsed(startup, row.name) ? "false" : "true") + "}";
  }
  out += "],\"events\":[";
  first = true;
  const auto event = [&](std::string_view control, app::Event kind, bool longRun) {
    if (!first) out += ',';
    first = false;
    out += "{\"control\":";
    JsonString(out, control);
    out += ",\"event\":";
    JsonString(out, kind == app::Event::Click ? "click" : "change");
    out += std::string(",\"longRun\":") + (longRun ? "true" : "false") + "}";
  };
  for (const app::EventSpec& e : app::EventTable()) event(e.control, e.event, e.longRun);
  // A change of a control that decides whether other fields are used reaches the engine as an
  // event of its own where it has none, so that its answer says which fields are used now.
  for (const app::ControlSpec& row : app::ControlTable())
    if (app::DecidesUse(row.name) && !app::FindEvent(row.name, app::Event::Change)) event(row.name, app::Event::Change, false);
  out += "]}";
  return out.c_str();
}

// The language of what the engine writes from now on (memo lines, boxes, files): "ja" or "en".
// The page sets it before the start-up actions and before every event.
EMSCRIPTEN_KEEPALIVE void rng_set_language(const char* code) {
  rng::SetLanguage(rng::LanguageOfCode(code).value_or(rng::Language::Japanese));
}

// The English catalogue, {"JAPANESE":"ENGLISH",…}: the page's own texts are taken from it when the
// site is built (web/tools/export-tables.mjs).
EMSCRIPTEN_KEEPALIVE const char* rng_catalogue() {
  reply = "{";
  for (const rng::CatalogueEntry& entry : rng::Catalogue(rng::Language::English)) {
    if (!entry.context.empty()) continue;  // the page's texts have no context of their own
    if (reply.size() > 1) reply += ',';
    JsonString(reply, entry.id);
    reply += ':';
    JsonString(reply, entry.str);
  }
  reply += '}';
  return reply.c_str();
}

// Builds the form and runs the start-up actions; returns the state of every input.
EMSCRIPTEN_KEEPALIVE const char* rng_start() {
  form = std::make_unique<WebForm>();
  app::RefreshWildTab(*form);  // the lists that follow the "wild" tab's settings, as the window has them
  memoLines.Send();
  shown.clear();
  shownUnused.clear();
  shownItems.clear();
  reply = ChangedInputs();
  return reply.c_str();
}

// The page's inputs before an event: set without firing anything.
EMSCRIPTEN_KEEPALIVE void rng_set_text(const char* control, const char* text, int index) {
  form->Preset(control, text);
  if (index >= 0) form->SetItemIndex(control, index);
  NoteShown(control, TextState(text, IsCombo(control) ? std::optional(index) : std::nullopt));
}
EMSCRIPTEN_KEEPALIVE void rng_set_checked(const char* control, int checked) {
  form->PresetChecked(control, checked != 0);
  NoteShown(control, CheckedState(checked != 0));
}

// Fires a click (event 0) or a change (event 1) of a control, as the user caused it; returns the
// inputs it changed.
EMSCRIPTEN_KEEPALIVE const char* rng_fire(const char* control, int event) {
  form->dispatcher().Fire(control, event == 0 ? app::Event::Click : app::Event::Change);
  memoLines.Send();
  reply = ChangedInputs();
  return reply.c_str();
}

// Whether the page's countdown still counts down, before an event.
EMSCRIPTEN_KEEPALIVE void rng_set_countdown_running(int running) { form->countdownRunning = running != 0; }

// Clicks a control that stays usable during a long run (the countdown's button) while that run
// sleeps in a poll or a box: on a dispatcher of its own, so that its errors end here and not in the
// sleeping run, and synchronously (the page's host then shows boxes without waiting for them).
EMSCRIPTEN_KEEPALIVE const char* rng_fire_aside(const char* control) {
  app::Dispatcher aside(form->dispatcher().context());
  aside.Fire(control, app::Event::Click);
  memoLines.Send();
  reply = ChangedInputs();
  return reply.c_str();
}

// The countdown's texts at `atUs` after the start of a run of the phases ("34521,15679"), as the
// window shows them: {"time":…,"phase":…,"upcoming":…}. The page draws its own; the browser tests
// hold them against these.
EMSCRIPTEN_KEEPALIVE const char* rng_countdown_texts(const char* phasesMs, double atUs) {
  std::vector<int64_t> phases;
  for (std::string_view rest(phasesMs); !rest.empty();) {
    const size_t comma = rest.find(',');
    phases.push_back(std::stoll(std::string(rest.substr(0, comma))));
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  const auto schedule = engine::CountdownSchedule::Make(0, phases, 0, engine::kMinBeepIntervalMs);
  const engine::CountdownState s = schedule.value.At(static_cast<int64_t>(atUs));
  reply = "{\"time\":";
  JsonString(reply, engine::CountdownTimeText(s.leftUs));
  reply += ",\"phase\":";
  JsonString(reply, engine::CountdownPhaseText(s));
  reply += ",\"upcoming\":";
  JsonString(reply, engine::CountdownUpcomingText(s));
  reply += '}';
  return reply.c_str();
}

// Files dropped on the page: the paths (relative to the current folder) joined by '\n'.
EMSCRIPTEN_KEEPALIVE const char* rng_drop(const char* joined) {
  std::vector<std::string> paths;
  std::string_view rest(joined);
  for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
    paths.emplace_back(rest.substr(0, nl));
  if (!rest.empty()) paths.emplace_back(rest);
  form->Drop(paths);
  memoLines.Send();
  reply = ChangedInputs();
  return reply.c_str();
}

}  // extern "C"
