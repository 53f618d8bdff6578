// The header and rows of the frame lists and searches of the "wild" and "gba" tabs (UTF-8; the
// files turn them into code page 932 with CR LF):
//   回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い
// then, on the "wild" tab, 持ち物,電話,ペラップ, and with a place ポケモン,特性.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/lang.h"

namespace engine {

// The held item column's texts, by the wild frame's item (none, 50%, 5%).
inline constexpr std::array<std::string_view, 3> kWildItemNames = {"なし", "50%", "5%"};

// The words a row shows in one language: the natures, the hidden-power types, the level of a
// slot's highest and the held items. A run takes them once, so that no row looks a text up.
struct RowWords {
  rng::Language language = rng::Language::Japanese;
  std::array<std::string_view, 25> natures;
  std::array<std::string_view, 16> types;
  std::string_view highest;               // "最高"
  std::array<std::string_view, 3> items;  // kWildItemNames
};
const RowWords& RowWordsIn(rng::Language language);
// The words of the current language.
const RowWords& CurrentRowWords();

// What a row shows of one frame.
struct FrameRowCells {
  uint32_t frame = 0;
  bool encounter = true;  // 出現 ○ or ×
  int32_t slot = -1;      // 0-based; -1 "-"
  int32_t level = -1;     // 0 "最高"; -1 "-"
  uint32_t pid = 0;
  uint32_t ivWord = 0;
  // The wild columns: the held item's text ("-" when none is drawn) and the frame's first call
  // (its phone answer "EKP"[r % 3] and Chatot's pitch).
  std::string_view item = "-";
  uint32_t firstCall = 0;
  // The "wild" tab with a place: the gender by the species' ratio byte (-1: by the shape's ratio;
  // 0 ♂ only, 254 ♀ only, 255 genderless "-"), and the species' and its ability's names.
  int32_t speciesRatio = -1;
  std::string_view species = {}, ability = {};
};

// How the rows of a list are shown: the ratio the gender is judged against, the IDs of the
// shiny column, whether the wild columns (持ち物, 電話, ペラップ) are there, and the words of the
// language that was current when the shape was made.
struct FrameRowShape {
  uint32_t ratio = 127;
  uint32_t tid = 0, sid = 0;
  bool wildColumns = true;
  bool speciesColumns = false;  // ポケモン,特性 after the wild columns
  const RowWords* words = &CurrentRowWords();
};

// The header in the current language.
std::string_view FrameRowHeader(bool wildColumns);
// The header of rows with the species columns (ポケモン,特性 after the wild columns).
std::string FrameRowHeader(const FrameRowShape& shape);
// Appends the row, without a line end.
void AppendFrameRow(std::string& out, const FrameRowCells& c, const FrameRowShape& shape);
std::string FrameRow(const FrameRowCells& c, const FrameRowShape& shape);

// The phone answer of a call's output: "E", "K" or "P".
constexpr char PhoneAnswer(uint32_t output) { return "EKP"[output % 3]; }

}  // namespace engine
