// "seedと回数を検索" on the "gba" tab: every 16-bit start-up seed of a range (Emerald: seed 0) and
// frame whose frame passes the filter, to GBAseed検索.csv.
#include "searches/gba_search.h"

#include <string>

#include "app/tools/folder_run.h"
#include "app/tools/gba_tab.h"
#include "app/tools/tools.h"

namespace app {

namespace {

// One box serves three failures: a text that is not hexadecimal, a least seed above the most, and
// a most seed above FFFF.
constexpr std::string_view kSeedBox = "seedは0からFFFFまでの16進数で、最小が最大以下になるように入力してください";
constexpr Field kSeedMin{.control = "GbaSeedMin", .reader = Reader::Hex,
                         .note = "the least start-up seed: 0 <= least <= most <= FFFF; not used for Emerald, whose "
                                 "seed is 0"};
constexpr Field kSeedMax{.control = "GbaSeedMax", .reader = Reader::Hex, .note = "the most start-up seed, as the least"};
// Inclusive, unlike gba-list's count: 0 still searches one frame per seed. The work is seeds times
// frames, so seeds 0 to FFFF with 999 here make 65536 * 1000 = 65,536,000 frames.
constexpr Field kFrameMax{.control = "GbaFrameMax", .reader = Reader::Int,
                          .note = "frames 0 to this after each seed are searched",
                          .range = {0, engine::kGbaFrameMax, "フレームは0から1000000000までの数を入力してください"}};
// The tab's fields come first here, in the order SearchGba reads them; gba-list puts its own
// first.
constexpr auto kFields = Fields(kGbaTabFields, std::array{kSeedMin, kSeedMax, kFrameMax});
constexpr ShownBox kBoxes[] = {
    {kGbaLevelBox, "the boxes of the settings and the filter as gba-list's"},
    {kFilterIvBox},
    {kFilterSlotsBoxFormat},
    {kSeedBox, "{box} when the seeds are not so"},
    {kCannotCreateOutput, "a box when the file cannot be created or written"},
    {kWriteFailed},
};
constexpr OutputFile kFiles[] = {
    {engine::kGbaSearchFileName, "one row per start-up seed and frame whose row passes the filter"}};

// Turns the tab's input into search settings: the generator's settings, the seed range, the frame
// limit, the IV ranges and a test for a finished frame. The engine then writes the rows.
void SearchGba(Context& ctx) {
  Form& f = ctx.form;
  f.MemoClear(kGbaMemo);
  const GbaTabInput in = ReadGbaTab(f);
  engine::GbaSearchSettings s;
  s.gen = in.settings;
  // Both texts are fetched for every game but converted only where the start-up seed is free. For
  // a fixed seed they are ignored, whatever they hold, and seedMin and seedMax keep their
  // defaults.
  const std::string leastText = f.Text(kSeedMin.control), mostText = f.Text(kSeedMax.control);
  if (!engine::GbaTraits(s.gen.game).fixedStartupSeed) {
    const uint32_t least = HexOfText(f, kSeedMin, leastText, kSeedBox), most = HexOfText(f, kSeedMax, mostText, kSeedBox);
    // Two tests are enough: least <= most and most <= the maximum also bound the least, and
    // unsigned values cannot be negative.
    if (least > most || most > engine::kGbaStartupSeedMax) EndWithBox(f, kSeedBox);
    s.seedMin = least;
    s.seedMax = most;
  }
  s.frameMax = static_cast<uint32_t>(ReadField(f, kFrameMax));
  // The filter's IV ranges (H A B C D S) in the IV word's order (H A B S C D).
  constexpr size_t kShownOf[6] = {0, 1, 2, 5, 3, 4};
  // Only the last three places move: k = 3 takes entry 5 (S), k = 4 entry 3 (C) and k = 5 entry 4
  // (D). Copying straight across would apply the Speed range to the wrong stat. The values are at
  // most 31, so they fit uint8_t.
  for (size_t k = 0; k < 6; ++k) {
    s.ivMin[k] = static_cast<uint8_t>(in.filter.ivMin[kShownOf[k]]);
    s.ivMax[k] = static_cast<uint8_t>(in.filter.ivMax[kShownOf[k]]);
  }
  const engine::FrameFilter filter = in.filter;
  // Holds its own copy of the filter, so the stored test does not depend on `in`. It passes the
  // same four values as gba-list, so both tools judge a frame alike.
  s.passes = [filter](const engine::GbaFrame& g) { return filter.Passes(g.encounter, g.slot, g.pid, g.ivWord); };

  const engine::FrameRowShape shape = engine::GbaRowShape(in.settings, in.filter.tid, in.filter.sid);
  RunIntoCurrentFolder(f, kGbaMemo, [&](DiskFolder& folder, MemoSink& memo, FormProgress& progress) {
    // The seed is not part of `shape`, which describes the frame's row as in gba-list.
    return engine::RunGbaSearch(s, shape, folder, memo, progress).end;
  });
}

}  // namespace

const Tool kGbaSearchTool{
    .name = "gba-search",
    .button = "GbaSearchButton",
    .summary = "the 16-bit start-up seeds (Emerald: 0) and frames of a GBA game whose frame passes the filter",
    .run = SearchGba,
    .fields = kFields,
    .longRun = true,
    .output = "GbaMemo, emptied first: the file's header, the first 1000 rows as in the file (the start-up seed, "
              "then the row), a line when there were more than 100000 rows, a line naming the file's number of "
              "rows when it holds more than the memo shows, and the end line with the number of rows",
    .files = kFiles,
    .boxes = kBoxes,
};

}  // namespace app
