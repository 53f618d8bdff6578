// "計算" (STEP-1) on the "list" tab: the seeds the game can be at after a creature with these IVs and nature.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "core/rng.h"
#include "searches/seed_from_ivs.h"

namespace app {

namespace {

// Searches back from six IVs and a nature to the possible seeds, listing each in the memo and
// leaving the outcome in ListSeed. FindSeeds packs the IVs into one word for the engine, then lets
// ListSeed end up as a seed only when exactly one was found.
constexpr auto kIvFields = IvFields({"ListHP", "ListAtk", "ListDef", "ListAgi", "ListSAtk", "ListSDef"});
constexpr Field kNature{.control = "ListIVNature", .reader = Reader::Index};
constexpr auto kFields = Fields(kIvFields, std::array{kNature});
constexpr std::string_view kWrites[] = {"ListSeed", "ListShinyPID"};

void FindSeeds(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = ReadIvs(f, kIvFields);
  const uint32_t word = rng::PackIvs(ivs);
  const int32_t nature = ReadIndex(f, kNature);
  f.MemoAppend("ListMemo", engine::SeedSearchHeader(word, nature));

  // Set before the loop so that it stands when nothing is found; the first candidate overwrites
  // it.
  f.SetText("ListSeed", rng::Tr(engine::kSeedNotFound));
  const std::vector<engine::SeedCandidate> found = engine::FindSeedFromIvs(word, nature);
  int number = 0;
  for (const engine::SeedCandidate& c : found) {
    ++number;
    f.SetText("ListSeed", engine::Hex32(c.seed));
    // Each candidate overwrites the one before, so after three hits this field holds the third
    // PID. With no hit it keeps its old content.
    f.SetText("ListShinyPID", engine::Hex32(c.pid));
    f.MemoAppend("ListMemo", engine::SeedCandidateLine(number, c));
  }
  f.MemoAppend("ListMemo", engine::kSeedSearchEnd);
  // Several seeds leave no single answer, so the text replaces the last one written; the memo
  // still lists them all.
  if (number >= 2) f.SetText("ListSeed", rng::Tr(engine::kSeedSeveral));
}

}  // namespace

const Tool kSeedFromIvsTool{
    .name = "seed-from-ivs",
    .button = kSeedFromIvsButton,
    .summary = "the seeds the game can be at after a creature with these IVs and nature",
    .run = FindSeeds,
    .fields = kFields,
    .output = "ListMemo (kept, lines added): a header, one line per seed found, and an end line",
    .writes = kWrites,
};

}  // namespace app
