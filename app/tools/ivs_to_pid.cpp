// IVs to PID on the "pid" tab ("Vorlisk"; also run again when a setting of the group changes):
// every PID that the patterns give with the six IVs.
#include <array>
#include <string_view>

#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/handlers/handlers.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "core/rng.h"
#include "creatures/ivs_to_pid.h"

namespace app {

namespace {

constexpr Field kNatureField{.control = "NatureList", .reader = Reader::Text};
constexpr Field kAbilityField{.control = "AblityList", .reader = Reader::Text};
constexpr Field kGenderField{.control = "GenderValue", .reader = Reader::IntDef,
                             .note = "low 8 bits; a PID whose gender value is at least this passes"};
// The boxes by pattern number; the record lists patterns 1 to 8.
constexpr std::array<Field, 9> kPatternChecks = PatternCheckFields(kIvsToPidPatternChecks);
constexpr auto kFields = Fields(Fields(std::array{kNatureField, kAbilityField, kGenderField},
                                       PatternFields(kPatternChecks, std::array<size_t, 8>{1, 2, 3, 4, 5, 6, 7, 8})),
                                kPidTabIvFields);

void RecalcIvsToPid(Context& ctx) {
  if (!ctx.state.RecalcEnabled) return;
  Form& f = ctx.form;
  engine::strFilter& filter = ctx.state.PidLineFilter;
  filter.natureText = ReadTextField(f, kNatureField);
  filter.abilityText = ReadTextField(f, kAbilityField);
  filter.genderThreshold = static_cast<uint8_t>(ReadField(f, kGenderField) & 0xFF);
  for (size_t id = 1; id <= 8; ++id) filter.patternOn[id] = ReadChecked(f, kPatternChecks[id]);
  f.MemoClear("CheckMemo");

  const rng::Ivs ivs = ReadIvs(f, kPidTabIvFields);
  const uint32_t word = rng::PackIvs(ivs);
  f.MemoAppend("CheckMemo", engine::IvsToPidHeader(word, ivs.hp, ivs.atk, ivs.def, ivs.spa, ivs.spd, ivs.spe));
  MemoSink sink(f, "CheckMemo");
  engine::ReverseIvsToPid(word & 0x7FFFu, word >> 15, filter, sink);
}

}  // namespace

const Tool kIvsToPidTool{
    .name = "ivs-to-pid",
    .button = kIvsToPidButton,
    .summary = "every PID that the patterns give with the six IVs",
    .run = RecalcIvsToPid,
    .fields = kFields,
    .output = "CheckMemo, emptied first: a header with the IV word and the IVs, then one line per PID that passes "
              "the nature, ability, gender value and pattern settings (PID, nature, ability, gender value, pattern, "
              "origin seed or the Restricted text)",
};

void TickIvsToPidPatterns(Context& ctx) {
  ctx.state.RecalcEnabled = false;
  // Each state change fires that box's click, which returns at once while recalculation is off.
  // Should a box's handler fail, recalculation must not stay off for the rest of the run.
  struct Restore {
    AppState& s;
    ~Restore() { s.RecalcEnabled = true; }
  } restore{ctx.state};
  for (size_t id = 1; id <= 8; ++id) ctx.form.SetChecked(kPatternChecks[id].control, true);
  ctx.state.RecalcEnabled = true;
  RecalcIvsToPid(ctx);
}

}  // namespace app
