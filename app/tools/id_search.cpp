// "IDを検索" on the "seed" tab: every start-up seed of a year and delay range whose new game gets a
// wanted trainer ID, secret ID, or a pair that makes a wanted PID shiny, to ID検索.csv.
#include <memory>
#include <optional>
#include <string>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/tools/seed_tab.h"
#include "app/tools/tools.h"
#include "core/cp932_line_file.h"
#include "core/lang.h"
#include "searches/id_search.h"
#include "searches/startup_search.h"

namespace app {

namespace {

// Turns the tab's boxes into search settings, streams the matching rows to a CSV file and copies
// the first of them to the memo. SearchIds checks the settings before it creates the file, so a
// refused entry touches no file. The engine is handed RowSink for its rows and SearchProgress for
// the question whether to go on; both refer to the same open file, which is how a failed write
// ends the search. The file is closed before any outcome is reported.
constexpr std::string_view kDelayBox = "遅延は0から65535まで、小さい方から入力してください";
constexpr std::string_view kIdBox = "IDと裏IDは0から65535までです";
constexpr std::string_view kNothingWanted = "ID、裏ID、色違いにしたい性格値のどれかを入力してください";

constexpr Field kYear{.control = "IdYear", .reader = Reader::Int, .note = "the year of the start-up dates",
                      .range = kGameYear, .clock = Clock::Year};
constexpr Field kDelayMin{.control = "IdDelayMin", .reader = Reader::Int,
                          .note = "the least delay; 0 <= least <= most <= 65535"};
constexpr Field kDelayMax{.control = "IdDelayMax", .reader = Reader::Int, .note = "the most delay"};
constexpr Field kTid{.control = "IdTID", .reader = Reader::Int, .note = "the ID wanted; empty: any",
                     .range = {0, 65535, kIdBox}};
constexpr Field kSid{.control = "IdSID", .reader = Reader::Int, .note = "the secret ID wanted; empty: any",
                     .range = {0, 65535, kIdBox}};
constexpr Field kShinyPid{.control = "IdShinyPID", .reader = Reader::Int64,
                          .note = "a PID the pair must make shiny; empty: none"};
constexpr Field kFields[] = {kYear, kDelayMin, kDelayMax, kTid, kSid, kShinyPid};
constexpr ShownBox kBoxes[] = {
    {kDelayBox, "{box} when the delays are not so; {box} when all three are empty"},
    {kNothingWanted},
};
constexpr OutputFile kFiles[] = {{engine::kIdSearchFileName, "one row per start-up seed whose pair is wanted"}};


// A field that may be left empty.
std::optional<int32_t> ReadOptional(Form& f, const Field& field) {
  // Blank has to be told apart from 0, because 0 is an ID that can be wanted.
  if (IsBlank(f, field)) return std::nullopt;
  return ReadField(f, field);
}

// The rows to the file, and the first of them to the memo.
class RowSink : public rng::LineSink {
 public:
  RowSink(Form& f, rng::Cp932LineFile& file) : form_(f), file_(file) {}
  void Line(std::string_view row) override {
    file_.Line(row);
    // The file gets every row, the memo only the first kIdSearchMemoRows; shown_ stops counting at
    // that limit.
    if (shown_ < engine::kIdSearchMemoRows) {
      form_.MemoAppend(kSeedMemo, row);
      ++shown_;
    }
  }

 private:
  Form& form_;
  rng::Cp932LineFile& file_;
  uint32_t shown_ = 0;
};

// The window's Stop, and a file that can no longer be written, both end the search.
class SearchProgress : public FormProgress {
 public:
  SearchProgress(Form& f, const rng::Cp932LineFile& file) : FormProgress(f), file_(file) {}
  // A file gone bad counts as a stop, so a long search does not run on with its rows lost.
  bool Stopped() const override { return !file_.Good() || FormProgress::Stopped(); }

 private:
  const rng::Cp932LineFile& file_;
};

void SearchIds(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kSeedMemo);
  engine::IdSearchSettings s;
  s.year = ReadField(f, kYear);
  s.delayMin = ReadField(f, kDelayMin);
  s.delayMax = ReadField(f, kDelayMax);
  // One test covers both ends and the order: 600 to 500 is refused, 500 to 500 is a range of one
  // delay. The lines below rely on EndWithBox not coming back.
  if (s.delayMin < 0 || s.delayMin > s.delayMax || s.delayMax > 65535) EndWithBox(f, kDelayBox);
  // The condition tests whether a value is present, not whether it is nonzero, so an entered 0
  // sets s.tid to 0 while an empty box leaves it unset.
  if (const std::optional<int32_t> tid = ReadOptional(f, kTid)) s.tid = static_cast<uint32_t>(*tid);
  if (const std::optional<int32_t> sid = ReadOptional(f, kSid)) s.sid = static_cast<uint32_t>(*sid);
  if (!IsBlank(f, kShinyPid)) s.shinyPid = ReadLow32(f, kShinyPid);
  // With none of the three set there is nothing to match rows against, so the run ends before a
  // file is created.
  if (!s.tid && !s.sid && !s.shinyPid) EndWithBox(f, kNothingWanted);

  DiskFolder folder;
  std::unique_ptr<rng::OutputFile> created = folder.Create(rng::Tr(kFiles[0].name));
  if (!created) {
    ReportFileFailure(f, folder, kSeedMemo);
    return;
  }
  rng::Cp932LineFile file(std::move(created));
  // The header goes straight to the file, past RowSink, so it neither shows in the memo nor uses
  // up one of its rows.
  file.Line(rng::Tr(engine::kIdSearchHeader));
  RowSink rows(f, file);
  SearchProgress progress(f, file);
  const engine::IdSearchResult r = engine::RunIdSearch(s, rows, progress);
  // Close comes before the test of r.stopped: a write failure also makes SearchProgress report a
  // stop, and must be shown as a file failure, not as the user's stop.
  if (!file.Close()) {
    ReportFileFailure(f, folder, kSeedMemo);
    return;
  }
  if (r.stopped) {
    f.MemoAppend(kSeedMemo, rng::Tr(kStopped));
    return;
  }
  // Exactly kIdSearchMemoRows rows are all in the memo already, so only a larger number needs the
  // line that points to the file.
  if (r.rows > engine::kIdSearchMemoRows)
    f.MemoAppend(kSeedMemo, engine::MemoFirstRowsLine(r.rows, rng::Tr(kFiles[0].name)));
  f.MemoAppend(kSeedMemo, engine::IdSearchEndLine(r.rows));
  if (r.capped) f.MemoAppend(kSeedMemo, rng::Tr(engine::kIdSearchCapLine));
}

}  // namespace

const Tool kIdSearchTool{
    .name = "id-search",
    .button = "IdSearchButton",
    .summary = "the start-up seeds of a year and delay range that give a new game a wanted ID, secret ID or shiny PID",
    .run = SearchIds,
    .fields = kFields,
    .longRun = true,
    .output = "SeedMemo, emptied first: the first 1000 rows as in the file (start-up seed, hour, delay, ID, secret "
              "ID) as they are found, a line naming the file's number of rows when it holds more than the memo "
              "shows, the end line with the number of rows, and a last line when the search stopped at 100000 rows; "
              "a line when the file cannot be created or written, or when the search was stopped",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
