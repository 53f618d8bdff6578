/*
 * Joins the wild frame generator, the row text and the filter into one callback for
 * WriteFrameList, which is given the seed, count, file name and header.
 */
#include "creatures/wild_list.h"

#include "core/lang.h"

namespace engine {

std::string WildListEndLine(uint32_t rows, uint32_t passed) {
  return FrameListEndLine(rng::Tr(kWildListFileName), rows, passed);
}

WildListResult WriteWildList(const WildListSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                             rng::Progress& progress) {
  const FrameRowShape shape = WildRowShape(s.wild);
  // A negative count becomes 0 here; cast directly, it would wrap to a huge number.
  const uint32_t count = s.count > 0 ? static_cast<uint32_t>(s.count) : 0;
  const auto frame = [&](uint32_t state, uint32_t f, std::string& row) {
    const WildFrame w = GenerateWildFrame(state, s.wild);
    AppendFrameRow(row, WildRowCells(f, w, *shape.words), shape);
    // The row is already appended by now, so the filter's answer doesn't change its text.
    return s.filter.Passes(w.encounter, w.slot, w.pid, w.ivWord);
  };
  return WriteFrameList(rng::Tr(kWildListFileName), FrameRowHeader(true), s.seed, count, folder, memo, progress, frame);
}

}  // namespace engine
