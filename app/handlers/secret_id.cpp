/*
 * Works out the secret ID range from a trainer ID and a shiny PID, logs it in ListMemo and fills
 * ListSID, which ReadListFilter later combines with ListTID.
 */
#include "app/handlers/secret_id.h"

#include "app/readers.h"
#include "creatures/secret_id.h"

namespace app {

void ListGetSIDClick(Context& ctx) {
  Form& f = ctx.form;
  const uint32_t tid = static_cast<uint32_t>(ReadInt(f.Text("ListShinyTID")));
  const uint32_t pid = static_cast<uint32_t>(ReadInt64(f.Text("ListShinyPID")));
  const engine::SidRange r = engine::SidFromShinyPid(tid, pid);
  f.MemoAppend("ListMemo", r.memoLine);
  f.SetText("ListSID", r.sidText);
}

}  // namespace app
