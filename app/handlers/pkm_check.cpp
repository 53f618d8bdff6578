#include "app/handlers/pid_tools.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "core/rng.h"
#include "pkm/check.h"
#include "pkm/pkm.h"

namespace app {

void CheckIvPid(Context& ctx) {
  Form& f = ctx.form;
  const uint32_t pid = static_cast<uint32_t>(ReadInt64(f.Text("GPID")));
  const rng::Ivs ivs = ReadPidTabIvs(f);
  MemoSink sink(f, "CheckMemo");
  // The ID fields are read only when no pattern explains the creature.
  pkm::CheckCreature(pid, rng::PackIvs(ivs), [&f] {
    const int32_t tid = ReadIntDef(f.Text("TIDEdit"), 1);
    const int32_t sid = ReadIntDef(f.Text("SIDEdit"), 1);
    return pkm::IdPair{tid, sid};
  }, sink);
}

void checkIVClick(Context& ctx) { CheckIvPid(ctx); }

void Button7Click(Context& ctx) { ctx.form.MemoClear("CheckMemo"); }

void Button4Click(Context& ctx) { ctx.form.CopyMemoToClipboard("CheckMemo"); }

void WMDropFiles(Context& ctx, const std::vector<std::string>& paths) {
  // One record buffer and one holder for the whole drop.
  pkm::RecordBuffer buffer{};
  pkm::clspkm record;
  record.SetData(buffer.data());
  MemoSink sink(ctx.form, "CheckMemo");
  for (const std::string& path : paths) {
    sink.Line(path);
    // A file that cannot be opened is said so, and the drop goes on with the next file.
    if (!pkm::ReadRecord(path, buffer)) {
      sink.Line(pkm::kCannotOpen);
      continue;
    }
    const pkm::strPkmIds ids = record.GetIds();
    pkm::CheckCreature(ids.pid, record.GetIvWord(), [&ids] {
      return pkm::IdPair{static_cast<int32_t>(ids.tid), static_cast<int32_t>(ids.sid)};
    }, sink);
  }
}

}  // namespace app
