/*
 * Hands WriteFrameList a callback that builds one frame from its state, appends the row and
 * returns the filter's verdict, so both list and memo come from the same generated frame.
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
  // Clamped before the cast: a count of -1 would otherwise become 4294967295 rows.
  const uint32_t count = s.count > 0 ? static_cast<uint32_t>(s.count) : 0;
  const auto frame = [&](uint32_t state, uint32_t f, std::string& row) {
    const WildFrame w = GenerateWildFrame(state, s.wild);
    AppendFrameRow(row, WildRowCells(f, w, s.wild, *shape.words), shape);
    return WildFramePasses(s.filter, w, s.wild);
  };
  return WriteFrameList(rng::Tr(kWildListFileName), FrameRowHeader(shape), s.seed, count, folder, memo, progress, frame);
}

}  // namespace engine
