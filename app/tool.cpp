/*
 * Holds the table of tool records and turns what stands in a form's controls into checked values
 * for the tools' procedures. A number's text usually passes through NumberText, which folds it and
 * handles a blank, then a conversion, then CheckRange. A value that fails leaves by exception:
 * ToolEnded once a box has been shown, ConvertError when the text does not convert, so a procedure
 * can use what a reader returns without testing it for failure. The tabs that ReadsFullWidth
 * excludes skip the folding and the blank boxes.
 */
#include "app/tool.h"

#include <stdexcept>

#include "app/control_table.h"
#include "app/handlers/common.h"
#include "app/readers.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "core/separators.h"

namespace app {

namespace {

// RNGCALC_TOOLS applies this to the records it lists; each use leaves a trailing comma, which an
// initializer list accepts.
#define RNGCALC_TOOL_ADDRESS(record) &record,
const Tool* const kTools[] = {RNGCALC_TOOLS(RNGCALC_TOOL_ADDRESS)};
#undef RNGCALC_TOOL_ADDRESS

// An integer read from a text with its full-width forms folded; the conversion error quotes the
// text as it was typed.
template <typename Read>
auto AsTyped(std::string_view typed, Read read) -> decltype(read()) {
  // Only ConvertError is replaced. The folded text is what gets converted, so the original error
  // would quote characters the user did not type.
  try {
    return read();
  } catch (const ConvertError&) {
    throw ConvertError(IntErrorMessage(typed));
  }
}

// A combo without a selected item whose text is not blank: its text named no item (typed on the
// command line, or into the window's editable combo). The box quotes it and lists the items.
void EndIfUnknownItem(Form& f, const Field& field) {
  const std::string text = f.Text(field.control);
  // Returning here means the text gave nothing to quote, so a caller must still have a box or a
  // result of its own for the missing selection.
  if (!FindControl(field.control) || OnEstablishedTab(field.control) || FoldedItemText(text).empty()) return;
  EndWithUnknownItem(f, field, text);
}

// A mismatch is a mistake in a tool's declaration, not in the input, so it is neither ConvertError
// nor ToolEnded.
void Expect(const Field& field, bool ok) {
  if (!ok) throw std::logic_error("the field " + std::string(field.control) + " is declared with another reader");
}

}  // namespace

std::span<const Tool* const> AllTools() { return kTools; }

std::string WithName(std::string_view format, std::string_view name, std::span<const std::string> more) {
  std::string out;
  size_t next = 0;
  for (size_t k = 0;; ++k) {
    const size_t at = format.find("%s", next);
    // The search runs over the format only, so a "%s" inside an inserted name is left alone. With
    // two further names, k = 0 takes `name`, k = 1 and 2 take more[0] and more[1], and k = 3
    // stops; a %s beyond the names stays in the text.
    if (at == std::string_view::npos || k > more.size()) break;
    out.append(format.substr(next, at - next)).append(k == 0 ? name : std::string_view(more[k - 1]));
    next = at + 2;
  }
  out.append(format.substr(next));
  return out;
}

const Tool* FindTool(std::string_view name) {
  for (const Tool* t : kTools)
    if (t->name == name) return t;
  return nullptr;
}

const Tool* ToolOfButton(std::string_view button) {
  for (const Tool* t : kTools)
    if (t->button == button) return t;
  return nullptr;
}

bool ReadsFullWidth(const Field& field) { return !OnEstablishedTab(field.control); }

std::vector<std::string_view> ReaderBoxes(const Field& field) {
  if (!ReadsFullWidth(field)) return {};
  switch (field.reader) {
    case Reader::Hex: return {kBlankSeedBox};
    case Reader::Int:
    case Reader::Int64: return {kBlankNumberBox};
    case Reader::Index: return {kUnknownItemBox};
    // IntDef has no blank box because NumberText lets its blank text through to the default.
    default: return {};
  }
}

std::string FoldedText(const Field& field, std::string_view text) {
  return ReadsFullWidth(field) ? rng::FoldFullWidth(text) : std::string(text);
}

std::string NumberText(Form& f, const Field& field, std::string_view text, std::string_view blankBox) {
  if (!ReadsFullWidth(field)) return std::string(text);
  // Full-width forms as ASCII, the ideographic space (U+3000) as a blank.
  const std::string wide = rng::FoldFullWidth(text);
  std::string folded;
  for (size_t i = 0; i < wide.size(); ++i) {
    // U+3000 is three bytes in UTF-8, so one blank replaces them and i skips the other two. Other
    // multi-byte characters are copied byte by byte.
    const bool ideographicSpace = wide.compare(i, 3, "\xE3\x80\x80") == 0;
    folded += ideographicSpace ? ' ' : wide[i];
    if (ideographicSpace) i += 2;
  }
  // An empty text counts as blank too. The boxes below are tried from the most specific to the
  // most general, and EndWithBox does not return.
  if (folded.find_first_not_of(' ') == std::string::npos && field.reader != Reader::IntDef) {
    if (!blankBox.empty()) EndWithBox(f, blankBox);
    if (!field.range.box.empty()) EndWithBox(f, field.range.box);
    if (field.reader == Reader::Hex) EndWithBox(f, kBlankSeedBox);
    // The name goes in after translation, so this cannot use EndWithBox, which translates the text
    // it is given.
    f.Information(WithName(rng::Tr(kBlankNumberBox), FieldName(field.control)));
    throw ToolEnded{};
  }
  return folded;
}

bool IsBlank(Form& f, const Field& field) {
  return f.Text(field.control).find_first_not_of(' ') == std::string::npos;
}

void FillFromClock(Form& f, std::span<const Field> fields) {
  // The clock is read once for all the fields, so they cannot straddle a change of minute or day.
  const std::array<std::string, 6> now = NowFieldTexts();
  for (const Field& field : fields) {
    // Date must be tested first: its enum value 7 would index now[6], past the end. Year (1) maps
    // to now[0] and Second (6) to now[5].
    if (field.clock == Clock::Date)
      f.SetText(field.control, now[0] + "/" + now[1] + "/" + now[2]);
    else if (field.clock != Clock::None)
      f.SetText(field.control, now[static_cast<size_t>(field.clock) - 1]);
  }
}

void EndWithItemBox(Form& f, const Field& field, std::string_view box) {
  EndIfUnknownItem(f, field);
  EndWithBox(f, box);
}

void EndWithBox(Form& f, std::string_view box) {
  f.Information(rng::Tr(box));
  throw ToolEnded{};
}

void CheckRange(Form& f, const Field& field, int64_t value) {
  // Both bounds are allowed values. The empty-box test comes first because a field without a range
  // has min and max 0 and would otherwise accept nothing but 0.
  if (!field.range.box.empty() && (value < field.range.min || value > field.range.max)) EndWithBox(f, field.range.box);
}

int32_t ReadField(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int || field.reader == Reader::IntDef);
  const std::string typed = f.Text(field.control), text = NumberText(f, field, typed);
  const int32_t value = field.reader == Reader::Int ? AsTyped(typed, [&] { return ReadInt(text); })
                                                     : ReadIntDef(text, field.def);
  // The default of an IntDef field goes through the range as well.
  CheckRange(f, field, value);
  return value;
}

int32_t IntOfText(Form& f, const Field& field, std::string_view typed, std::string_view blankBox) {
  const std::string text = NumberText(f, field, typed, blankBox);
  return AsTyped(typed, [&] { return ReadInt(text); });
}

int64_t ReadField64(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int64);
  const std::string typed = f.Text(field.control), text = NumberText(f, field, typed);
  const int64_t value = AsTyped(typed, [&] { return ReadInt64(text); });
  CheckRange(f, field, value);
  return value;
}

uint32_t ReadLow32(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int64 || field.reader == Reader::Decimal);
  if (field.reader == Reader::Decimal) return DecimalLow32(ReadDecimal(f.Text(field.control)));
  const std::string typed = f.Text(field.control), text = NumberText(f, field, typed);
  // The cast keeps the value modulo 2^32: -1 gives FFFFFFFF and 4294967297 gives 1.
  return static_cast<uint32_t>(AsTyped(typed, [&] { return ReadInt64(text); }));
}

uint32_t ReadHexField(Form& f, const Field& field) { return HexOfText(f, field, f.Text(field.control)); }

uint32_t HexOfText(Form& f, const Field& field, std::string_view text, std::string_view blankBox) {
  Expect(field, field.reader == Reader::Hex);
  const std::string folded = NumberText(f, field, text, blankBox);
  uint32_t value;
  try {
    value = ReadHex(folded);
  } catch (const ConvertError&) {
    throw ConvertError(HexErrorMessage(text));
  }
  // The unsigned value widens to int64_t, so a seed above 7FFFFFFF is compared as a positive
  // number.
  CheckRange(f, field, value);
  return value;
}

std::string ReadTextField(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Text);
  return f.Text(field.control);
}

int32_t ReadIndex(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Index);
  const int32_t value = f.ItemIndex(field.control);
  // This comes before CheckRange so that a mistyped item is quoted instead of getting the general
  // range box. Without a range, the negative index goes back to the caller, which has to handle
  // it, for instance with EndWithItemBox.
  if (value < 0 && !field.range.box.empty()) EndIfUnknownItem(f, field);
  CheckRange(f, field, value);
  return value;
}

bool ReadChecked(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Checked);
  return f.Checked(field.control);
}

void EndWithUnknownItem(Form& f, const Field& field, std::string_view text) {
  const ControlSpec* row = FindControl(field.control);
  std::string items;
  for (size_t i = 0; row && i < row->items.size(); ++i) items.append(i ? " / " : "").append(ItemText(*row, i));
  // The order follows the second and third %s of kUnknownItemBox; `text` fills the first.
  const std::string more[] = {FieldName(field.control), items};
  f.Information(WithName(rng::Tr(kUnknownItemBox), text, more));
  throw ToolEnded{};
}

}  // namespace app
