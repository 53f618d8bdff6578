#include "app/handlers/list_tab.h"

#include "core/rng.h"
#include "app/handlers/common.h"
#include "planning/seed_from_ivs.h"

namespace app {

void Button19Click(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = ReadIvFields(f, {"ListHP", "ListAtk", "ListDef", "ListAgi", "ListSAtk", "ListSDef"});
  const uint32_t word = rng::PackIvs(ivs);
  const int32_t nature = f.ItemIndex("ListIVNature");
  f.MemoAppend("ListMemo", planning::SeedSearchHeader(word, nature));

  f.SetText("ListSeed", planning::kSeedNotFound);
  const std::vector<planning::SeedCandidate> found = planning::FindSeedFromIvs(word, nature);
  int number = 0;
  for (const planning::SeedCandidate& c : found) {
    ++number;
    f.SetText("ListSeed", planning::Hex32(c.seed));
    f.SetText("ListShinyPID", planning::Hex32(c.pid));
    f.MemoAppend("ListMemo", planning::SeedCandidateLine(number, c));
  }
  f.MemoAppend("ListMemo", planning::kSeedSearchEnd);
  if (number >= 2) f.SetText("ListSeed", planning::kSeedSeveral);
}

}  // namespace app
