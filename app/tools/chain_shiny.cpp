// "z" on the "pid" tab: every Chain Shiny PID for the six IVs and the ID pair.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "core/rng.h"
#include "creatures/chain_shiny.h"

namespace app {

namespace {

// No range is given for either ID, so the declarations set no limits on a typed number.
constexpr Field kTid{.control = "TIDEdit", .reader = Reader::IntDef, .def = 1};
constexpr Field kSid{.control = "SIDEdit", .reader = Reader::IntDef, .def = 1};
constexpr auto kFields = Fields(kPidTabIvFields, std::array{kTid, kSid});

void ChainShinyReverse(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("CheckMemo");
  const rng::Ivs ivs = ReadIvs(f, kPidTabIvFields);
  // All six IVs go into one word, which is both shown in the header and split for the scan.
  const uint32_t word = rng::PackIvs(ivs);
  const int32_t tid = ReadField(f, kTid);
  const int32_t sid = ReadField(f, kSid);
  // Written before the scan starts, so the header stands above the PIDs in the memo.
  f.MemoAppend("CheckMemo",
               engine::ChainShinyHeader(word, ivs.hp, ivs.atk, ivs.def, ivs.spa, ivs.spd, ivs.spe, tid, sid));
  MemoSink sink(f, "CheckMemo");
  // The scan takes the word in two parts: its low 15 bits, then everything above them. A word of
  // 0x12345678, for example, is passed as 0x5678 and 0x2468.
  engine::ChainShinyScan(word & 0x7FFFu, word >> 15, tid, sid, 0, engine::ChainShinyMode::List, &sink);
}

}  // namespace

const Tool kChainShinyTool{
    .name = "chain-shiny",
    .button = kChainShinyButton,
    .summary = "every Chain Shiny PID for the IVs and the ID pair",
    .run = ChainShinyReverse,
    .fields = kFields,
    .output = "CheckMemo, emptied first: the Chain Shiny PIDs that the IVs and the ID pair give",
};

}  // namespace app
