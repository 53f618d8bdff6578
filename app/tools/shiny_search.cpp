// "計算開始（かなり時間がかかります）" on the "pid" tab: every shiny creature of the ID pair that
// passes the group's filters, to out.csv.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/shiny_group.h"
#include "app/tools/tools.h"
#include "core/format.h"
#include "core/lang.h"

namespace app {

namespace {

constexpr std::string_view kBadIds = "IDと裏IDは0から65535までの数を入力してください";
constexpr Field kTid{.control = "TIDEdit", .reader = Reader::IntDef, .def = 1, .note = "0 to 65535"};
constexpr Field kSid{.control = "SIDEdit", .reader = Reader::IntDef, .def = 1, .note = "0 to 65535"};
constexpr std::array<size_t, 8> kPatterns = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr auto kFields = Fields(Fields(std::array{kTid, kSid}, kShinyFilterFields), PatternBoxFields(kPatterns));
constexpr ShownBox kBoxes[] = {
    {kCannotCreateOutput, "a box when out.csv cannot be created or written, or when an ID is outside 0 to 65535"},
    {kWriteFailed},
    {kBadIds},
    {"", "before the search a confirmation (answered by --yes or on stdin; キャンセル ends the run, exit 0)"},
};
// The name in Japanese; --help and the search show it in the current language.
constexpr OutputFile kFiles[] = {{"out.csv"}};

void ShinySearch(Context& ctx) {
  Form& f = ctx.form;
  const int32_t tid = ReadField(f, kTid);
  const int32_t sid = ReadField(f, kSid);
  // The walk forms 16-bit low halves from the ID pair; other IDs would give meaningless lines.
  if (tid < 0 || tid > 0xFFFF || sid < 0 || sid > 0xFFFF) {
    f.Information(rng::Tr(kBadIds));
    return;
  }
  rng::strShinyFilter filter = ReadShinyFilter(f);
  for (const size_t id : kPatterns) filter.patternOn[id] = ReadChecked(f, kPatternBoxes[id]);

  const std::string question =
      rng::Format(rng::Tr("ID:%05d 裏ID:%05dで処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？"),
                  tid, sid);
  // Nothing is created before the answer: キャンセル leaves the folder as it was.
  if (!f.Confirm(question)) return;
  WalkToFile(
      f, kFiles[0].name,
      rng::Tr("処理結果はout.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください"),
      rng::Tr("色違い性格値個体値計算処理終了。結果はout.csvに出力されました。"), [&filter] { return filter; },
      [tid, sid](const rng::strShinyFilter& walked, rng::OutputFile& file, MemoSink& memo, FormProgress& progress) {
        return engine::ShinyWalk(static_cast<uint16_t>(tid), static_cast<uint16_t>(sid), walked, file, memo, progress);
      });
}

}  // namespace

const Tool kShinySearchTool{
    .name = "shiny-search",
    .button = kShinySearchButton,
    .summary = "every shiny creature of the ID pair that passes the filters, to out.csv",
    .run = ShinySearch,
    .fields = kFields,
    .longRun = true,
    .output = "CheckMemo: where the results go, then, emptied, the end line (or the stopped line)",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
