/*
 * Finds tools in one constant table and reads their declared fields from the form. A reader first
 * checks that the field was declared for it, then converts the control's state, and several then
 * pass the value to CheckRange. A bad text leaves as ConvertError and a value out of range as
 * ToolEnded after its box, so a procedure using these readers needs no error checks of its own.
 */
#include "app/tool.h"

#include <stdexcept>

#include "app/handlers/common.h"
#include "app/readers.h"
#include "app/tools/tools.h"
#include "core/lang.h"

namespace app {

namespace {

#define RNGCALC_TOOL_ADDRESS(record) &record,
// RNGCALC_TOOLS applies the macro to each record, so a tool added to that list is found by the
// lookups below without a change here.
const Tool* const kTools[] = {RNGCALC_TOOLS(RNGCALC_TOOL_ADDRESS)};
#undef RNGCALC_TOOL_ADDRESS

// A mismatch is a mistake in the tool's declaration, not in what the user typed, hence logic_error
// and not ConvertError.
void Expect(const Field& field, bool ok) {
  if (!ok) throw std::logic_error("the field " + std::string(field.control) + " is declared with another reader");
}

}  // namespace

std::span<const Tool* const> AllTools() { return kTools; }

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

bool IsBlank(Form& f, const Field& field) {
  return f.Text(field.control).find_first_not_of(' ') == std::string::npos;
}

void FillFromClock(Form& f, std::span<const Field> fields) {
  const std::array<std::string, 6> now = NowFieldTexts();
  // Clock::None is 0, so the parts start at 1 and index the texts less one: Year takes now[0],
  // Second now[5].
  for (const Field& field : fields)
    if (field.clock != Clock::None) f.SetText(field.control, now[static_cast<size_t>(field.clock) - 1]);
}

void EndWithBox(Form& f, std::string_view box) {
  // The box must come before the throw, since ToolEnded carries no text to show later.
  f.Information(rng::Tr(box));
  throw ToolEnded{};
}

void CheckRange(Form& f, const Field& field, int64_t value) {
  // Both ends belong to the range; a field without a box takes any value.
  if (!field.range.box.empty() && (value < field.range.min || value > field.range.max)) EndWithBox(f, field.range.box);
}

int32_t ReadField(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int || field.reader == Reader::IntDef);
  const std::string text = f.Text(field.control);
  // The default goes through the range check below like a typed value.
  const int32_t value = field.reader == Reader::Int ? ReadInt(text) : ReadIntDef(text, field.def);
  CheckRange(f, field, value);
  return value;
}

int64_t ReadField64(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int64);
  const int64_t value = ReadInt64(f.Text(field.control));
  CheckRange(f, field, value);
  return value;
}

// Higher bits are dropped without an error: 0x100000005 gives 5, and -1 gives 0xFFFFFFFF.
uint32_t ReadLow32(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Int64 || field.reader == Reader::Decimal);
  if (field.reader == Reader::Decimal) return DecimalLow32(ReadDecimal(f.Text(field.control)));
  return static_cast<uint32_t>(ReadInt64(f.Text(field.control)));
}

std::string ReadTextField(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Text);
  return f.Text(field.control);
}

int32_t ReadIndex(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Index);
  const int32_t value = f.ItemIndex(field.control);
  CheckRange(f, field, value);
  return value;
}

bool ReadChecked(Form& f, const Field& field) {
  Expect(field, field.reader == Reader::Checked);
  return f.Checked(field.control);
}

}  // namespace app
