#include "searches/id_search.h"

// The generator's steps (core/mt.h) take and return vectors; they are always inlined, so no
// vector crosses a call between code with and without AVX and GCC's note on the AVX calling
// convention does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/format.h"
#include "core/lang.h"
#include "core/mt.h"
#include "core/portable.h"
#include "searches/ordered_blocks.h"
#include "timing/date_seed.h"

namespace engine {

TrainerIds IdsOfSeed(uint32_t seed) {
  const uint32_t y = rng::MtSecond(seed);
  return {y & 0xFFFFu, y >> 16};
}

std::string IdsOfSeedLine(uint32_t seed) {
  const TrainerIds ids = IdsOfSeed(seed);
  return rng::Format(rng::Tr("seed 0x%08X ID %05u 裏ID %05u"), seed, ids.id, ids.sid);
}

std::string IdSearchEndLine(uint32_t rows) {
  return rng::Format(rng::Tr("ID検索終了。%u件見つかりました。結果は%sに出力されました。"), rows,
                     std::string(rng::Tr(kIdSearchFileName)).c_str());
}

namespace {

// Delays per stretch of the search: a multiple of every way's batch.
constexpr uint32_t kStretchDelays = kIdSearchStretch;

struct IdRow {
  uint32_t seed;
  uint32_t delay;
  uint32_t hour;
  uint32_t y;  // output 1: ID in the low half, secret ID in the high half
};

// What a stretch of delays needs: the seeds' parts and the filters.
struct IdQuery {
  uint32_t year;
  bool anyTid, anySid, anyPid;
  uint32_t tid, sid, pidXor;  // pidXor: the PID's halves xored

  bool Keeps(uint32_t y) const {
    const uint32_t id = y & 0xFFFFu, sid = y >> 16;
    return (anyTid || id == tid) && (anySid || sid == this->sid) && (anyPid || (id ^ sid ^ pidXor) < 8u);
  }
};

// The rows of delays d0..d1 of a top byte and every hour, in the order found (hour, delay).
template <class V, int K>
[[gnu::always_inline]] inline void SearchStretchWith(const IdQuery& q, uint32_t top, uint32_t d0, uint32_t d1,
                                                     std::vector<IdRow>& rows) {
  constexpr uint32_t kBatch = sizeof(V) / sizeof(uint32_t) * K;  // consecutive delays run together
  static_assert(kStretchDelays % kBatch == 0);
  uint32_t out[kBatch];
  for (uint32_t hour = 0; hour < 24; ++hour) {
    // The date formula with month 1 and day `top` (minute and second 0) gives top byte `top`;
    // a later delay adds to the seed as it adds to the low bytes, carry included.
    const uint32_t base = DateSeed({static_cast<int32_t>(d0), static_cast<int32_t>(q.year), 1,
                                    static_cast<int32_t>(top), static_cast<int32_t>(hour), 0, 0});
    for (uint32_t d = d0; d <= d1; d += kBatch) {
      rng::MtSecondOfRun<V, K>(base + (d - d0), out);
      const uint32_t count = std::min(kBatch, d1 - d + 1);
      for (uint32_t i = 0; i < count; ++i)
        if (q.Keeps(out[i])) rows.push_back({base + (d - d0) + i, d + i, hour, out[i]});
    }
  }
}

#if defined(__GNUC__) && !defined(__clang__)
#define RNG_NO_AUTO_VECTORS __attribute__((optimize("no-tree-vectorize")))
#else
#define RNG_NO_AUTO_VECTORS
#endif

RNG_NO_AUTO_VECTORS void SearchStretchScalar(const IdQuery& q, uint32_t top, uint32_t d0, uint32_t d1,
                                             std::vector<IdRow>& rows) {
  SearchStretchWith<uint32_t, 8>(q, top, d0, d1, rows);
}

void SearchStretch128(const IdQuery& q, uint32_t top, uint32_t d0, uint32_t d1, std::vector<IdRow>& rows) {
  SearchStretchWith<rng::U32x4, 8>(q, top, d0, d1, rows);
}

#if defined(__x86_64__) || defined(__i386__)
#define RNG_HAVE_AVX2_PATH 1
__attribute__((target("avx2"))) void SearchStretchAvx2(const IdQuery& q, uint32_t top, uint32_t d0, uint32_t d1,
                                                       std::vector<IdRow>& rows) {
  SearchStretchWith<rng::U32x8, 8>(q, top, d0, d1, rows);
}
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

using StretchSearch = void (*)(const IdQuery&, uint32_t, uint32_t, uint32_t, std::vector<IdRow>&);

StretchSearch ChooseStretchSearch(IdSearchPath path) {
  if (path == IdSearchPath::Scalar) return SearchStretchScalar;
#ifdef RNG_HAVE_AVX2_PATH
  if (path != IdSearchPath::Vector128 && HasAvx2()) return SearchStretchAvx2;
#endif
  return SearchStretch128;
}

// The search in ordered blocks (searches/ordered_blocks.h): block n is the stretch of
// kStretchDelays delays after n stretches, its rows sorted by delay, then seed; the sink sees the
// rows in order, one thread at a time, as each stretch is done. A stretch polls for a stop before
// each top byte.
IdSearchResult SearchIds(const IdSearchSettings& s, rng::LineSink& out, rng::Progress& progress) {
  const StretchSearch search = ChooseStretchSearch(s.path);
  const IdQuery query{static_cast<uint32_t>(s.year), !s.tid, !s.sid, !s.shinyPid, s.tid.value_or(0), s.sid.value_or(0),
                      s.shinyPid ? (*s.shinyPid >> 16) ^ (*s.shinyPid & 0xFFFFu) : 0};
  const uint32_t delays = static_cast<uint32_t>(s.delayMax - s.delayMin) + 1;
  const uint32_t stretches = (delays + kStretchDelays - 1) / kStretchDelays;
  const uint64_t total = uint64_t{256} * 24 * delays;
  IdSearchResult result;
  const BlocksEnd end = RunOrderedBlocks<std::vector<IdRow>>(
      stretches, progress,
      [&](uint64_t n, std::vector<IdRow>& rows, BlockStop& stop) {
        const uint32_t d0 = static_cast<uint32_t>(s.delayMin) + static_cast<uint32_t>(n) * kStretchDelays;
        const uint32_t d1 = std::min(static_cast<uint32_t>(s.delayMax), d0 + kStretchDelays - 1);
        rows.clear();
        for (uint32_t top = 0; top < 256; ++top) {
          if (stop.Stopped()) return false;
          search(query, top, d0, d1, rows);
        }
        std::sort(rows.begin(), rows.end(), [](const IdRow& a, const IdRow& b) {
          return a.delay != b.delay ? a.delay < b.delay : a.seed < b.seed;
        });
        return true;
      },
      [&](uint64_t n, std::vector<IdRow>& rows, BlockStop& stop) {
        for (const IdRow& r : rows) {
          if (result.rows == s.cap) {
            result.capped = true;
            return false;
          }
          char line[48];
          std::snprintf(line, sizeof line, "%08X,%02u,%u,%05u,%05u", r.seed, r.hour, r.delay, r.y & 0xFFFFu, r.y >> 16);
          out.Line(line);
          ++result.rows;
        }
        const uint32_t lastDelay = std::min(delays, static_cast<uint32_t>(n + 1) * kStretchDelays);
        stop.Advance(uint64_t{256} * 24 * lastDelay, total);
        return true;
      });
  result.stopped = end == BlocksEnd::Stopped;
  if (end == BlocksEnd::Done) progress.Advance(total, total);
  return result;
}

}  // namespace

IdSearchResult RunIdSearch(const IdSearchSettings& s, rng::LineSink& rows, rng::Progress& progress) {
  if (s.delayMin > s.delayMax) return {};
  return SearchIds(s, rows, progress);
}

std::string_view IdSearchVectorUnit() {
#ifdef RNG_HAVE_AVX2_PATH
  if (HasAvx2()) return "AVX2";
  return "SSE2";
#elif defined(__wasm_simd128__)
  return "WebAssembly SIMD";
#else
  return "128-bit vectors";
#endif
}

}  // namespace engine
