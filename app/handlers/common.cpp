#include "app/handlers/common.h"

#include "app/readers.h"

namespace app {

rng::Ivs ReadPidTabIvs(const Form& f) {
  rng::Ivs ivs;
  ivs.hp = ReadInt(f.Text("GIVHP"));
  ivs.atk = ReadInt(f.Text("GIVAtk"));
  ivs.def = ReadInt(f.Text("GIVDef"));
  ivs.spe = ReadInt(f.Text("GIVAgi"));
  ivs.spa = ReadInt(f.Text("GIVSAtk"));
  ivs.spd = ReadInt(f.Text("GIVSDef"));
  return ivs;
}

}  // namespace app
