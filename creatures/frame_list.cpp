/*
 * Builds the closing memo line, passing the name with its length because a string_view need not be
 * zero-terminated.
 */
#include "creatures/frame_list.h"

#include "core/format.h"
#include "core/lang.h"

namespace engine {

std::string FrameListEndLine(std::string_view fileName, uint32_t rows, uint32_t passed) {
  return rng::Format(rng::Tr("%.*sに%u行を出力しました。フィルタを通ったのは%u行です。"),
                     static_cast<int>(fileName.size()), fileName.data(), rows, passed);
}

}  // namespace engine
