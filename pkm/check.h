// The check of one creature: its values line and the verdict, a pattern label or whether a
// Chain Shiny origin explains it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/sink.h"

namespace pkm {

inline constexpr std::string_view kChainShinyVerdict = "Chain Shiny";
inline constexpr std::string_view kNoCombination = "一致する組み合わせは見つかりませんでした";
// Written after the path of a dropped file that could not be opened.
inline constexpr std::string_view kCannotOpen = "ファイルを開けませんでした";

struct IdPair {
  int32_t tid;
  int32_t sid;
};

// "個体値 = %08X , 性格値 = %08X": the IV word as it stands (bits 30 and 31 too) and the PID.
std::string ValuesLine(uint32_t ivWord, uint32_t pid);

// Writes the values line, then the pattern label, or (when no pattern fits) "Chain Shiny" or
// "一致する組み合わせは見つかりませんでした". `ids` is asked for the ID pair only in that last case.
void CheckCreature(uint32_t pid, uint32_t ivWord, const std::function<IdPair()>& ids, rng::LineSink& out);

}  // namespace pkm
