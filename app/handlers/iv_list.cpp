/*
 * Turns the list tab's STEP-2 fields into the IV list files. Button16Click works out the start
 * seed, fills the filter record in the shared app state through ReadListFilter, then uses one
 * IvListWriter twice: first for the chosen list type, then for an uncorrected plain list from the
 * same start seed. One progress total covers both runs, and a stop during the first run skips the
 * second.
 */
#include <cstdio>
#include <optional>

#include "app/disk_folder.h"
#include "app/handlers/list_tab.h"
#include "app/handlers/common.h"
#include "app/readers.h"
#include "core/rng.h"
#include "creatures/iv_list.h"
#include "searches/seed_from_ivs.h"

namespace app {

namespace {

constexpr std::string_view kCountTooLarge = "回数が大きすぎると危険なので1000000回にセットします";

}  // namespace

void ReadListFilter(const Form& f, rng::strShinyFilter& filter) {
  filter.natureText = f.Text("ListNatureFilter");
  filter.abilityText = f.Text("ListAbilityFilter");
  filter.gender = static_cast<uint8_t>(ReadIntDef(f.Text("ListGenderFilter"), 0) & 0xFF);
  const char* const ivFields[6] = {"ListIVHPFilter",  "ListIVAtkFilter",  "ListIVDefFilter",
                                   "ListIVAgiFilter", "ListIVSAtkFilter", "ListIVSDefFilter"};
  // Slot 3 is Agi, ahead of the two special stats. Only the low eight bits are kept, so a typed
  // 300 becomes 44 and -1 becomes 255.
  for (size_t k = 0; k < 6; ++k) filter.ivMin[k] = static_cast<uint8_t>(ReadIntDef(f.Text(ivFields[k]), 16) & 0xFF);
  filter.hiddenPowerType = f.Text("ListHiddenTypeFilter");
  filter.hiddenPowerMin = ReadIntDef(f.Text("ListHiddenValueFilter"), 0);
  filter.shinyOnly = f.Checked("ListisShiny");
  const int32_t tid = ReadInt(f.Text("ListTID"));
  // Only the xor of the two IDs is kept: 12345 and 54321 (0x3039 and 0xD431) give 0xE408.
  filter.idPair = tid ^ ReadInt(f.Text("ListSID"));
}

void Button16Click(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("ListMemo");

  int32_t count = ReadInt(f.Text("ListCount"));
  if (count > 10000000) {
    count = 1000000;
    f.MemoAppend("ListMemo", kCountTooLarge);
    f.SetText("ListCount", "1000000");
  }

  const uint32_t seed = static_cast<uint32_t>(ReadInt64(f.Text("ListSeed")));
  char line[16];
  std::snprintf(line, sizeof line, "%08X", rng::PrngPrev(seed));
  f.MemoAppend("CheckMemo", line);

  const int32_t syncIndex = f.ItemIndex("ListSync");

  const int32_t calls = ReadInt(f.Text("ListOffsetA"));
  // A zero or negative ListOffsetA leaves the seed as typed. Both lists begin from this start
  // value, not from ListSeed.
  const uint32_t start = calls > 0 ? rng::Jump(calls)(seed) : seed;
  f.SetText("ListEncountSeed", engine::Hex32(start));

  const std::optional<engine::ListKind> type = engine::ListKindOf(f.Text("ListType"));
  const int32_t offset = ReadInt(f.Text("ListOffsetB"));
  if (offset < 0) {
    f.MemoAppend("ListMemo", kNegativeOffset);
    return;
  }

  rng::strShinyFilter& filter = ctx.state.ShinyFilter;
  ReadListFilter(f, filter);

  // Tested only now, so a negative offset is reported first, and the shared filter already holds
  // the form's values when an unknown type ends the click.
  if (!type) {
    f.MemoAppend("CheckMemo", kUnknownType);
    return;
  }

  const engine::ListSettings settings{count, offset, filter};
  // A negative count must become 0 rows here, as a direct cast to uint64_t would make it enormous.
  const uint64_t rows = count > 0 ? static_cast<uint64_t>(count) : 0;
  // The last term is the uncorrected list that follows: a NoSync run with a count of 1000 has a
  // total of 2000 rows.
  const uint64_t total = (type == engine::ListKind::Sync ? engine::SyncListRows(count, syncIndex) : rows) + rows;
  DiskFolder folder;
  FormProgress progress(f);
  engine::IvListWriter writer(settings, folder, progress, total);

  // Reports how a writer ended; false when the click must end here.
  const auto report = [&](engine::ListEnd end) {
    if (end == engine::ListEnd::CannotCreate) f.MemoAppend("ListMemo", kCannotCreateOutput);
    if (end == engine::ListEnd::WriteFailed) f.MemoAppend("ListMemo", kWriteFailed);
    // A file that cannot be created, or a failed write with no stop requested, still returns true,
    // so the second list is tried.
    if (end == engine::ListEnd::Stopped || (end == engine::ListEnd::WriteFailed && f.StopRequested())) {
      f.MemoAppend("ListMemo", kStopped);
      return false;
    }
    return true;
  };

  engine::ListEnd end = engine::ListEnd::Done;
  switch (*type) {
    case engine::ListKind::NoSync:
      end = writer.WriteNoSyncList(start);
      break;
    case engine::ListKind::Sync:
      end = writer.WriteSyncLists(start, syncIndex);
      break;
    case engine::ListKind::Plain:
      end = writer.WritePlainList(start, engine::PlainMode::Roaming);
      break;
  }
  if (!report(end)) return;
  f.OpenFile(engine::kFilterFileName);
  report(writer.WritePlainList(start, engine::PlainMode::Uncorrected));
}

}  // namespace app
