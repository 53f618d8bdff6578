// "初期seedを検索" on the "seed" tab: the start-up seeds of a year and delay range whose IV list
// (the list tab's STEP-2 type, synchronize, offsets and filter) shows a row that passes.
#include "searches/target_search.h"

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/handlers/list_tab.h"
#include "app/handlers/seed_tab.h"
#include "app/memo_sink.h"
#include "app/readers.h"
#include "timing/calendar.h"

namespace app {

// Collects the search settings from two tabs: year, delays and frame limit from the "seed" tab,
// and type, synchronize nature, offsets and filter from the list tab's STEP-2. Each bad value ends
// the click before any file or search is started.
void TargetSearchButtonClick(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::TargetSettings s;
  s.year = ReadInt(f.Text("SearchYear"));
  if (!engine::IsGameYear(s.year)) {
    f.Information(kYearOutOfRange);
    return;
  }
  s.delayMin = ReadInt(f.Text("SearchDelayMin"));
  s.delayMax = ReadInt(f.Text("SearchDelayMax"));
  // Together these keep 0 <= min <= max <= 65535; equal ends are allowed and mean a single delay.
  if (s.delayMin < 0 || s.delayMin > s.delayMax || s.delayMax > 65535) {
    f.Information("遅延は0から65535までの範囲で、最小が最大以下になるように入力してください");
    return;
  }
  s.frameMax = ReadInt(f.Text("SearchFrameMax"));
  if (s.frameMax < 0 || s.frameMax > engine::kTargetFrameMax) {
    f.Information("フレームは0から1000000までの数を入力してください");
    return;
  }
  s.advance = ReadInt(f.Text("ListOffsetA"));
  const std::optional<engine::ListKind> type = engine::ListKindOf(f.Text("ListType"));
  if (!type) {
    f.MemoAppend(kSeedMemo, kUnknownType);
    return;
  }
  s.kind = *type;
  const int32_t sync = f.ItemIndex("ListSync");
  // Only a Sync list needs a nature, so a missing choice is refused for that type alone.
  if (s.kind == engine::ListKind::Sync && (sync < 0 || sync > 24)) {
    f.Information("シンクロの性格を1つ選んでください");
    return;
  }
  // For the other types, an index of -1 must not reach the cast, which would turn it into
  // 4294967295; 0 is passed in its place.
  s.syncNature = sync >= 0 && sync <= 24 ? static_cast<uint32_t>(sync) : 0;
  s.offset = ReadInt(f.Text("ListOffsetB"));
  if (s.offset < 0) {
    f.Information(kNegativeOffset);
    return;
  }
  // This is the same record Button16Click fills, so a search also replaces the filter left there
  // by the last list run.
  ReadListFilter(f, ctx.state.ShinyFilter);
  s.filter = ctx.state.ShinyFilter;

  DiskFolder folder;
  MemoSink memo(f, kSeedMemo);
  FormProgress progress(f);
  const engine::TargetResult r = engine::RunTargetSearch(s, folder, memo, progress);
  switch (r.end) {
    case engine::ListEnd::CannotCreate:
      f.Information(kCannotCreateOutput);
      break;
    case engine::ListEnd::WriteFailed:
      f.Information(kWriteFailed);
      break;
    // A stop is the user's own wish, so it gets a memo line instead of a message box.
    case engine::ListEnd::Stopped:
      f.MemoAppend(kSeedMemo, kStopped);
      break;
    case engine::ListEnd::Done:
      break;
  }
}

}  // namespace app
