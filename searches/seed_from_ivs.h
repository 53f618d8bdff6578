// Seed identification: from the IVs and nature of a creature just met, the seeds the game can be
// at, assuming the creature came from four consecutive calls (PID low, PID high, IV half, IV half).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SeedCandidate {
  uint32_t seed;  // the seed one call after the second IV call
  uint32_t pid;
};

// Every candidate whose PID has the nature `natureIndex` (-1 or out of range: none), in the order
// of the low 16 bits of the seed right after the second IV call, bit 31 of that seed clear first.
std::vector<SeedCandidate> FindSeedFromIvs(uint32_t ivWord, int32_t natureIndex);

// "IVs %08x , %02X": the memo line before the search.
std::string SeedSearchHeader(uint32_t ivWord, int32_t natureIndex);
// The memo line of candidate `number` (counted from 1).
std::string SeedCandidateLine(int number, const SeedCandidate& c);
// "0x%08X", the text that the seed and PID fields receive.
std::string Hex32(uint32_t value);

inline constexpr const char* kSeedNotFound = "見つからない";
inline constexpr const char* kSeedSeveral = "個補が二つ以上ある";
inline constexpr const char* kSeedSearchEnd = "------------------------------------------------------------";

}  // namespace engine
