#include "creatures/frame_row.h"

#include <cstdio>

#include "core/chatot_pitch.h"
#include "core/hidden_power.h"
#include "core/rng.h"
#include "creatures/frame_filter.h"

namespace engine {

namespace {

constexpr std::string_view kHeader =
    "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い,持ち物,電話,"
    "ペラップ";
constexpr std::string_view kWildHeaderTail = ",持ち物,電話,ペラップ";

void AppendNumber(std::string& out, int64_t v) {
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
  out.append(text, static_cast<size_t>(n));
}

}  // namespace

std::string_view FrameRowHeader(bool wildColumns) {
  return wildColumns ? kHeader : kHeader.substr(0, kHeader.size() - kWildHeaderTail.size());
}

void AppendFrameRow(std::string& out, const FrameRowCells& c, const FrameRowShape& shape) {
  AppendNumber(out, c.frame);
  out += c.encounter ? ",○," : ",×,";
  if (c.slot >= 0) {
    AppendNumber(out, c.slot);
  } else {
    out += '-';
  }
  out += ',';
  if (c.level > 0) {
    AppendNumber(out, c.level);
  } else {
    out += c.level == 0 ? "最高" : "-";
  }
  char pid[16];
  std::snprintf(pid, sizeof pid, ",%08X,", c.pid);
  out += pid;
  out += rng::kNatureNames[rng::NatureIndex(c.pid)];
  out += (c.pid & 1u) ? ",2," : ",1,";
  AppendNumber(out, rng::GenderValue(c.pid));
  switch (GenderOf(c.pid, shape.ratio)) {
    case FrameGender::None:
      out += ",-";
      break;
    case FrameGender::Male:
      out += ",♂";
      break;
    case FrameGender::Female:
      out += ",♀";
      break;
  }
  for (const uint32_t iv : ShownIvsOf(c.ivWord)) {
    out += ',';
    AppendNumber(out, iv);
  }
  const rng::strMezapa hidden = rng::GetMezapa(c.ivWord);
  out += ',';
  out += hidden.type;
  out += ',';
  AppendNumber(out, hidden.power);
  const uint32_t v = rng::ShinyValue(c.pid, shape.tid, shape.sid);
  if (v < 8) {
    out += ",★";
    AppendNumber(out, v);
  } else {
    out += ",-";
  }
  if (!shape.wildColumns) return;
  out += ',';
  out += c.item;
  out += ',';
  out += PhoneAnswer(c.firstCall);
  out += ',';
  out += rng::ChatotPitchName(rng::ChatotValueOfOutput(c.firstCall));
}

std::string FrameRow(const FrameRowCells& c, const FrameRowShape& shape) {
  std::string row;
  AppendFrameRow(row, c, shape);
  return row;
}

}  // namespace engine
