// PID to IVs: every IV set that the patterns can give together with one PID, and the
// conversion between the six IV fields and one IV word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/sink.h"

namespace engine {

// "性格値 %10u , %s  ,%s , 性別値 %3d": the PID, its coded nature, its ability and gender value.
std::string PidToIvsHeader(uint32_t pid);

// One IV line: the six IVs of `ivWord` (HP, 攻撃, 防御, 特攻, 特防, 素早さ), its hidden power, then
// `label` and `restricted` joined directly.
std::string PidToIvsLine(uint32_t ivWord, std::string_view label, std::string_view restricted);

// "(Restricted)" or "(UnRestricted)" for a reversed-order run's origin seed.
std::string_view PidToIvsRestricted(uint32_t originSeed);

// Finds every RNG run whose calls 1 and 2 give `pid`, normal order first, each pass in ascending
// order of the low half of the seed of call 2, and writes five lines per run (one per layout).
void ReversePidToIvs(uint32_t pid, rng::LineSink& out);

// "0x%08X" of an IV word, as the word field shows it.
std::string IvWordText(uint32_t ivWord);

}  // namespace engine
