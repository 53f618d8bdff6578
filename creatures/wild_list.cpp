#include "creatures/wild_list.h"

#include <cstdio>

#include "core/cp932_line_file.h"
#include "core/rng.h"

namespace engine {

namespace {

constexpr uint32_t kPollFrames = 4096;  // frames between polls for a stop and progress reports

}  // namespace

std::string WildListEndLine(uint32_t rows, uint32_t passed) {
  char line[160];
  std::snprintf(line, sizeof line, "%sに%u行を出力しました。フィルタを通ったのは%u行です。",
                std::string(kWildListFileName).c_str(), rows, passed);
  return line;
}

WildListResult WriteWildList(const WildListSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                             rng::Progress& progress) {
  WildListResult r;
  std::unique_ptr<rng::OutputFile> created = folder.Create(kWildListFileName);
  if (!created) {
    r.end = ListEnd::CannotCreate;
    return r;
  }
  rng::Cp932LineFile file(std::move(created));
  file.Line(FrameRowHeader(true));
  const FrameRowShape shape = WildRowShape(s.wild);
  const uint32_t count = s.count > 0 ? static_cast<uint32_t>(s.count) : 0;
  uint32_t state = s.seed;
  std::string row;
  for (uint32_t frame = 0; frame < count; ++frame, state = rng::PrngNext(state)) {
    if (frame % kPollFrames == 0) {
      progress.Advance(frame, count);
      if (progress.Stopped()) {
        r.end = ListEnd::Stopped;
        break;
      }
      if (!file.Good()) break;
    }
    const WildFrame w = GenerateWildFrame(state, s.wild);
    row.clear();
    AppendFrameRow(row, WildRowCells(frame, w), shape);
    file.Line(row);
    ++r.rows;
    if (s.filter.Passes(w.encounter, w.slot, w.pid, w.ivWord) && r.passed++ < kWildMemoRows) memo.Line(row);
  }
  if (!file.Close()) {
    r.end = ListEnd::WriteFailed;
    return r;
  }
  if (r.end == ListEnd::Done) {
    progress.Advance(count, count);
    memo.Line(WildListEndLine(r.rows, r.passed));
  }
  return r;
}

}  // namespace engine
