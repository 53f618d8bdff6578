/*
 * Surrounds a walk into a file with its form work: reading the filter, writing the header, and
 * telling how the walk ended. WalkToFile calls WriteHeader before the input is read and Finish
 * after the walk, handing both the same file.
 */
#include "app/tools/shiny_group.h"

#include "app/handlers/common.h"
#include "app/handlers/handlers.h"
#include "core/lang.h"

namespace app {

namespace {

constexpr std::string_view kCaution =
    "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
    "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
    "性別値や特性を指定するとさらに速くなります";

}  // namespace

// The pattern switches are not set here; ShinySearch fills patternOn itself afterwards.
rng::strShinyFilter ReadShinyFilter(Form& f) {
  rng::strShinyFilter filter;
  ReadShinyFilterFields(f, kShinyFilter, filter);
  return filter;
}

void Finish(Form& f, const rng::OutputFolder& folder, CsvFile& file, engine::WalkEnd end, std::string_view doneLine) {
  // Close after a failed write leaves the old file as it was, and fails too.
  const bool closed = file->Close();
  // A failed close outranks a stop, so a stopped walk can still end in the failure report.
  if (end == engine::WalkEnd::WriteFailed || !closed) {
    ReportFileFailure(f, folder);
    return;
  }
  if (end == engine::WalkEnd::Stopped) {
    f.MemoAppend(kMemo, rng::Tr(kStopped));
    return;
  }
  f.MemoClear(kMemo);
  f.MemoAppend(kMemo, doneLine);
}

bool WriteHeader(CsvFile& file) {
  const std::string& header = engine::ShinyCsvHeader();
  return file->Write(header.data(), header.size()) && file->Flush();
}

void TickShinyPatterns(Context& ctx) {
  for (size_t id = 1; id <= 8; ++id) ctx.form.SetChecked(kPatternBoxes[id].control, true);
}

void ShowShinyCaution(Context& ctx) { ctx.form.Information(rng::Tr(kCaution)); }

}  // namespace app
