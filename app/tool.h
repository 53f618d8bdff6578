// A tool, declared once: its command-line name, the button it runs from, the fields it reads as
// typed declarations (in reading order, with their ranges and boxes), what it writes and shows,
// and its procedure. The event table's tool rows, the command line's tool list, --help, the
// manual page and the start-up fill from the clock all come from these records
// (app/tools/tool_list.h names every one).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.h"

namespace app {

// How a procedure reads one control: the reader that turns its text into a value, or the state it takes.
enum class Reader {
  Int,      // integer; a text that is no integer ends the run with the integer error
  IntDef,   // integer; a text that is no integer reads as the default
  Int64,    // 64-bit integer; the integer error otherwise
  Decimal,  // decimal number, truncated to an integer and its low 32 bits kept; the decimal error otherwise
  Hex,      // a seed as the tools print it: hexadecimal, with or without 0x or $; the hexadecimal error otherwise
  Text,     // the text as it stands
  Index,    // the index of the selected item
  Checked,  // whether the box is ticked
};

// A range a value must lie in; outside it the tool shows `box` (an information box, its Japanese
// text shown in the current language) and ends. An empty box: no range.
struct Range {
  int64_t min = 0;
  int64_t max = 0;
  std::string_view box = {};
};

// A combo's range: the index of one of its `items` (0 to the last), else `box`.
template <typename Item, size_t N>
constexpr Range ItemRange(const std::array<Item, N>&, std::string_view box) {
  return {0, static_cast<int64_t>(N) - 1, box};
}

// Which part of the current local date and time start-up writes into a field; Date: the day as
// "YYYY/MM/DD".
enum class Clock { None, Year, Month, Day, Hour, Minute, Second, Date };

struct Field {
  std::string_view control;
  Reader reader;
  int def = 0;                 // what Reader::IntDef gives for a text that is no integer
  std::string_view note = {};  // how the tool uses the value, where the reader and range do not say
  std::string_view noteBox = {};  // a box the note speaks of: its text, shown where the note says {box}
  Range range = {};
  Clock clock = Clock::None;
};

// A combo read by the index of its selection, in the range of its `items` (else `box`).
template <typename Item, size_t N>
constexpr Field ComboField(std::string_view control, const std::array<Item, N>& items, std::string_view box,
                           std::string_view note, std::string_view noteBox = {}) {
  return {.control = control, .reader = Reader::Index, .note = note, .noteBox = noteBox, .range = ItemRange(items, box)};
}

struct OutputFile {
  std::string_view name;       // the file name, or its pattern where the name depends on the input
  std::string_view about = {};
};

// A box a tool shows besides those of its fields (their ranges' and notes') and a conversion error,
// and when it shows it. `box`: the box's Japanese text, the constant the tool shows (in the current
// language). `when`: the help's prose, in which each {box} stands for a box's text: the entry's own,
// then those of the entries after it whose `when` is empty, which the same prose speaks of; a box
// without a {box} is named by the prose in words of its own. An empty `box`: prose only.
struct ShownBox {
  std::string_view box;
  std::string_view when = {};
};

struct Tool {
  std::string_view name;     // the command line's name
  std::string_view button;   // the button whose click runs the procedure
  std::string_view summary;
  Handler run;               // the procedure
  std::span<const Field> fields = {};  // every field the procedure reads, in the order it reads them
  bool longRun = false;      // the window runs it off its thread, with progress and Stop
  bool takesFiles = false;   // FILE arguments on the command line are dropped on the window instead
  std::string_view output = {};                   // what its memo lines are
  std::span<const std::string_view> writes = {};  // the fields it may write
  std::span<const OutputFile> files = {};         // the files it creates in the current folder
  std::span<const ShownBox> boxes = {};  // the boxes it shows besides its fields' and a conversion error
};

// Every tool, in the order the command line lists them.
std::span<const Tool* const> AllTools();
const Tool* FindTool(std::string_view name);
const Tool* ToolOfButton(std::string_view button);

// Thrown after a tool showed the box of a value outside its range: the tool ends there, and the
// event ends as after any box.
struct ToolEnded {};

// Reading a declared field. Each applies the field's reader, then its range (box and ToolEnded
// when the value lies outside).
int32_t ReadField(Form& f, const Field& field);         // Int, IntDef
int64_t ReadField64(Form& f, const Field& field);       // Int64: the whole value
uint32_t ReadLow32(Form& f, const Field& field);        // Int64 or Decimal: the low 32 bits
uint32_t ReadHexField(Form& f, const Field& field);     // Hex
// A Hex field's value from its text, read before (a tool that reads it only in some cases).
// A blank text gives `blankBox` where one is given.
uint32_t HexOfText(Form& f, const Field& field, std::string_view text, std::string_view blankBox = {});
std::string ReadTextField(Form& f, const Field& field);  // Text
int32_t ReadIndex(Form& f, const Field& field);         // Index
bool ReadChecked(Form& f, const Field& field);          // Checked
// The number fields of the tabs after the established ones ("list", "pid" and "gomi" keep their
// readers as they were): full-width digits, signs and letters read as their ASCII forms, and a
// blank field shows its range's box, or a box naming it, and ends the tool.
bool ReadsFullWidth(const Field& field);
// The boxes of a blank number field without a range (%s its name, FieldName) and of a blank seed
// field without one.
inline constexpr std::string_view kBlankNumberBox = "%sに数を入力してください";
inline constexpr std::string_view kBlankSeedBox = "seedは0からFFFFFFFFまでの16進数を入力してください";
// The boxes a field's reader itself may show (beside its range's and the conversion error): the
// blank boxes and kUnknownItemBox outside the established tabs.
std::vector<std::string_view> ReaderBoxes(const Field& field);
// A box's format with `name` in place of its %s (further %s: the further names, in order).
std::string WithName(std::string_view format, std::string_view name, std::span<const std::string> more = {});
// The box of a combo whose text names none of its items: %s the text, the field's name, and its
// items in the current language.
inline constexpr std::string_view kUnknownItemBox = "'%s' は%sの項目にありません（%s）";
// Shows kUnknownItemBox for `text`, a word that names none of the combo field's items, and ends
// the tool.
[[noreturn]] void EndWithUnknownItem(Form& f, const Field& field, std::string_view text);
// A field's text with full-width forms folded where ReadsFullWidth, else as it stands.
std::string FoldedText(const Field& field, std::string_view text);
// The text of a number field as its reader takes it (FoldedText); where ReadsFullWidth, a blank
// one ends the tool with `blankBox`, else the range's box, else the box naming the field.
std::string NumberText(Form& f, const Field& field, std::string_view text, std::string_view blankBox = {});
// A Text field's integer (read after other fields): NumberText, then the integer rule; the
// conversion error quotes the text as typed.
int32_t IntOfText(Form& f, const Field& field, std::string_view text, std::string_view blankBox = {});
// Whether a field that may be left empty holds only blanks (read as its text; nothing is converted).
bool IsBlank(Form& f, const Field& field);
// Writes the current local date and time into the fields that are filled from the clock.
void FillFromClock(Form& f, std::span<const Field> fields);
// Shows the field's box and ends the tool when `value` lies outside the field's range (for
// checks that come after more fields were read).
void CheckRange(Form& f, const Field& field, int64_t value);
// Shows the box (its Japanese text, shown in the current language) and ends the tool.
[[noreturn]] void EndWithBox(Form& f, std::string_view box);
// For a combo with no item chosen: the box kUnknownItemBox where its text names no item, else
// `box`; the tool ends. ReadIndex does so itself for a field with a range.
[[noreturn]] void EndWithItemBox(Form& f, const Field& field, std::string_view box);

// The items of `first`, then those of `then`, as one constant list.
template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> Joined(const std::array<T, N>& first, const std::array<T, M>& then) {
  std::array<T, N + M> all{};
  for (size_t i = 0; i < N; ++i) all[i] = first[i];
  for (size_t i = 0; i < M; ++i) all[N + i] = then[i];
  return all;
}

// The fields `first`, then those of `then`, as one constant list.
template <size_t N, size_t M>
constexpr std::array<Field, N + M> Fields(const std::array<Field, N>& first, const std::array<Field, M>& then) {
  return Joined(first, then);
}

}  // namespace app
