// The secret ID (裏ID) that one shiny PID and the trainer ID imply.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The shiny test fixes every bit of the secret ID but the lowest three: the eight IDs low..low+7
// all make the PID shiny for the trainer ID.
struct SidRange {
  uint32_t low;          // the lowest secret ID of the range
  std::string memoLine;  // "計算終わり 裏IDは %05d～%05d " with low and low + 7
  std::string sidText;   // low in unsigned decimal, the text of the secret ID field
};

SidRange SidFromShinyPid(uint32_t tid, uint32_t pid);

}  // namespace engine
