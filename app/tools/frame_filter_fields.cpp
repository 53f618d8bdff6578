#include "app/tools/frame_filter_fields.h"

#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/readers.h"
#include "core/format.h"
#include "core/lang.h"
#include "core/separators.h"

namespace app {

namespace {

// The slot numbers of the text as bits; a number that is no integer raises the conversion error.
// Without slots the text is read and not used.
uint32_t ReadSlots(Form& f, const Field& field, int32_t slotCount) {
  const std::string text = FoldedText(field, ReadTextField(f, field));
  uint32_t bits = 0;
  if (slotCount <= 0) return bits;
  for (const std::string_view word : rng::SeparatedWords(text)) {
    const int32_t slot = ReadInt(word);
    if (slot < 0 || slot >= slotCount) EndWithBox(f, rng::Format(rng::Tr(kFilterSlotsBoxFormat), slotCount - 1));
    bits |= 1u << slot;
  }
  return bits;
}

// The nature set of the nature combo: its item (指定無し: any nature), or where its text names
// no item and holds several words (typed on the command line or into the editable combo), the
// natures those words name, each as a combo item is named (either language, folded). 指定無し among
// them adds none; a word that names no item shows the box quoting it. One word is read as the
// combo reads it.
uint32_t ReadNatures(Form& f, const Field& field) {
  if (f.ItemIndex(field.control) < 0) {
    const std::string text = f.Text(field.control);
    const std::vector<std::string_view> words = rng::SeparatedWords(text);
    if (const ControlSpec* row = FindControl(field.control); row && words.size() > 1) {
      uint32_t set = 0;
      for (const std::string_view word : words) {
        const int item = ItemOfText(*row, word);
        if (item < 0) EndWithUnknownItem(f, field, word);
        set |= engine::FrameFilter::NatureSet(item - 1);
      }
      return set;
    }
  }
  return engine::FrameFilter::NatureSet(ReadIndex(f, field) - 1);
}

}  // namespace

engine::FrameFilter ReadFrameFilter(Form& f, const FrameFilterFields& fields, int32_t slotCount, bool genderApplies) {
  engine::FrameFilter filter;
  if (!fields.nature.control.empty()) filter.natures = ReadNatures(f, fields.nature);
  if (!fields.ability.control.empty()) filter.ability = ReadIndex(f, fields.ability) - 1;
  if (!fields.gender.control.empty()) {
    const int32_t gender = f.ItemIndex(fields.gender.control);
    if (genderApplies) {
      CheckRange(f, fields.gender, gender);
      filter.gender = static_cast<engine::FrameGender>(gender);
    }
  }
  for (size_t k = 0; k < 6; ++k) {
    if (fields.ivMin[k].control.empty()) continue;
    filter.ivMin[k] = static_cast<uint32_t>(ReadField(f, fields.ivMin[k]));
    filter.ivMax[k] = static_cast<uint32_t>(ReadField(f, fields.ivMax[k]));
    if (filter.ivMin[k] > filter.ivMax[k]) EndWithBox(f, kFilterIvBox);
  }
  if (!fields.hiddenType.control.empty()) filter.hiddenType = ReadIndex(f, fields.hiddenType) - 1;
  if (!fields.hiddenPower.control.empty()) filter.hiddenPowerMin = ReadField(f, fields.hiddenPower);
  if (!fields.slots.control.empty()) filter.slots = ReadSlots(f, fields.slots, slotCount);
  if (!fields.shinyOnly.control.empty()) filter.shinyOnly = ReadChecked(f, fields.shinyOnly);
  return filter;
}

}  // namespace app
