// "Restrictedの性格値を検索（上の設定を流用します）" on the "pid" tab: every creature of the
// Restricted origin seeds that passes the group's filters, to Restricted.csv.
#include "app/control_names.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tools/shiny_group.h"
#include "app/tools/tools.h"
#include "core/lang.h"

namespace app {

namespace {

constexpr std::string_view kRestrictedConfirm =
    "Restricted個体値検索処理を開始します\n"
    "表示設定は上の色違いの物を流用しますが、パターンは○○ GBA Eventの物しか出てきません（初期状態ではチェックが入ってないのでチェックを入れてください）\n"
    "少し時間がかかりますが処理を開始しますか？";
// Only the event patterns can come from a Restricted seed.
constexpr std::array<size_t, 3> kEventPatterns = {4, 7, 8};
constexpr auto kFields = Fields(kShinyFilterFields, PatternBoxFields(kEventPatterns));
constexpr ShownBox kBoxes[] = {
    {kCannotCreateOutput, "a box when Restricted.csv cannot be created or written"},
    {kWriteFailed},
    {"", "before the search a confirmation (answered by --yes or on stdin; キャンセル ends the run, exit 0)"},
};
// The name in Japanese; --help and the search show it in the current language.
constexpr OutputFile kFiles[] = {{"Restricted.csv"}};

void RestrictedSearch(Context& ctx) {
  Form& f = ctx.form;
  // Nothing is created before the answer: キャンセル leaves the folder as it was.
  if (!f.Confirm(rng::Tr(kRestrictedConfirm))) return;
  WalkToFile(
      f, kFiles[0].name,
      rng::Tr("処理結果はRestricted.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください"),
      rng::Tr("Restricted検索処理終了。結果はRestricted.csvに出力されました。"),
      [&f] {
        rng::strShinyFilter filter = ReadShinyFilter(f);
        filter.patternOn = {};
        for (const size_t id : kEventPatterns) filter.patternOn[id] = ReadChecked(f, kPatternBoxes[id]);
        return filter;
      },
      [](const rng::strShinyFilter& filter, rng::OutputFile& file, MemoSink& memo, FormProgress& progress) {
        return engine::RestrictedWalk(filter, file, memo, progress);
      });
}

}  // namespace

const Tool kRestrictedSearchTool{
    .name = "restricted-search",
    .button = kRestrictedSearchButton,
    .summary = "every creature of the Restricted seeds that passes the filters, to Restricted.csv",
    .run = RestrictedSearch,
    .fields = kFields,
    .longRun = true,
    .output = "CheckMemo: where the results go, then, emptied, the end line (or the stopped line)",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
