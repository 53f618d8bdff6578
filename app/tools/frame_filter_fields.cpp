#include "app/tools/frame_filter_fields.h"

#include <string>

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

}  // namespace

engine::FrameFilter ReadFrameFilter(Form& f, const FrameFilterFields& fields, int32_t slotCount, bool genderApplies) {
  engine::FrameFilter filter;
  if (!fields.nature.control.empty()) filter.nature = ReadIndex(f, fields.nature) - 1;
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
