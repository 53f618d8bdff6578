// "出現テーブル" on the "wild" tab: the table the settings' place gives under the chosen
// conditions, slot by slot, and the place's rates.
#include "app/memo_sink.h"
#include "app/tools/tools.h"
#include "app/tools/wild_tab.h"

namespace app {

namespace {

constexpr std::string_view kNoPlaceBox = "出現テーブルは場所を選んでから出してください";
constexpr std::array<ShownBox, 3> kBoxes = {{
    {kNoPlaceBox, "{box} with 手入力 or 固定シンボル"},
    kRockSmashGameShown,
    {kWildLevelBox, "{box} when a least is above its most"},
}};

void ShowWildTable(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kWildMemo);
  const engine::WildSettings s = ReadWildSettings(f);
  if (!s.placed || s.kind == engine::WildKind::Static) EndWithBox(f, kNoPlaceBox);
  MemoSink memo(f, kWildMemo);
  engine::ListWildTable(s, memo);
}

}  // namespace

const Tool kWildTableTool{
    .name = "wild-table",
    .button = "WildTableButton",
    .summary = "the encounter table of the wild tab's place under its conditions, and the place's rates",
    .run = ShowWildTable,
    .fields = kWildSettingsFields,
    .output =
        "WildMemo, emptied first: スロット,確率,ポケモン,レベル, one line per slot (its share, species and level n or n-m), then the place's rate, and the rate the frames use where the lead changes it",
    .boxes = kBoxes,
};

}  // namespace app
