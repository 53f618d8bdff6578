// What the start-up seed searches share on the form: the year, the delay range and the last
// frame, read the same way with the same boxes; and a run into the current folder that ends as
// ShowWriterEnd (app/handlers/common.h) says.
#pragma once

#include <string_view>

#include "app/disk_folder.h"
#include "app/handlers/common.h"
#include "app/memo_sink.h"
#include "app/tool.h"
#include "app/tools/seed_tab.h"
#include "searches/startup_search.h"

namespace app {

inline constexpr std::string_view kStartupDelayBox =
    "遅延は0から65535までの範囲で、最小が最大以下になるように入力してください";

// The names of a tab's fields; `frameMax` with the range of its frames and the box outside it.
struct StartupSearchFieldNames {
  std::string_view year, delayMin, delayMax, frameMax;
  Range frames;
};

struct StartupSearchFields {
  Field year, delayMin, delayMax, frameMax;
  constexpr std::array<Field, 4> All() const { return {year, delayMin, delayMax, frameMax}; }
};

constexpr StartupSearchFields MakeStartupSearchFields(const StartupSearchFieldNames& n) {
  return {.year = {.control = n.year, .reader = Reader::Int, .note = "the year of the start-up dates",
                   .range = kGameYear, .clock = Clock::Year},
          .delayMin = {.control = n.delayMin, .reader = Reader::Int,
                       .note = "the least delay; 0 <= least <= most <= 65535"},
          .delayMax = {.control = n.delayMax, .reader = Reader::Int, .note = "the most delay"},
          .frameMax = {.control = n.frameMax, .reader = Reader::Int,
                       .note = "frames 0 to this after each seed are searched", .range = n.frames}};
}

struct StartupSearchInput {
  engine::StartupSeeds seeds;
  int32_t frameMax = 0;
};

// Reads the four fields in their order; a value outside its range shows its box and ends the tool.
StartupSearchInput ReadStartupSearch(Form& f, const StartupSearchFields& fields);

// Runs `run(folder, memo, progress)`, a search that writes its file into the current folder and its
// lines to the memo `memoName` and returns how its file ended; then shows that end.
template <class Run>
void RunIntoCurrentFolder(Form& f, std::string_view memoName, Run&& run) {
  DiskFolder folder;
  MemoSink memo(f, memoName);
  FormProgress progress(f);
  ShowWriterEnd(f, memoName, folder, run(folder, memo, progress));
}

}  // namespace app
