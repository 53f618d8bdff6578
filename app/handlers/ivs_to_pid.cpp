/*
 * Rebuilds the PID list in CheckMemo from the IV fields of the "pid" tab whenever one of its
 * inputs changes. The small handlers all lead to RecalcIvsToPid, which copies the controls into
 * the shared PidLineFilter and streams the results into the memo. RecalcEnabled in the app state
 * is the gate that lets Button3Click tick eight boxes and still calculate once.
 */
#include <array>
#include <string_view>

#include "app/handlers/handlers.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "creatures/ivs_to_pid.h"
#include "core/rng.h"

namespace app {

namespace {
// Slot 0 is never looked up; it lets pattern ids 1 to 8 serve directly as indexes here and in
// patternOn.
constexpr std::array<std::string_view, 9> kPatternBoxes = {"",       "Check1", "Check2", "Check3", "Check4",
                                                           "Check5", "Check6", "Check7", "Check8"};
}

void RecalcIvsToPid(Context& ctx) {
  // Returns before the memo is cleared, so a suppressed call leaves the shown list untouched.
  if (!ctx.state.RecalcEnabled) return;
  Form& f = ctx.form;
  engine::strFilter& filter = ctx.state.PidLineFilter;
  filter.natureText = f.Text("NatureList");
  filter.abilityText = f.Text("AblityList");
  filter.genderThreshold = static_cast<uint8_t>(ReadIntDef(f.Text("GenderValue"), 0) & 0xFF);
  for (size_t id = 1; id <= 8; ++id) filter.patternOn[id] = f.Checked(kPatternBoxes[id]);
  f.MemoClear("CheckMemo");

  const rng::Ivs ivs = ReadPidTabIvs(f);
  const uint32_t word = rng::PackIvs(ivs);
  f.MemoAppend("CheckMemo", engine::IvsToPidHeader(word, ivs.hp, ivs.atk, ivs.def, ivs.spa, ivs.spd, ivs.spe));
  MemoSink sink(f, "CheckMemo");
  // The search takes the word in two parts, the low 15 bits and the rest: 0x12345678 is passed as
  // 0x5678 and 0x2468.
  engine::ReverseIvsToPid(word & 0x7FFFu, word >> 15, filter, sink);
}

void VorliskClick(Context& ctx) { RecalcIvsToPid(ctx); }
void NatureListChange(Context& ctx) { RecalcIvsToPid(ctx); }
void AblityListChange(Context& ctx) { RecalcIvsToPid(ctx); }
void GenderValueChange(Context& ctx) { RecalcIvsToPid(ctx); }
void CheckBoxClick(Context& ctx) { RecalcIvsToPid(ctx); }

void Button3Click(Context& ctx) {
  ctx.state.RecalcEnabled = false;
  // Each state change fires that box's click, which returns at once while recalculation is off.
  // Should a box's handler fail, recalculation must not stay off for the rest of the run.
  struct Restore {
    AppState& s;
    ~Restore() { s.RecalcEnabled = true; }
  } restore{ctx.state};
  for (size_t id = 1; id <= 8; ++id) ctx.form.SetChecked(kPatternBoxes[id], true);
  // Restore's destructor runs only after the call below, so without this line that call would
  // return at once and list nothing.
  ctx.state.RecalcEnabled = true;
  RecalcIvsToPid(ctx);
}

}  // namespace app
