#include "app/headless_form.h"

#include <algorithm>

namespace app {

namespace {
// Puts a newline between lines and none after the last, so no lines and one empty line both give
// an empty text.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}
// The reverse of Join. There is always at least one line: an empty text gives one empty line, and
// "a\n" gives "a" and an empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
    out.emplace_back(text.substr(start, nl - start));
  out.emplace_back(text.substr(start));
  return out;
}
}  // namespace

HeadlessForm::HeadlessForm() : dispatcher_(Context{*this, state_}) {
  for (const ControlSpec& row : ControlTable()) {
    const std::string_view caption = CaptionText(row);
    Control c{.row = &row, .text = std::string(caption), .checked = row.checked, .itemIndex = row.itemIndex};
    if (row.kind == Kind::Memo) c.lines = SplitLines(caption);
    controls_.emplace(std::string(row.name), std::move(c));
  }
  built_ = true;
  dispatcher_.Run([](Context& ctx) { FormCreate(ctx); });
  writes_.clear();
}

HeadlessForm::Control& HeadlessForm::GetAny(std::string_view name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw UnknownControl("no control named " + std::string(name));
  return it->second;
}
const HeadlessForm::Control& HeadlessForm::GetAny(std::string_view name) const {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw UnknownControl("no control named " + std::string(name));
  return it->second;
}
// Accepts either of two kinds; callers that allow just one pass it twice. A wrong kind throws the
// same exception as an unknown name.
HeadlessForm::Control& HeadlessForm::Get(std::string_view name, Kind a, Kind b) {
  Control& c = GetAny(name);
  if (c.row->kind != a && c.row->kind != b) throw UnknownControl("wrong kind of control: " + std::string(name));
  return c;
}
const HeadlessForm::Control& HeadlessForm::Get(std::string_view name, Kind a, Kind b) const {
  const Control& c = GetAny(name);
  if (c.row->kind != a && c.row->kind != b) throw UnknownControl("wrong kind of control: " + std::string(name));
  return c;
}

// Keeps each name once, in the order of first writing.
void HeadlessForm::NoteWrite(std::string_view name) {
  if (std::find(writes_.begin(), writes_.end(), name) == writes_.end()) writes_.emplace_back(name);
}

std::string HeadlessForm::Text(std::string_view control) const {
  const Control& c = GetAny(control);
  if (c.row->kind == Kind::Memo) return Join(c.lines);
  return c.text;
}

// The write is noted even if the text is the same, but only a real change goes further. An edit
// then fires Change; a combo loses its selected index and fires nothing.
void HeadlessForm::SetText(std::string_view control, std::string_view text) {
  Control& c = Get(control, Kind::Edit, Kind::Combo);
  NoteWrite(control);
  if (c.text == text) return;
  c.text = std::string(text);
  if (c.row->kind == Kind::Combo) {
    c.itemIndex = -1;
    return;
  }
  if (built_) dispatcher_.Fire(control, Event::Change);
}

bool HeadlessForm::Checked(std::string_view control) const { return Get(control, Kind::Check, Kind::Check).checked; }

void HeadlessForm::SetChecked(std::string_view control, bool checked) {
  Control& c = Get(control, Kind::Check, Kind::Check);
  NoteWrite(control);
  // Only a change fires Click: if three of eight boxes are already ticked, ticking all eight runs
  // five handlers.
  if (c.checked == checked) return;
  c.checked = checked;
  dispatcher_.Fire(control, Event::Click);
}

int HeadlessForm::ItemIndex(std::string_view control) const { return Get(control, Kind::Combo, Kind::Combo).itemIndex; }

void HeadlessForm::SetItemIndex(std::string_view control, int index) {
  Control& c = Get(control, Kind::Combo, Kind::Combo);
  NoteWrite(control);
  if (index < 0 || static_cast<size_t>(index) >= c.ItemCount()) {
    c.itemIndex = -1;
    c.text.clear();
    return;
  }
  c.itemIndex = index;
  c.text = c.Item(static_cast<size_t>(index));
}

void HeadlessForm::SetItems(std::string_view control, std::span<const std::string> items) {
  Control& c = Get(control, Kind::Combo, Kind::Combo);
  c.ownItems = true;
  c.items.assign(items.begin(), items.end());
  c.itemIndex = -1;
  for (size_t i = 0; i < c.items.size(); ++i)
    if (c.items[i] == c.text) c.itemIndex = static_cast<int>(i);
}

std::vector<std::string> HeadlessForm::Items(std::string_view control) const {
  const Control& c = Get(control, Kind::Combo, Kind::Combo);
  std::vector<std::string> out;
  for (size_t i = 0; i < c.ItemCount(); ++i) out.push_back(c.Item(i));
  return out;
}

void HeadlessForm::MemoAppend(std::string_view memo, std::string_view line) {
  // A run's lines go to one memo: it is looked up by name once, not once a line.
  if (!appendedMemo_ || appendedMemo_->row->name != memo) appendedMemo_ = &Get(memo, Kind::Memo, Kind::Memo);
  Control& c = *appendedMemo_;
  // With keepMemoLines off, a long run's lines reach only the callback and do not pile up in
  // memory.
  if (keepMemoLines) c.lines.emplace_back(line);
  if (onMemoAppend) onMemoAppend(memo, line);
}

void HeadlessForm::MemoClear(std::string_view memo) { Get(memo, Kind::Memo, Kind::Memo).lines.clear(); }

void HeadlessForm::CopyMemoToClipboard(std::string_view memo) { clipboard_ = Text(memo); }

void HeadlessForm::Information(std::string_view message) {
  boxes_.emplace_back(message);
  if (onInformation) onInformation(message);
}

// Without a callback the answer is yes, so a handler that asks first goes on with its work. The
// question is recorded in boxes_ along with the other messages.
bool HeadlessForm::Confirm(std::string_view message) {
  boxes_.emplace_back(message);
  return onConfirm ? onConfirm(message) : true;
}

void HeadlessForm::ErrorBox(std::string_view message) {
  boxes_.emplace_back(message);
  errors_.emplace_back(message);
  if (onError) onError(message);
}

void HeadlessForm::FileFailed(std::string_view message, std::string_view memo) {
  fileFailures_.emplace_back(message);
  Form::FileFailed(message, memo);
  if (onFileFailed) onFileFailed(message, memo);
}

// Only records the path; nothing is launched.
void HeadlessForm::OpenFile(std::string_view path) { opened_.emplace_back(path); }

void HeadlessForm::Preset(std::string_view control, std::string_view text) {
  Control& c = Get(control, Kind::Edit, Kind::Combo);
  c.text = std::string(text);
  if (c.row->kind == Kind::Combo) {
    // A list that follows other settings holds its items in the current language; the control
    // table's items are named in either language, or with other punctuation or blanks, and the
    // combo shows the item as it stands in the current language.
    c.itemIndex = -1;
    if (c.ownItems) {
      for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i] == text) c.itemIndex = static_cast<int>(i);
    } else {
      c.itemIndex = ItemOfText(*c.row, text);
      if (c.itemIndex >= 0) c.text = std::string(ItemText(*c.row, static_cast<size_t>(c.itemIndex)));
    }
  }
}

void HeadlessForm::PresetChecked(std::string_view control, bool checked) {
  Get(control, Kind::Check, Kind::Check).checked = checked;
}

// Acts as the user's typing: Change fires for combos as well as edits, but not when the text is
// already there.
void HeadlessForm::Type(std::string_view control, std::string_view text) {
  Control& c = Get(control, Kind::Edit, Kind::Combo);
  if (c.text == text) return;
  Preset(control, text);
  dispatcher_.Fire(control, Event::Change);
}

void HeadlessForm::Pick(std::string_view control, int index) {
  Control& c = Get(control, Kind::Combo, Kind::Combo);
  if (index < 0 || static_cast<size_t>(index) >= c.ItemCount()) throw UnknownControl("no such item");
  c.itemIndex = index;
  c.text = c.Item(static_cast<size_t>(index));
  dispatcher_.Fire(control, Event::Change);
}

void HeadlessForm::Click(std::string_view control) {
  Control& c = GetAny(control);
  if (c.row->kind == Kind::Check) {
    // Toggled before the event, so the handler already sees the new state.
    c.checked = !c.checked;
  } else if (c.row->kind != Kind::Button) {
    throw UnknownControl("not clickable: " + std::string(control));
  }
  dispatcher_.Fire(control, Event::Click);
}

void HeadlessForm::Drop(const std::vector<std::string>& paths) { dispatcher_.Drop(paths); }

std::vector<std::string> HeadlessForm::MemoLines(std::string_view memo) const {
  return Get(memo, Kind::Memo, Kind::Memo).lines;
}

}  // namespace app
