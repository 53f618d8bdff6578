// The start-up seed search of the "wild" tab: the start-up seeds of a year and delay range (those
// of the target search, searches/startup_search.h), and the frames 0..max after each (frame 0 is
// the seed itself), whose static or wild encounter (creatures/wild_frame.h) passes the frame
// filter.
//
// The rows are found one of three ways, whichever the filter makes cheapest:
//   Forward:  every seed in ascending order, every frame, until the row cap is passed; for filters
//             that many rows pass.
//   FromIvs:  every IV set the filter's ranges let through gives the few states whose two calls
//             make it (seed-recovery tables); the calls before them are walked back by the frame's
//             layout for the kind and lead: the PID search (as far back as it can have started),
//             the nature, メロメロボディ, the level, the slot and the bite.
//   FromPids: with a filter for shiny creatures only, every shiny PID of the ID pair gives the
//             states whose two calls make it, then the same walk back.
// A frame is the same whatever seed it comes from: each frame state found backwards is made
// again forward by the frame's own generation and tested with the filter before its seeds are
// looked for, so the set of rows is exactly the one the forward walk finds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/output_file.h"
#include "core/sink.h"
#include "creatures/frame_filter.h"
#include "creatures/wild_frame.h"
#include "searches/startup_search.h"

namespace engine {

inline constexpr std::string_view kWildSearchFileName = "野生seed検索.csv";
inline constexpr int32_t kWildSearchFrameMax = 1000000;

enum class WildSearchMethod { Auto, Forward, FromIvs, FromPids };

struct WildSearchSettings {
  StartupSeeds seeds;
  int32_t frameMax = 0;  // frames 0..frameMax; 0..kWildSearchFrameMax
  WildSettings wild;
  FrameFilter filter;
  WildSearchMethod method = WildSearchMethod::Auto;  // tests and benchmarks may name one
  uint32_t cap = kStartupRowCap;                     // tests may set a smaller cap
};

struct WildSearchRow {
  uint32_t seed;  // the start-up seed I
  uint32_t frame;
  WildFrame w;
};

using WildSearchFound = StartupFound<WildSearchRow, WildSearchMethod>;

// The way Auto takes for these settings.
WildSearchMethod ChooseWildSearchMethod(const WildSearchSettings& s);

// The first cap + 1 rows (more than cap: there are more than the file may hold).
WildSearchFound FindWildSeeds(const WildSearchSettings& s, rng::Progress& progress);

struct WildSearchResult {
  StartupSearchEnd end;
  WildSearchMethod method = WildSearchMethod::Auto;
};

// Writes 野生seed検索.csv (its name and texts in the current language) and the memo as every
// start-up seed search does (RunStartupSearch).
WildSearchResult RunWildSearch(const WildSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                               rng::Progress& progress);

}  // namespace engine
