// The start-up seed searches of the egg tab: the start-up seeds I = (t << 24) + (h << 16) +
// (year - 2000 + d) of every top byte t, hour h (0..23) and delay d of a range, in ascending
// order, and for each the held advances (egg-search) or the pickup frames (egg-iv-search) 0..max
// whose egg passes the filter. Each row is "%08X,%02d,%d," (seed, hour, delay) followed by the
// egg's row as the egg tools write it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/output_file.h"
#include "core/sink.h"
#include "creatures/egg.h"
#include "searches/startup_search.h"

namespace engine {

inline constexpr std::string_view kEggSearchFileName = "タマゴseed検索.csv";
inline constexpr std::string_view kEggIvSearchFileName = "タマゴ個体値seed検索.csv";
inline constexpr int32_t kEggSearchFrameMax = 1000;

// How the held search runs the Twister: Auto takes the widest vectors the processor has (as the
// ID search); tests and benchmarks may name a way.
enum class EggSearchPath { Auto, Scalar, Vector128 };

struct EggSearchSettings {
  StartupSeeds seeds;
  int32_t frameMax = 0;  // held advances 0..frameMax; 0..kEggSearchFrameMax
  HeldEggSettings held;
  HeldEggFilter filter;
  uint32_t cap = kStartupRowCap;  // tests may set a smaller cap
  EggSearchPath path = EggSearchPath::Auto;
};

struct EggIvSearchSettings {
  StartupSeeds seeds;
  int32_t frameMax = 0;  // pickup frames 0..frameMax; 0..kEggSearchFrameMax
  EggGame game = EggGame::DiamondPearlPlatinum;
  SixIvs a{}, b{};
  EggIvFilter filter;
  uint32_t cap = kStartupRowCap;
};

// The searches' runs (searches/startup_search.h): the file with its header, the rows, the memo's
// first rows as they are found, the cap line and the end line. The seeds are run in ordered blocks
// (searches/ordered_blocks.h), with a poll for a stop every few dozen seeds.
StartupSearchEnd RunEggSearch(const EggSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                              rng::Progress& progress);
StartupSearchEnd RunEggIvSearch(const EggIvSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                                rng::Progress& progress);

}  // namespace engine
