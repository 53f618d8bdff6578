// The start-up seed searches of the egg tab: the start-up seeds I = (t << 24) + (h << 16) +
// (year - 2000 + d) of every top byte t, hour h (0..23) and delay d of a range, in ascending
// order, and for each the held advances (egg-search) or the pickup frames (egg-iv-search) 0..max
// whose egg passes the filter. Each row found is "%08X,%02d,%d," (seed, hour, delay) followed by
// the egg's row as the egg tools write it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/sink.h"
#include "creatures/egg.h"

namespace engine {

inline constexpr std::string_view kEggSearchFileName = "タマゴseed検索.csv";
inline constexpr std::string_view kEggIvSearchFileName = "タマゴ個体値seed検索.csv";
inline constexpr std::string_view kStartupRowHead = "初期seed,時,遅延,";
inline constexpr int32_t kEggSearchFrameMax = 1000;

struct StartupRange {
  int32_t year = 2000;                 // 2000..2099
  int32_t delayMin = 0, delayMax = 0;  // 0 <= min <= max <= 65535
  int32_t frameMax = 0;                // 0..kEggSearchFrameMax
};

struct StartupSearchResult {
  uint32_t rows = 0;     // rows given to the sink
  bool capped = false;   // there were more than the cap
  bool stopped = false;  // the user asked to stop; the rows given are whole and in order
};

// How the held search runs the Twister: Auto takes the widest vectors the processor has (as the
// ID search); tests and benchmarks may name a way.
enum class EggSearchPath { Auto, Scalar, Vector128 };

struct EggSearchSettings {
  StartupRange range;
  HeldEggSettings held;
  HeldEggFilter filter;
  uint32_t cap = 100000;
  EggSearchPath path = EggSearchPath::Auto;
};

struct EggIvSearchSettings {
  StartupRange range;
  EggGame game = EggGame::DiamondPearlPlatinum;
  SixIvs a{}, b{};
  EggIvFilter filter;
  uint32_t cap = 100000;
};

// The rows go to `rows` from one thread at a time, in order; at most the cap. The seeds run on
// rng::kWriterThreads threads; Stopped() is asked between hours.
StartupSearchResult RunEggSearch(const EggSearchSettings& s, rng::LineSink& rows, rng::Progress& progress);
StartupSearchResult RunEggIvSearch(const EggIvSearchSettings& s, rng::LineSink& rows, rng::Progress& progress);

}  // namespace engine
