#include "app/handlers/shiny_search.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/disk_folder.h"
#include "app/memo_sink.h"
#include "app/handlers/common.h"
#include "app/readers.h"
#include "searches/shiny_search.h"
#include "core/shiny_filter.h"

namespace app {

namespace {

constexpr std::string_view kMemo = "CheckMemo";

constexpr std::string_view kBadIds = "IDと裏IDは0から65535までの数を入力してください";
constexpr std::string_view kRunning = "処理中・・・終わるときは強制終了してください。";
constexpr std::string_view kNoPercent = "約0%完了";

constexpr std::string_view kCaution =
    "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
    "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
    "性別値や特性を指定するとさらに速くなります";
constexpr std::string_view kRestrictedConfirm =
    "Restricted個体値検索処理を開始します\n"
    "表示設定は上の色違いの物を流用しますが、パターンは○○ GBA Eventの物しか出てきません"
    "（初期状態ではチェックが入ってないのでチェックを入れてください）\n"
    "少し時間がかかりますが処理を開始しますか？";

constexpr std::array<std::string_view, 9> kPatternBoxes = {
    "", "ShinyCheck1", "ShinyCheck2", "ShinyCheck3", "ShinyCheck4",
    "ShinyCheck5", "ShinyCheck6", "ShinyCheck7", "ShinyCheck8"};

// The output file: the walks hand over their lines, already code page 932 with CR LF, in blocks
// of up to a few megabytes, each of which goes to the system in one call.
using CsvFile = std::unique_ptr<rng::OutputFile>;

// The group's filter fields, in the order they are read. The pattern switches are left to the caller.
rng::strShinyFilter ReadShinyFilter(Form& f) {
  const auto eightBits = [&](std::string_view control, int32_t def) {
    return static_cast<uint8_t>(ReadIntDef(f.Text(control), def) & 0xFF);
  };
  rng::strShinyFilter filter;
  filter.natureText = f.Text("ShinyNatureFilter");
  filter.abilityText = f.Text("ShinyAbilityFilter");
  filter.gender = eightBits("ShinyGenderFilter", 0);
  filter.ivMin[0] = eightBits("ShinyIVHPFilter", 16);
  filter.ivMin[1] = eightBits("ShinyIVAtkFilter", 16);
  filter.ivMin[2] = eightBits("ShinyIVDefFilter", 16);
  filter.ivMin[3] = eightBits("ShinyIVAgiFilter", 16);
  filter.ivMin[4] = eightBits("ShinyIVSAtkFilter", 16);
  filter.ivMin[5] = eightBits("ShinyIVSDefFilter", 16);
  filter.hiddenPowerType = f.Text("ShinyIVHiddenPowerTypeFilter");
  filter.hiddenPowerMin = ReadIntDef(f.Text("ShinyIVHiddenPowerValueFilter"), 0);
  return filter;
}

// Closes the file after a walk and tells the user how it ended.
void Finish(Form& f, CsvFile& file, engine::WalkEnd end, std::string_view doneLine) {
  const bool closed = file->Close();
  if (end == engine::WalkEnd::WriteFailed || !closed) {
    f.Information(kWriteFailed);
    return;
  }
  if (end == engine::WalkEnd::Stopped) {
    f.MemoAppend(kMemo, kStopped);
    return;
  }
  f.MemoClear(kMemo);
  f.MemoAppend(kMemo, doneLine);
}

// Closes a file that the search leaves before its walk; a failure to close is reported as well.
void Abandon(Form& f, CsvFile& file) {
  if (!file->Close()) f.Information(kWriteFailed);
}

bool WriteHeader(CsvFile& file) {
  const std::string& header = engine::ShinyCsvHeader();
  return file->Write(header.data(), header.size()) && file->Flush();
}

}  // namespace

void ShinySearch(Context& ctx) {
  Form& f = ctx.form;
  CsvFile file = DiskFolder().Create("out.csv");
  if (!file) {
    f.Information(kCannotCreateOutput);
    return;
  }
  if (!WriteHeader(file)) {
    file->Close();
    f.Information(kWriteFailed);
    return;
  }

  const int32_t tid = ReadIntDef(f.Text("TIDEdit"), 1);
  const int32_t sid = ReadIntDef(f.Text("SIDEdit"), 1);
  // The walk forms 16-bit low halves from the ID pair; other IDs would give meaningless lines.
  if (tid < 0 || tid > 0xFFFF || sid < 0 || sid > 0xFFFF) {
    const bool closed = file->Close();
    f.Information(kBadIds);
    if (!closed) f.Information(kWriteFailed);
    return;
  }
  rng::strShinyFilter filter = ReadShinyFilter(f);
  for (size_t id = 1; id <= 8; ++id) filter.patternOn[id] = f.Checked(kPatternBoxes[id]);

  char question[256];
  std::snprintf(question, sizeof question,
                "ID:%05d 裏ID:%05dで処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？", tid, sid);
  if (!f.Confirm(question)) {
    Abandon(f, file);
    return;
  }

  f.MemoAppend(kMemo,
               "処理結果はout.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください");
  f.MemoAppend(kMemo, kRunning);
  f.MemoAppend(kMemo, kNoPercent);
  MemoSink memo(f, kMemo);
  FormProgress progress(f);
  const engine::WalkEnd end =
      engine::ShinyWalk(static_cast<uint16_t>(tid), static_cast<uint16_t>(sid), filter, *file, memo, progress);
  Finish(f, file, end, "色違い性格値個体値計算処理終了。結果はout.csvに出力されました。");
}

void RestrictedSearch(Context& ctx) {
  Form& f = ctx.form;
  CsvFile file = DiskFolder().Create("Restricted.csv");
  if (!file) {
    f.Information(kCannotCreateOutput);
    return;
  }
  if (!f.Confirm(kRestrictedConfirm)) {
    Abandon(f, file);
    return;
  }
  if (!WriteHeader(file)) {
    file->Close();
    f.Information(kWriteFailed);
    return;
  }

  rng::strShinyFilter filter = ReadShinyFilter(f);
  // Only the event patterns can come from a Restricted seed.
  filter.patternOn = {};
  for (const size_t id : {4u, 7u, 8u}) filter.patternOn[id] = f.Checked(kPatternBoxes[id]);

  f.MemoAppend(kMemo,
               "処理結果はRestricted.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください");
  f.MemoAppend(kMemo, kRunning);
  f.MemoAppend(kMemo, kNoPercent);
  MemoSink memo(f, kMemo);
  FormProgress progress(f);
  const engine::WalkEnd end = engine::RestrictedWalk(filter, *file, memo, progress);
  Finish(f, file, end, "Restricted検索処理終了。結果はRestricted.csvに出力されました。");
}

void Button5Click(Context& ctx) { ShinySearch(ctx); }

void Button2Click(Context& ctx) {
  for (size_t id = 1; id <= 8; ++id) ctx.form.SetChecked(kPatternBoxes[id], true);
}

void Button6Click(Context& ctx) { ctx.form.Information(kCaution); }

void Button8Click(Context& ctx) { RestrictedSearch(ctx); }

}  // namespace app
