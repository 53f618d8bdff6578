// "性格値から個体値を逆算" on the "pid" tab: every IV set that the patterns give with the PID.
#include "app/control_names.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "creatures/pid_to_ivs.h"

namespace app {

namespace {

constexpr Field kPid{.control = "GPID", .reader = Reader::Decimal};
constexpr Field kFields[] = {kPid};

void ReversePid(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("CheckMemo");
  const uint32_t pid = ReadLow32(f, kPid);
  f.MemoAppend("CheckMemo", engine::PidToIvsHeader(pid));
  MemoSink sink(f, "CheckMemo");
  engine::ReversePidToIvs(pid, sink);
}

}  // namespace

const Tool kPidToIvsTool{
    .name = "pid-to-ivs",
    .button = kPidToIvsButton,
    .summary = "every IV set that the patterns give with the PID",
    .run = ReversePid,
    .fields = kFields,
    .output = "CheckMemo, emptied first: the PID's IV sets, pattern by pattern",
};

}  // namespace app
