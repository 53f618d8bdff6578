// The secret ID from a shiny PID ("list" tab).
#include "app/tools/tools.h"
#include "creatures/secret_id.h"

namespace app {

namespace {

constexpr Field kTid{.control = "ListShinyTID", .reader = Reader::Int};
// Read as 64 bits because a PID can be as large as 4294967295, beyond a signed 32-bit field.
// ReadLow32 then keeps the low 32 bits.
constexpr Field kPid{.control = "ListShinyPID", .reader = Reader::Int64};
constexpr Field kFields[] = {kTid, kPid};
constexpr std::string_view kWrites[] = {"ListSID"};

void FindSecretId(Context& ctx) {
  Form& f = ctx.form;
  const uint32_t tid = static_cast<uint32_t>(ReadField(f, kTid));
  const uint32_t pid = ReadLow32(f, kPid);
  const engine::SidRange r = engine::SidFromShinyPid(tid, pid);
  // The line is added without emptying the memo, so results of earlier runs stay above it.
  f.MemoAppend("ListMemo", r.memoLine);
  // ListSID is also the secret ID of the STEP-2 filter group, so this overwrites what that filter
  // reads next.
  f.SetText("ListSID", r.sidText);
}

}  // namespace

const Tool kSecretIdTool{
    .name = "secret-id",
    .button = "ListGetSID",
    .summary = "the secret IDs that make a PID shiny for a trainer ID",
    .run = FindSecretId,
    .fields = kFields,
    .output = "ListMemo: one line with the range of secret IDs that make the PID shiny",
    .writes = kWrites,
};

}  // namespace app
