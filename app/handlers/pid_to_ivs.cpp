/*
 * Converts between a PID, the six IV fields and the packed IV word in Edit1. Button15Click and
 * Button1Click are opposite directions of one conversion, through PackIvs and UnpackIvs, while
 * Button9Click lists in CheckMemo what the search finds for the typed PID.
 */
#include "app/handlers/pid_tools.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "creatures/pid_to_ivs.h"
#include "core/rng.h"

namespace app {

void Button9Click(Context& ctx) {
  Form& f = ctx.form;
  // Cleared before GPID is read, so an earlier result cannot be taken for that of an unreadable
  // PID.
  f.MemoClear("CheckMemo");
  const uint32_t pid = DecimalLow32(ReadDecimal(f.Text("GPID")));
  f.MemoAppend("CheckMemo", engine::PidToIvsHeader(pid));
  MemoSink sink(f, "CheckMemo");
  engine::ReversePidToIvs(pid, sink);
}

void Button15Click(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = ReadPidTabIvs(f);
  f.SetText("Edit1", engine::IvWordText(rng::PackIvs(ivs)));
}

void Button1Click(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = rng::UnpackIvs(static_cast<uint32_t>(ReadInt(f.Text("Edit1"))));
  f.SetText("GIVHP", std::to_string(ivs.hp));
  f.SetText("GIVAtk", std::to_string(ivs.atk));
  f.SetText("GIVDef", std::to_string(ivs.def));
  // The Agi field holds spe; it comes before the two special stats on the form.
  f.SetText("GIVAgi", std::to_string(ivs.spe));
  f.SetText("GIVSAtk", std::to_string(ivs.spa));
  f.SetText("GIVSDef", std::to_string(ivs.spd));
}

}  // namespace app
