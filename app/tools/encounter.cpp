// Encounter-check planning ("list" tab): how many encounter checks move the RNG to a target position.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "timing/encounter.h"

namespace app {

namespace {

constexpr Field kTarget{.control = "ListEncountTarget", .reader = Reader::Int64};
constexpr Field kSeed{.control = "ListEncountSeed", .reader = Reader::Int64};
constexpr Field kMystery{.control = kEncounterMystery, .reader = Reader::Int};
constexpr Field kRate{.control = kEncounterRate, .reader = Reader::Int};
constexpr Field kTerrain{.control = "ListEncountType", .reader = Reader::Text,
                         .note = "one of the items; another text ends the run with the line \"エラー\""};
constexpr Field kParty{.control = "ListEncounttemoti", .reader = Reader::Int};
constexpr Field kFields[] = {kTarget, kSeed, kMystery, kRate, kTerrain, kParty};

// Reads the settings and runs the plan; a terrain text that is neither entry ends it with
// "エラー" before the party size is read.
void PlanEncounterChecks(Form& f, uint32_t seed, uint32_t target) {
  engine::EncounterSettings s;
  s.mystery = static_cast<uint32_t>(ReadField(f, kMystery));
  s.rate = static_cast<uint32_t>(ReadField(f, kRate));
  const std::optional<engine::Terrain> terrain = engine::TerrainFromText(ReadTextField(f, kTerrain));
  if (!terrain) {
    f.MemoAppend("ListMemo", rng::Tr(engine::kUnknownTerrain));
    return;
  }
  s.terrain = *terrain;
  s.party = static_cast<uint32_t>(ReadField(f, kParty));
  MemoSink sink(f, "ListMemo");
  FormProgress progress(f);
  if (engine::PlanEncounterChecks(seed, target, s, sink, &progress).stopped) f.MemoAppend("ListMemo", rng::Tr(kStopped));
}

void PlanChecks(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("ListMemo");
  const uint32_t target = ReadLow32(f, kTarget);
  const uint32_t seed = ReadLow32(f, kSeed);
  PlanEncounterChecks(f, seed, target);
}

}  // namespace

const Tool kEncounterTool{
    .name = "encounter",
    .button = kEncounterButton,
    .summary = "how many encounter checks move the RNG to a target position",
    .run = PlanChecks,
    .fields = kFields,
    .longRun = true,
    .output = "ListMemo, emptied first: the plan of encounter checks from ListEncountSeed to the target position",
};

}  // namespace app
