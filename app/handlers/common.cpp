/*
 * Steps that several handlers share: turning the local clock into six field texts, reading six IV
 * fields, and showing how the writing of a list ended.
 */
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

rng::Ivs ReadIvs(Form& f, const std::array<Field, 6>& fields) {
  rng::Ivs ivs;
  ivs.hp = ReadField(f, fields[0]);
  ivs.atk = ReadField(f, fields[1]);
  ivs.def = ReadField(f, fields[2]);
  // The fields come in packing order, so 素早 is read fourth, before 特攻 and 特防.
  ivs.spe = ReadField(f, fields[3]);
  ivs.spa = ReadField(f, fields[4]);
  ivs.spd = ReadField(f, fields[5]);
  return ivs;
}

void ReportListEnd(Form& f, std::string_view memo, engine::ListEnd end) {
  switch (end) {
    case engine::ListEnd::CannotCreate:
      f.Information(kCannotCreateOutput);
      break;
    case engine::ListEnd::WriteFailed:
      f.Information(kWriteFailed);
      break;
    case engine::ListEnd::Stopped:
      // A stop only adds a memo line; the two file failures open a box.
      f.MemoAppend(memo, kStopped);
      break;
    case engine::ListEnd::Done:
      break;
  }
}

}  // namespace app
