// Chain Shiny: the shiny PIDs that the chained method builds bit by bit from fifteen RNG calls
// before it takes the IVs from the next two, recovered from the IVs and the ID pair.
#pragma once

#include <cstdint>
#include <string>

#include "core/sink.h"

namespace engine {

enum class ChainShinyMode {
  List,  // write a line for every PID found
  Test,  // write nothing; answer whether `pid` is among them
};

// Tries every seed of the call that gives the first IV half (upper half `iv1`, low halves
// ascending) whose next call gives the second half `iv2`, and rebuilds the PID of each. Only
// bits 3-15 of tid xor sid enter a PID. List mode returns false; test mode returns true at the
// first PID equal to `pid`. `out` is used in list mode only.
bool ChainShinyScan(uint32_t iv1, uint32_t iv2, int32_t tid, int32_t sid, uint32_t pid, ChainShinyMode mode,
                    rng::LineSink* out);

// Whether `pid` is a Chain Shiny PID of the IV halves and the ID pair.
inline bool IsChainShiny(uint32_t iv1, uint32_t iv2, int32_t tid, int32_t sid, uint32_t pid) {
  return ChainShinyScan(iv1, iv2, tid, sid, pid, ChainShinyMode::Test, nullptr);
}

// "性格値:%010u , 性格:%s , %s , 性別値:%03d , Chain Shiny".
std::string ChainShinyLine(uint32_t pid);

// "個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d, ID:%04X  裏ID:%04X".
std::string ChainShinyHeader(uint32_t ivWord, int32_t hp, int32_t atk, int32_t def, int32_t spa, int32_t spd,
                             int32_t spe, int32_t tid, int32_t sid);

}  // namespace engine
