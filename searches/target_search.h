// Target search: the start-up seeds of a year and a delay range, and the frames after them, whose
// IV-list row passes the list filter. A start-up seed is I = (t << 24) + (h << 16) + (Y - 2000 + d)
// for a top byte t, an hour h (0..23) and a delay d; the list starts A calls after I, and frame f
// is the creature that the list's row f shows (the list's own generation and filter).
//
// The rows are found one of three ways, whichever the filter makes cheapest:
//   Forward:  every seed in ascending order, every frame, until the row cap is passed; for filters
//             that many rows pass.
//   FromIvs:  every IV word that the filter lets through gives the few states whose two calls make
//             it (seed-recovery tables); the PID before it, the nature search walked back, and the
//             frames walked back give the seeds.
//   FromPids: every PID that the filter lets through (the shiny PIDs of the ID pair, or the PIDs of
//             a nature and gender) gives the states that make it, then the same walk back.
// Every row found backwards is made again forward from its seed by the list's own generation and
// tested with the list's filter, so the set of rows is exactly the one the forward walk finds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/shiny_filter.h"
#include "core/sink.h"
#include "creatures/iv_list.h"
#include "searches/startup_search.h"

namespace engine {

inline constexpr std::string_view kTargetFileName = "初期seed検索.csv";
// The file's header is "初期seed,時,遅延," and this.
inline constexpr std::string_view kTargetRowHeader = "回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値";
inline constexpr uint32_t kTargetRowCap = kStartupRowCap;
inline constexpr int32_t kTargetFrameMax = 1000000;
inline constexpr std::string_view kTargetCapLine = kStartupCapLine;

enum class TargetMethod { Auto, Forward, FromIvs, FromPids };

// The calls from a start-up seed to frame 0 of its STEP-2 list: A (none when <= 0), then the offset
// (not in the plain rule).
inline uint32_t ListCallsToFrameZero(ListKind kind, int32_t advance, int32_t offset) {
  const uint32_t a = advance > 0 ? static_cast<uint32_t>(advance) : 0;
  return kind == ListKind::Plain ? a : a + static_cast<uint32_t>(offset);
}

struct TargetSettings {
  int32_t year = 2000;                 // 2000..2099
  int32_t delayMin = 0, delayMax = 0;  // 0 <= min <= max <= 65535
  int32_t frameMax = 0;                // frames 0..frameMax; 0..kTargetFrameMax
  int32_t advance = 0;                 // calls from the start-up seed to the list's start; none when <= 0
  ListKind kind = ListKind::Sync;
  uint32_t syncNature = 0;  // the synchronize nature 0..24 (Sync)
  int32_t offset = 0;       // calls skipped after a frame's base (Sync and NoSync), at least 0
  rng::strShinyFilter filter;
  TargetMethod method = TargetMethod::Auto;  // tests and benchmarks may name one
  uint32_t cap = kTargetRowCap;              // tests may set a smaller cap
};

struct TargetRow {
  uint32_t seed;  // the start-up seed I
  uint32_t frame;
  uint32_t pid;
  uint32_t ivWord;
};

using TargetFound = StartupFound<TargetRow, TargetMethod>;

// The way Auto takes for these settings.
TargetMethod ChooseTargetMethod(const TargetSettings& s);

// The first cap + 1 rows (more than cap rows: there are more than the file may hold).
TargetFound FindTargets(const TargetSettings& s, rng::Progress& progress);

struct TargetResult {
  ListEnd end = ListEnd::Done;
  uint32_t rows = 0;  // rows written to the file
  bool capped = false;
  TargetMethod method = TargetMethod::Auto;
};

// Creates the file (header first), finds the rows and writes them; the memo gets the first rows,
// the cap line when there were more, and the end line when the search is done. A stop leaves the
// header and the rows written so far, whole lines in order.
TargetResult RunTargetSearch(const TargetSettings& s, rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress);

}  // namespace engine
