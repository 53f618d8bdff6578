/*
 * Reads the settings that start-up seed searches have in common and shows how such a search ended.
 * Reading either returns a complete set of values or ends the tool with a box, so a caller can use
 * the result unchecked.
 */
#include "app/tools/startup_search_fields.h"

#include "app/handlers/common.h"

namespace app {

StartupSearchInput ReadStartupSearch(Form& f, const StartupSearchFields& fields) {
  StartupSearchInput in;
  in.seeds.year = ReadField(f, fields.year);
  in.seeds.delayMin = ReadField(f, fields.delayMin);
  in.seeds.delayMax = ReadField(f, fields.delayMax);
  // Together the three tests keep both delays within 0 to 65535. Equal delays are allowed: 600 to
  // 600 tries one delay, while 600 to 500 gets the box. This comes before the last frame is read,
  // so a bad delay is reported first.
  if (in.seeds.delayMin < 0 || in.seeds.delayMin > in.seeds.delayMax || in.seeds.delayMax > 65535)
    EndWithBox(f, kStartupDelayBox);
  in.frameMax = ReadField(f, fields.frameMax);
  return in;
}

void ShowStartupSearchEnd(Form& f, std::string_view memo, engine::ListEnd end) {
  switch (end) {
    case engine::ListEnd::CannotCreate:
      f.Information(kCannotCreateOutput);
      break;
    case engine::ListEnd::WriteFailed:
      f.Information(kWriteFailed);
      break;
    case engine::ListEnd::Stopped:
      f.MemoAppend(memo, kStopped);
      break;
    // A finished run adds nothing here.
    case engine::ListEnd::Done:
      break;
  }
}

}  // namespace app
