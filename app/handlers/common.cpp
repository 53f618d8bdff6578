#include "app/handlers/common.h"

#include <ctime>

#include "app/readers.h"
#include "timing/date_seed.h"

namespace app {

std::array<std::string, 6> NowFieldTexts() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return engine::DateFieldTexts(local);
}

rng::Ivs ReadIvFields(const Form& f, const std::array<std::string_view, 6>& fields) {
  rng::Ivs ivs;
  ivs.hp = ReadInt(f.Text(fields[0]));
  ivs.atk = ReadInt(f.Text(fields[1]));
  ivs.def = ReadInt(f.Text(fields[2]));
  ivs.spe = ReadInt(f.Text(fields[3]));
  ivs.spa = ReadInt(f.Text(fields[4]));
  ivs.spd = ReadInt(f.Text(fields[5]));
  return ivs;
}

rng::Ivs ReadPidTabIvs(const Form& f) {
  return ReadIvFields(f, {"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"});
}

}  // namespace app
