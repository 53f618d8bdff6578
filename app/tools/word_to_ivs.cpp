// "←" on the "pid" tab: the IV word unpacked into the six IV fields.
#include <array>
#include <string>

#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/tools/tools.h"
#include "core/rng.h"

namespace app {

namespace {

constexpr Field kWord{.control = kIvWordEdit, .reader = Reader::Int,
                      .note = "the IV word: HP, Atk, Def, Spe, SpA, SpD in five bits each from bit 0"};
constexpr Field kFields[] = {kWord};
// Built at compile time from the same kPidTabIvFields entries that UnpackIvWord writes to, so the
// declared outputs follow that table if a control in it changes.
constexpr std::array<std::string_view, 6> kWrites = [] {
  std::array<std::string_view, 6> names{};
  for (size_t i = 0; i < 6; ++i) names[i] = kPidTabIvFields[i].control;
  return names;
}();

// Values and fields are paired by index alone, so kPidTabIvFields must keep the order HP, Atk,
// Def, Spe, SpA, SpD. The word 32768 has only bit 15 set, so the fourth field gets 1 and the
// others 0.
void UnpackIvWord(Context& ctx) {
  Form& f = ctx.form;
  const rng::Ivs ivs = rng::UnpackIvs(static_cast<uint32_t>(ReadField(f, kWord)));
  const int values[6] = {ivs.hp, ivs.atk, ivs.def, ivs.spe, ivs.spa, ivs.spd};
  for (size_t i = 0; i < 6; ++i) f.SetText(kPidTabIvFields[i].control, std::to_string(values[i]));
}

}  // namespace

const Tool kWordToIvsTool{
    .name = "word-to-ivs",
    .button = kWordToIvsButton,
    .summary = "the IV word of Edit1 unpacked into the six IV fields",
    .run = UnpackIvWord,
    .fields = kFields,
    .writes = kWrites,
};

}  // namespace app
