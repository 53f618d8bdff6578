// The GBA games' search of a start-up seed and frame for a wanted creature: every 16-bit start-up
// seed of a range (a game whose RNG always starts at one seed: that seed only, Emerald's 0) and
// every frame 0..max after it whose frame passes the filter, ascending by seed, then frame.
//
// Two ways, by what the filter lets through:
//   FromIvs: every IV word inside the filter's IV ranges gives, through the seed-recovery tables,
//            the few states whose IV calls make it; the PID before them and the PID loop and the
//            calls before it walked back give the frames' first states, each turned into a
//            distance from the start-up seeds by the generator's jump (the number of calls between
//            two states is found bit by bit in 32 steps), so frames up to 1,000,000,000 cost no
//            more than a few.
//   Forward: every seed and frame in order, until more rows than the cap are found.
// Every frame found backwards is made again forward and tested with the filter, so the rows are
// exactly those of the forward walk.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/output_file.h"
#include "core/sink.h"
#include "creatures/frame_row.h"
#include "creatures/iv_list.h"  // ListEnd
#include "creatures/gba_frame.h"

namespace engine {

inline constexpr uint32_t kGbaFrameMax = 1000000000;

enum class GbaSearchWay { Auto, Forward, FromIvs };

struct GbaSearchSettings {
  GbaSettings gen;
  uint32_t seedMin = 0, seedMax = 0;  // the start-up seeds, 0 <= min <= max <= 0xFFFF (not read for a game
                                      // with a fixed start-up seed)
  uint32_t frameMax = 0;              // frames 0..frameMax after each seed
  // The least and most of each IV (packing order: HP, Atk, Def, Spe, SpA, SpD) that the filter
  // lets through; `passes` is the whole filter, tested on every frame found.
  std::array<uint8_t, 6> ivMin{0, 0, 0, 0, 0, 0};
  std::array<uint8_t, 6> ivMax{31, 31, 31, 31, 31, 31};
  std::function<bool(const GbaFrame&)> passes;
  uint32_t cap = 100000;  // rows at most; one more is found to tell that there are more
  GbaSearchWay way = GbaSearchWay::Auto;
};

struct GbaSearchRow {
  uint32_t seed = 0, frame = 0;
  GbaFrame creature;
};

struct GbaSearchFound {
  std::vector<GbaSearchRow> rows;  // ascending by seed, then frame; at most cap + 1
  bool stopped = false;
  GbaSearchWay way = GbaSearchWay::Auto;  // the way taken
};

// The way Auto takes for these settings.
GbaSearchWay ChooseGbaSearchWay(const GbaSearchSettings& s);

GbaSearchFound FindGbaTargets(const GbaSearchSettings& s, rng::Progress& progress);

inline constexpr std::string_view kGbaSearchFileName = "GBAseed検索.csv";

struct GbaSearchEnd {
  ListEnd end = ListEnd::Done;
  uint32_t rows = 0;  // rows written to the file
  bool capped = false;
};

// Creates GBAseed検索.csv ("seed," and the row header; its name and texts in the current language), finds the rows and writes them as
// "%04X," (the start-up seed) and the row, the first cap; the memo gets the first 1,000, the cap
// line when there were more, and "seed検索終了。%d件見つかりました。結果はGBAseed検索.csvに出力されました。".
// A stop leaves the header and the rows written so far, whole lines in order. `shape`: how the
// rows are shown (the ratio and the IDs of the shiny column).
GbaSearchEnd RunGbaSearch(const GbaSearchSettings& s, const FrameRowShape& shape, rng::OutputFolder& folder,
                          rng::LineSink& memo, rng::Progress& progress);

}  // namespace engine
