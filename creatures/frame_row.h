// The header and rows of the frame lists and searches of the "wild" and "gba" tabs (UTF-8; the
// files turn them into code page 932 with CR LF):
//   回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い
// then, on the "wild" tab, 持ち物,電話,ペラップ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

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
};

// How the rows of a list are shown: the ratio the gender is judged against, the IDs of the
// shiny column, and whether the wild columns (持ち物, 電話, ペラップ) are there.
struct FrameRowShape {
  uint32_t ratio = 127;
  uint32_t tid = 0, sid = 0;
  bool wildColumns = true;
};

std::string_view FrameRowHeader(bool wildColumns);
// Appends the row, without a line end.
void AppendFrameRow(std::string& out, const FrameRowCells& c, const FrameRowShape& shape);
std::string FrameRow(const FrameRowCells& c, const FrameRowShape& shape);

// The phone answer of a call's output: "E", "K" or "P".
constexpr char PhoneAnswer(uint32_t output) { return "EKP"[output % 3]; }

}  // namespace engine
