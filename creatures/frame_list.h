// The frame lists of the frame tabs ("wild", "gba"): every frame 0..count-1 after a seed, one row
// each in the list's file (code page 932, CR LF; the header first), and the rows that pass the
// filter to the memo, the first kFrameListMemoRows of them, then the end line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/cp932_line_file.h"
#include "core/output_file.h"
#include "core/rng.h"
#include "core/sink.h"
#include "creatures/frame_row.h"
#include "creatures/iv_list.h"  // ListEnd

namespace engine {

inline constexpr uint32_t kFrameListMemoRows = 1000;  // passing rows shown in the memo at most
inline constexpr uint32_t kFrameListPollFrames = 4096;  // frames between polls for a stop and progress

struct FrameListResult {
  ListEnd end = ListEnd::Done;
  uint32_t rows = 0;    // rows written to the file
  uint32_t passed = 0;  // of them, the rows that passed the filter
};

// "%sに%d行を出力しました。フィルタを通ったのは%d行です。" with the file's name, in the current language.
std::string FrameListEndLine(std::string_view fileName, uint32_t rows, uint32_t passed);

// Creates `fileName` and writes the rows of frames 0..count-1 after `seed`; `frame(state, f, row)`
// appends frame f's row (its first state `state`) to `row` and returns whether it passes the
// filter. A stop or a failed write leaves the header and the rows written so far, whole lines in
// order, and no end line.
template <class Frame>
FrameListResult WriteFrameList(std::string_view fileName, std::string_view header, uint32_t seed, uint32_t count,
                               rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress,
                               Frame&& frame) {
  FrameListResult r;
  std::unique_ptr<rng::OutputFile> created = folder.Create(fileName);
  if (!created) {
    r.end = ListEnd::CannotCreate;
    return r;
  }
  rng::Cp932LineFile file(std::move(created));
  file.Line(header);
  uint32_t state = seed;
  std::string row;
  for (uint32_t f = 0; f < count; ++f, state = rng::PrngNext(state)) {
    if (f % kFrameListPollFrames == 0) {
      progress.Advance(f, count);
      if (progress.Stopped()) {
        r.end = ListEnd::Stopped;
        break;
      }
      if (!file.Good()) break;
    }
    row.clear();
    const bool passes = frame(state, f, row);
    file.Line(row);
    ++r.rows;
    if (passes && r.passed++ < kFrameListMemoRows) memo.Line(row);
  }
  if (!file.Close()) {
    r.end = ListEnd::WriteFailed;
    return r;
  }
  if (r.end == ListEnd::Done) {
    progress.Advance(count, count);
    memo.Line(FrameListEndLine(fileName, r.rows, r.passed));
  }
  return r;
}

}  // namespace engine
