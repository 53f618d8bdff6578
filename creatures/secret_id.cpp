#include "creatures/secret_id.h"

#include "core/format.h"
#include "core/lang.h"

namespace engine {

SidRange SidFromShinyPid(uint32_t tid, uint32_t pid) {
  const uint32_t c = (pid >> 16) ^ (pid & 0xFFFFu);
  const uint32_t low = ((tid >> 3) ^ (c >> 3)) << 3;
  // %d prints the 32-bit pattern as a signed number, as the line always has.
  SidRange r{low,
             rng::Format(rng::Tr("計算終わり 裏IDは %05d～%05d "), static_cast<int32_t>(low),
                         static_cast<int32_t>(low + 7u)),
             std::to_string(low)};
  return r;
}

}  // namespace engine
