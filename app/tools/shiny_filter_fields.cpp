/*
 * Fills a filter record from whichever group of controls it is handed, in the fields' reading
 * order.
 */
#include "app/tools/shiny_filter_fields.h"

namespace app {

void ReadShinyFilterFields(Form& f, const ShinyFilterFields& fields, rng::strShinyFilter& filter) {
  // The mask wraps a number instead of clamping it: 256 becomes 0 and -1 becomes 255.
  const auto eightBits = [&](const Field& field) { return static_cast<uint8_t>(ReadField(f, field) & 0xFF); };
  filter.natureText = ReadTextField(f, fields.nature);
  filter.abilityText = ReadTextField(f, fields.ability);
  filter.gender = eightBits(fields.gender);
  for (size_t i = 0; i < 6; ++i) filter.ivMin[i] = eightBits(fields.ivMin[i]);
  filter.hiddenPowerType = ReadTextField(f, fields.hiddenType);
  filter.hiddenPowerMin = ReadField(f, fields.hiddenPower);
}

}  // namespace app
