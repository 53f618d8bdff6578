// The trainer ID and secret ID of a new game: the game seeds the Mersenne Twister with the
// start-up seed, discards one output and takes the next, y: ID = y & 0xFFFF, secret ID = y >> 16.
// The ID search runs every start-up seed of a year and a range of delays and keeps those whose
// pair passes the filters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/sink.h"

namespace engine {

struct TrainerIds {
  uint32_t id;   // 0..65535
  uint32_t sid;  // 0..65535
};

TrainerIds IdsOfSeed(uint32_t seed);

// "seed 0x%08X ID %05d 裏ID %05d"
std::string IdsOfSeedLine(uint32_t seed);

inline constexpr std::string_view kIdSearchFileName = "ID検索.csv";
inline constexpr std::string_view kIdSearchHeader = "初期seed,時,遅延,ID,裏ID";
inline constexpr uint32_t kIdSearchRowCap = 100000;  // rows at most
inline constexpr uint32_t kIdSearchMemoRows = 1000;  // rows the memo shows
inline constexpr uint32_t kIdSearchStretch = 64;     // delays run between two stops and progress reports
inline constexpr std::string_view kIdSearchCapLine = "100000件で打ち切りました。遅延の範囲を狭めてください";
// "ID検索終了。%d件見つかりました。結果はID検索.csvに出力されました。"
std::string IdSearchEndLine(uint32_t rows);

// How the seeds are run: Auto takes the widest vectors the processor has (AVX2 on x86-64 where
// present, else the build's 128-bit vectors: SSE2, or SIMD128 in WebAssembly); tests and
// benchmarks may name a way (Avx2 where the processor lacks it runs as Vector128).
enum class IdSearchPath { Auto, Scalar, Vector128, Avx2 };

struct IdSearchSettings {
  int32_t year = 2000;                 // 2000..2099
  int32_t delayMin = 0, delayMax = 0;  // 0 <= min <= max <= 65535
  std::optional<uint32_t> tid;         // 0..65535; none: any
  std::optional<uint32_t> sid;         // 0..65535; none: any
  std::optional<uint32_t> shinyPid;    // keep a pair only when it makes this PID shiny
  uint32_t cap = kIdSearchRowCap;      // tests may set a smaller cap
  IdSearchPath path = IdSearchPath::Auto;
};

struct IdSearchResult {
  uint32_t rows = 0;     // rows given to the sink
  bool capped = false;   // there were more than the cap
  bool stopped = false;  // the user asked to stop; the rows given are whole and in order
};

// Every start-up seed (t << 24) + (h << 16) + (year - 2000 + d) of the seed tab's formula, for
// every top byte t (a month x day + minute + second of the year; every year makes all 256), hour
// h 0..23 and delay d of the range, a delay that carries into the hour byte included. Each seed
// whose pair passes gives the row "%08X,%02d,%d,%05d,%05d" (seed, hour, delay, ID, secret ID) to
// `rows`, ordered by delay, then seed; at most settings.cap rows. The seeds run on the vector
// unit in ordered blocks of kIdSearchStretch delays (searches/ordered_blocks.h); the sink is
// called from one thread at a time, in row order, as each block is done; a stop keeps every row
// of the blocks before the first one not finished, and is asked for before each top byte.
IdSearchResult RunIdSearch(const IdSearchSettings& s, rng::LineSink& rows, rng::Progress& progress);

// The vectors Auto runs on in this process ("AVX2", "SSE2", "WebAssembly SIMD", ...).
std::string_view IdSearchVectorUnit();

}  // namespace engine
