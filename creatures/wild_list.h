// The frame list of the "wild" tab: every frame 0..count-1 after a seed, one row each in
// 野生リスト.csv, and the rows that pass the filter to the memo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/output_file.h"
#include "core/sink.h"
#include "creatures/frame_filter.h"
#include "creatures/frame_list.h"
#include "creatures/wild_frame.h"

namespace engine {

inline constexpr std::string_view kWildListFileName = "野生リスト.csv";
inline constexpr int32_t kWildCountMax = 1000000;

struct WildListSettings {
  uint32_t seed = 0;
  int32_t count = 1000;  // 1..kWildCountMax
  WildSettings wild;
  FrameFilter filter;  // its ratio and IDs are the settings'
};

using WildListResult = FrameListResult;

// "野生リスト.csvに%d行を出力しました。フィルタを通ったのは%d行です。" in the current language.
std::string WildListEndLine(uint32_t rows, uint32_t passed);

// Creates the file (its name and header in the current language, header first) and writes the rows; the memo gets the first kFrameListMemoRows
// passing rows and, when the list is done, the end line. A stop or a failed write leaves the
// header and the rows written so far, whole lines in order.
WildListResult WriteWildList(const WildListSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                             rng::Progress& progress);

}  // namespace engine
