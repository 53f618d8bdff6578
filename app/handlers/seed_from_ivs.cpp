/*
 * Searches for the seeds that fit the list tab's IVs and nature, logs each candidate in ListMemo
 * and leaves the outcome in ListSeed, where STEP-2 reads its seed.
 */
#include "app/handlers/list_tab.h"

#include "core/rng.h"
#include "app/handlers/common.h"
#include "searches/seed_from_ivs.h"

namespace app {

void Button19Click(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = ReadIvFields(f, {"ListHP", "ListAtk", "ListDef", "ListAgi", "ListSAtk", "ListSDef"});
  const uint32_t word = rng::PackIvs(ivs);
  const int32_t nature = f.ItemIndex("ListIVNature");
  f.MemoAppend("ListMemo", engine::SeedSearchHeader(word, nature));

  // Set before the search, so it simply stays when there is no candidate.
  f.SetText("ListSeed", engine::kSeedNotFound);
  const std::vector<engine::SeedCandidate> found = engine::FindSeedFromIvs(word, nature);
  int number = 0;
  for (const engine::SeedCandidate& c : found) {
    ++number;
    f.SetText("ListSeed", engine::Hex32(c.seed));
    f.SetText("ListShinyPID", engine::Hex32(c.pid));
    f.MemoAppend("ListMemo", engine::SeedCandidateLine(number, c));
  }
  f.MemoAppend("ListMemo", engine::kSeedSearchEnd);
  // With several candidates no single seed is offered, but ListShinyPID keeps the PID of the last
  // one.
  if (number >= 2) f.SetText("ListSeed", engine::kSeedSeveral);
}

}  // namespace app
