#include "app/handlers/encounter.h"

#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "timing/encounter.h"

namespace app {

namespace {

// Reads the settings and runs the plan; a terrain text that is neither entry ends it with
// "エラー" before the party size is read.
void PlanEncounterChecks(Form& f, uint32_t seed, uint32_t target) {
  engine::EncounterSettings s;
  s.mystery = static_cast<uint32_t>(ReadInt(f.Text("ListEncountValue1")));
  s.rate = static_cast<uint32_t>(ReadInt(f.Text("ListEncountValue2")));
  const std::optional<engine::Terrain> terrain = engine::TerrainFromText(f.Text("ListEncountType"));
  if (!terrain) {
    f.MemoAppend("ListMemo", engine::kUnknownTerrain);
    return;
  }
  s.terrain = *terrain;
  s.party = static_cast<uint32_t>(ReadInt(f.Text("ListEncounttemoti")));
  MemoSink sink(f, "ListMemo");
  FormProgress progress(f);
  if (engine::PlanEncounterChecks(seed, target, s, sink, &progress).stopped) f.MemoAppend("ListMemo", kStopped);
}

}  // namespace

void Button14Click(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("ListMemo");
  const uint32_t target = static_cast<uint32_t>(ReadInt64(f.Text("ListEncountTarget")));
  const uint32_t seed = static_cast<uint32_t>(ReadInt64(f.Text("ListEncountSeed")));
  PlanEncounterChecks(f, seed, target);
}

}  // namespace app
