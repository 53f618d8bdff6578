/*
 * Clears the check memo, packs the IVs of the "pid" tab into one word and lists there what the
 * engine's chain shiny scan reports for them and the typed TID and SID.
 */
#include "app/handlers/pid_tools.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "creatures/chain_shiny.h"
#include "core/rng.h"

namespace app {

void ChainShinyReverse(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("CheckMemo");
  const rng::Ivs ivs = ReadPidTabIvs(f);
  const uint32_t word = rng::PackIvs(ivs);
  const int32_t tid = ReadIntDef(f.Text("TIDEdit"), 1);
  const int32_t sid = ReadIntDef(f.Text("SIDEdit"), 1);
  f.MemoAppend("CheckMemo",
               engine::ChainShinyHeader(word, ivs.hp, ivs.atk, ivs.def, ivs.spa, ivs.spd, ivs.spe, tid, sid));
  MemoSink sink(f, "CheckMemo");
  // The word splits at bit 15: the mask 0x7FFF keeps the first three five-bit IVs, the shift the
  // rest.
  engine::ChainShinyScan(word & 0x7FFFu, word >> 15, tid, sid, 0, engine::ChainShinyMode::List, &sink);
}

void zClick(Context& ctx) { ChainShinyReverse(ctx); }

}  // namespace app
