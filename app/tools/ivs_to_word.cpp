// "→" on the "pid" tab: the six IV fields packed into the IV word.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "creatures/pid_to_ivs.h"

namespace app {

namespace {

constexpr std::string_view kWrites[] = {kIvWordEdit};

void PackIvFields(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = ReadIvs(f, kPidTabIvFields);
  f.SetText(kIvWordEdit, engine::IvWordText(rng::PackIvs(ivs)));
}

}  // namespace

const Tool kIvsToWordTool{
    .name = "ivs-to-word",
    .button = kIvsToWordButton,
    .summary = "the six IV fields packed into the IV word of Edit1",
    .run = PackIvFields,
    .fields = kPidTabIvFields,
    .writes = kWrites,
};

}  // namespace app
