// "リスト出力" (STEP-2) on the "list" tab: the IV list files after a seed and their filtered extract.
#include <cstdio>
#include <optional>

#include "app/control_names.h"
#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/tools/list_tab.h"
#include "app/tools/tools.h"
#include "core/lang.h"
#include "core/rng.h"
#include "creatures/iv_list.h"
#include "searches/seed_from_ivs.h"

namespace app {

namespace {

// Writes the IV lists that follow a seed, first the list of the chosen type and then an
// uncorrected one, both through one IvListWriter. WriteIvList reads the boxes in a fixed order and
// shows results on the way, so the previous seed and the list's start are already on the form when
// a later entry is refused. The writer gets the settings, folder, progress and the row total of
// both passes. The filter record lives in the app state and is refilled by ReadListFilter on each
// run that gets that far.
constexpr std::string_view kCountTooLarge = "回数が大きすぎると危険なので1000000回にセットします";

constexpr Field kCount{.control = "ListCount", .reader = Reader::Int, .note = "above 10000000 it is set to 1000000"};
constexpr Field kSeed{.control = "ListSeed", .reader = Reader::Int64};
constexpr Field kSync{.control = "ListSync", .reader = Reader::Index,
                      .note = "items 0 to 24 one nature's list, item 25 all 25 lists"};
constexpr Field kCalls{.control = "ListOffsetA", .reader = Reader::Int,
                       .note = "the calls from the IVs to the battle; the list starts that many calls on"};
constexpr Field kType{.control = "ListType", .reader = Reader::Text,
                      .note = "one of the items; another text ends the run with \"処理失敗\""};
constexpr Field kOffset{.control = "ListOffsetB", .reader = Reader::Int, .note = "must not be negative"};
constexpr auto kFields = Fields(std::array{kCount, kSeed, kSync, kCalls, kType, kOffset}, kListFilterFields);

constexpr std::string_view kWrites[] = {kCount.control, "ListEncountSeed"};
// The names in Japanese; --help and the writer show them in the current language.
constexpr OutputFile kFiles[] = {
    {"シンクロ有り(NN - NATURE) Normal-DP + OFFSET.txt", "type シンクロ有り, one per nature"},
    {"シンクロ無し Normal-DP +OFFSET.txt", "type シンクロ無し"},
    {"徘徊 Normal-DP +OFFSET.txt", "type 徘徊"},
    {engine::kFilterFileName, "the rows that pass the filter"},
    {engine::kUncorrectedFileName, "the list without the synchronize and offset corrections"},
};

}  // namespace

// Stands outside the unnamed namespace because list_tab.h declares it for other tools too.
void ReadListFilter(Form& f, rng::strShinyFilter& filter) {
  ReadShinyFilterFields(f, kListFilter, filter);
  filter.shinyOnly = ReadChecked(f, kListShinyField);
  const int32_t tid = ReadField(f, kListTidField);
  // Only the xor of the two IDs is kept, so swapping them changes nothing: 12345 and 54321 give
  // 58376 (0xE408) either way.
  filter.idPair = tid ^ ReadField(f, kListSidField);
}

namespace {

void WriteIvList(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear("ListMemo");

  int32_t count = ReadField(f, kCount);
  // 10000000 itself is kept; 10000001 becomes 1000000. The box is rewritten as well, so the form
  // shows the count really used.
  if (count > 10000000) {
    count = 1000000;
    f.MemoAppend("ListMemo", rng::Tr(kCountTooLarge));
    f.SetText(kCount.control, "1000000");
  }

  const uint32_t seed = ReadLow32(f, kSeed);
  char line[16];
  // This is the state one step before the entered seed, as eight hexadecimal digits; with the
  // closing null it fills 9 of the 16 bytes.
  std::snprintf(line, sizeof line, "%08X", rng::PrngPrev(seed));
  f.MemoAppend("CheckMemo", line);

  const int32_t syncIndex = ReadIndex(f, kSync);

  const int32_t calls = ReadField(f, kCalls);
  // Zero or a negative number of calls leaves the start at the seed itself.
  const uint32_t start = calls > 0 ? rng::Jump(calls)(seed) : seed;
  f.SetText("ListEncountSeed", engine::Hex32(start));

  const std::optional<engine::ListKind> type = engine::ListKindOf(ReadTextField(f, kType));
  const int32_t offset = ReadField(f, kOffset);
  if (offset < 0) {
    f.MemoAppend("ListMemo", rng::Tr(kNegativeOffset));
    return;
  }

  // A reference, not a copy: what is read here stays in the app state after the run.
  rng::strShinyFilter& filter = ctx.state.ShinyFilter;
  ReadListFilter(f, filter);

  // The type was read earlier but is judged only here, so an unknown one still leaves
  // ListEncountSeed and the filter record updated. Past this point *type is valid.
  if (!type) {
    f.MemoAppend("CheckMemo", rng::Tr(kUnknownType));
    return;
  }

  const engine::ListSettings settings{count, offset, filter};
  // A negative count becomes 0 rows; cast directly to an unsigned 64-bit number it would turn into
  // a huge total.
  const uint64_t rows = count > 0 ? static_cast<uint64_t>(count) : 0;
  // The progress total covers both passes: the chosen list, plus the uncorrected list with its own
  // count rows. A count of 1000 without synchronize gives 1000 + 1000 = 2000.
  const uint64_t total = (type == engine::ListKind::Sync ? engine::SyncListRows(count, syncIndex) : rows) + rows;
  DiskFolder folder;
  FormProgress progress(f);
  engine::IvListWriter writer(settings, folder, progress, total);

  // Reports how a writer ended; false when the click must end here.
  const auto report = [&](engine::ListEnd end) {
    if (end == engine::ListEnd::CannotCreate || end == engine::ListEnd::WriteFailed)
      ReportFileFailure(f, folder, "ListMemo");
    // A write failure while a stop is requested is treated as a stop too, after the file failure
    // has been reported.
    if (end == engine::ListEnd::Stopped || (end == engine::ListEnd::WriteFailed && f.StopRequested())) {
      f.MemoAppend("ListMemo", rng::Tr(kStopped));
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
  // The filtered extract is opened before the uncorrected pass starts, so it does not wait for
  // that second list.
  f.OpenFile(rng::Tr(engine::kFilterFileName));
  // Nothing follows this pass, so the result of report is not needed; it is called for its
  // messages.
  report(writer.WritePlainList(start, engine::PlainMode::Uncorrected));
}

}  // namespace

const Tool kIvListTool{
    .name = "iv-list",
    .button = kIvListButton,
    .summary = "the IV list files after a seed and their filtered extract, in the current folder",
    .run = WriteIvList,
    .fields = kFields,
    .longRun = true,
    .output = "first the seed before ListSeed (CheckMemo); then ListMemo, emptied first: only notes (a count set down, an offset refused, a file that cannot be created or written, a stop); \"処理失敗\" (CheckMemo) for an unknown type",
    .writes = kWrites,
    .files = kFiles,
};

}  // namespace app
