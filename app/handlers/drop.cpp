// Files dropped on the window: each pkm record is checked in drop order, and the check memo's
// clear and copy buttons.
#include <string>
#include <vector>

#include "app/handlers/handlers.h"
#include "app/memo_sink.h"
#include "core/lang.h"
#include "pkm/check.h"
#include "pkm/pkm.h"

namespace app {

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
      sink.Line(rng::Tr(pkm::kCannotOpen));
      continue;
    }
    const pkm::strPkmIds ids = record.GetIds();
    pkm::CheckCreature(ids.pid, record.GetIvWord(), [&ids] {
      return pkm::IdPair{static_cast<int32_t>(ids.tid), static_cast<int32_t>(ids.sid)};
    }, sink);
  }
}

void ClearCheckMemo(Context& ctx) { ctx.form.MemoClear("CheckMemo"); }
void CopyCheckMemo(Context& ctx) { ctx.form.CopyMemoToClipboard("CheckMemo"); }
void DoNothing(Context&) {}

}  // namespace app
