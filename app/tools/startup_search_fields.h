// What the start-up seed searches share on the form: the year, the delay range and the last
// frame, read the same way with the same boxes; and the run into the current folder
// (app/tools/folder_run.h) that they end with.
#pragma once

#include <string_view>

#include "app/tool.h"
#include "app/tools/folder_run.h"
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

}  // namespace app
