// "checkIV" on the "pid" tab: the pattern (or Chain Shiny origin) of the typed PID and IVs; on the
// command line with FILE arguments, the files are dropped on the window instead.
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "core/rng.h"
#include "pkm/check.h"

namespace app {

namespace {

constexpr Field kPid{.control = "GPID", .reader = Reader::Int64};
constexpr Field kTid{.control = "TIDEdit", .reader = Reader::IntDef, .def = 1,
                     .note = "read only when no pattern explains the creature"};
constexpr Field kSid{.control = "SIDEdit", .reader = Reader::IntDef, .def = 1,
                     .note = "read only when no pattern explains the creature"};
constexpr auto kFields = Fields(Fields(std::array{kPid}, kPidTabIvFields), std::array{kTid, kSid});

void CheckIvPid(Context& ctx) {
  Form& f = ctx.form;
  const uint32_t pid = ReadLow32(f, kPid);
  const rng::Ivs ivs = ReadIvs(f, kPidTabIvFields);
  MemoSink sink(f, "CheckMemo");
  // The ID fields are read only when no pattern explains the creature.
  pkm::CheckCreature(pid, rng::PackIvs(ivs), [&f] {
    const int32_t tid = ReadField(f, kTid);
    const int32_t sid = ReadField(f, kSid);
    return pkm::IdPair{tid, sid};
  }, sink);
}

}  // namespace

const Tool kCheckTool{
    .name = "check",
    .button = "checkIV",
    .summary = "the pattern (or Chain Shiny origin) of pkm FILEs, or of the typed PID and IVs",
    .run = CheckIvPid,
    .fields = kFields,
    .takesFiles = true,
    .output = "CheckMemo (kept, lines added): the patterns that explain the creature or its Chain Shiny origin; "
              "with FILEs, for each file its path and then its result, or a line saying it cannot be opened",
};

}  // namespace app
