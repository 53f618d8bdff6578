// Encounter-check planning: how many encounter checks, made while walking, move the RNG from a
// seed to a target number of calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/sink.h"

namespace engine {

enum class Terrain { Grass, Surfing };

inline constexpr std::string_view kGrassText = "草むら・ダンジョン";
inline constexpr std::string_view kSurfingText = "なみのり";
// The line for a terrain text that is neither entry of the drop-down.
inline constexpr std::string_view kUnknownTerrain = "エラー";

// The terrain of the drop-down's text; nothing for any other text.
std::optional<Terrain> TerrainFromText(std::string_view text);

struct EncounterSettings {
  uint32_t mystery = 0x28;  // 謎の値: the gate roll must be below it to draw the rate roll
  uint32_t rate = 0x0A;     // エンカウント発生率: the rate roll must be below it to draw the third roll
  Terrain terrain = Terrain::Grass;
  uint32_t party = 3;       // 手持ち: taken off the target, kept for the closing 128-step walk
};

struct EncounterPlan {
  uint32_t target;    // after the party-size adjustment
  uint64_t checks;    // encounter checks simulated
  uint64_t position;  // calls consumed; equals target unless the last check passed it
  bool stopped = false;  // the run was stopped before it reached the target
  bool exact() const { return position == target; }
};

// One encounter check's roll of a call: its output divided by 656, 0 to 99.
constexpr uint32_t Roll(uint32_t seed) { return (seed >> 16) / 656u; }

// Simulates encounter checks from `seed` until `target` (after the party adjustment) is reached
// or passed, and writes the adjustment line (when the target is at least the party size) and
// the result line. Positions are counted in 64 bits, so a target close to 2^32 cannot wrap.
// A target near 2^32 takes seconds: `progress`, when given, hears how far the run is and may stop
// it, in which case no result line is written.
EncounterPlan PlanEncounterChecks(uint32_t seed, uint32_t target, const EncounterSettings& settings,
                                  rng::LineSink& out, rng::Progress* progress = nullptr);

}  // namespace engine
