// IVs to PID: every PID that the eight patterns can give together with one IV set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/sink.h"

namespace engine {

// The labels the result lines carry, by pattern id; none occurs inside another, so a line's
// pattern can be found by searching it for each label.
inline constexpr std::array<std::string_view, 9> kPidLineLabels = {
    "",         "Normal D/P or GBA", "Non-Event D/P or GBA", "Normal-GBA",       "Rare-GBA-Event",
    "Rare GBA", "Ultra-RareGBA",     "UncommonGBAEvent",     "UltraRareGBAEvent"};

// Settings of the calculation's line filter.
struct strFilter {
  std::string natureText;                   // "指定無し" or text that a kept line must contain
  std::string abilityText;                  // likewise for the ability text
  uint8_t genderThreshold = 0;              // a line passes when its gender value is >= this
  std::array<bool, 9> patternOn{};          // by pattern id 1..8
  std::array<std::string, 9> labels{};      // by pattern id 1..8, stored once at start-up
};

// " : Restricted" or " : UnRestricted" for a creature's origin seed.
std::string_view RestrictedSuffix(uint32_t originSeed);

// Formats one result line; returns false when the filter drops it.
bool FormatPidLine(const strFilter& filter, uint32_t pid, std::string_view suffix, std::string& line);

// The header line for an IV word and its six IVs.
std::string IvsToPidHeader(uint32_t ivWord, int32_t hp, int32_t atk, int32_t def, int32_t spa, int32_t spd,
                           int32_t spe);

// Runs the three passes over the low halves of the first IV seed, in ascending order, and
// writes every line that passes the filter.
void ReverseIvsToPid(uint32_t firstHalf, uint32_t secondHalf, const strFilter& filter, rng::LineSink& out);

}  // namespace engine
