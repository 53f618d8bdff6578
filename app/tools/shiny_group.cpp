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

rng::strShinyFilter ReadShinyFilter(Form& f) {
  const auto& k = kShinyFilterFields;
  const auto eightBits = [&](const Field& field) { return static_cast<uint8_t>(ReadField(f, field) & 0xFF); };
  rng::strShinyFilter filter;
  filter.natureText = ReadTextField(f, k[0]);
  filter.abilityText = ReadTextField(f, k[1]);
  filter.gender = eightBits(k[2]);
  for (size_t i = 0; i < 6; ++i) filter.ivMin[i] = eightBits(k[3 + i]);
  filter.hiddenPowerType = ReadTextField(f, k[9]);
  filter.hiddenPowerMin = ReadField(f, k[10]);
  return filter;
}

void Finish(Form& f, const rng::OutputFolder& folder, CsvFile& file, engine::WalkEnd end, std::string_view doneLine) {
  // Close after a failed write leaves the old file as it was, and fails too.
  const bool closed = file->Close();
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

void Button2Click(Context& ctx) {
  for (size_t id = 1; id <= 8; ++id) ctx.form.SetChecked(kPatternBoxes[id].control, true);
}

void Button6Click(Context& ctx) { ctx.form.Information(rng::Tr(kCaution)); }

}  // namespace app
