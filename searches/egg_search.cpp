// The Twister's steps (core/mt.h) take and return vectors; they are always inlined, so no vector
// crosses a call between code with and without AVX (GCC's note on that convention does not apply).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "searches/egg_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/lang.h"
#include "core/mt.h"
#include "core/portable.h"
#include "timing/date_seed.h"

namespace engine {

namespace {

// One row found: the start-up seed, the frame (held advance or pickup frame) and what the row
// needs of the egg. In a stretch, `seed` holds the delay's place in it until the rows are handed out.
struct FoundRow {
  uint32_t seed;
  uint32_t frame;
  uint32_t pid;  // held: the PID
  EggIvs egg;    // picked up: the IVs
};

// The rows of the seeds first..first+count-1 (row.seed: the seed's place i in the run).
using RunSearch = std::function<void(uint32_t first, uint32_t count, std::vector<FoundRow>& rows)>;

// The start-up seeds in ordered blocks (searches/ordered_blocks.h): a block is a run of
// kBlockSeeds consecutive seeds of one hour of a top byte (its delays), the blocks ascending, so
// the rows come in ascending order of seed, then frame. A block is searched kPollSeeds seeds at a
// time, with a poll for a stop before each, and keeps one row more than the cap at most.
class EggRows : public StartupRows {
 public:
  EggRows(const StartupSeeds& seeds, uint32_t cap, RunSearch search,
          std::function<void(std::string&, const FoundRow&)> format)
      : seeds_(seeds),
        limit_(size_t{cap} + 1),
        blocksPerRun_((seeds.Delays() + kBlockSeeds - 1) / kBlockSeeds),
        search_(std::move(search)),
        format_(std::move(format)) {}

  bool Find(StartupRowSink& out, rng::Progress& progress) override {
    const uint64_t blocks = uint64_t{256} * 24 * blocksPerRun_;
    std::string text, cp932;
    const BlocksEnd end = RunOrderedBlocks<Buffer>(
        blocks, progress, [&](uint64_t n, Buffer& b, BlockStop& stop) { return Search(n, b, stop); },
        [&](uint64_t n, Buffer& b, BlockStop& stop) {
          for (const FoundRow& row : b.rows) {
            text.clear();
            format_(text, row);
            cp932 = rng::ToCp932(text);
            cp932 += "\r\n";
            if (!out.Row(row.seed, cp932)) return false;
          }
          stop.Advance(n + 1, blocks);
          return true;
        });
    if (end == BlocksEnd::Done) progress.Advance(blocks, blocks);
    return end != BlocksEnd::Stopped;
  }

 private:
  static constexpr uint32_t kBlockSeeds = 256, kPollSeeds = 64;
  struct Buffer {
    std::vector<FoundRow> rows, run;
  };

  // Block n's rows, in order; false when a stop left it unfinished.
  bool Search(uint64_t n, Buffer& b, BlockStop& stop) const {
    b.rows.clear();
    const uint64_t run = n / blocksPerRun_;
    const uint32_t delay = static_cast<uint32_t>(n % blocksPerRun_) * kBlockSeeds;
    const uint32_t seeds = std::min(kBlockSeeds, seeds_.Delays() - delay);
    const uint32_t first = StartSeed(static_cast<uint32_t>(run / 24), static_cast<uint32_t>(run % 24), seeds_.year,
                                     seeds_.delayMin + static_cast<int32_t>(delay));
    for (uint32_t at = 0; at < seeds; at += kPollSeeds) {
      if (stop.Stopped()) return false;
      b.run.clear();
      search_(first + at, std::min(kPollSeeds, seeds - at), b.run);
      std::sort(b.run.begin(), b.run.end(), [](const FoundRow& x, const FoundRow& y) {
        return x.seed != y.seed ? x.seed < y.seed : x.frame < y.frame;
      });
      for (FoundRow& row : b.run) {
        row.seed += first + at;
        b.rows.push_back(row);
        if (b.rows.size() >= limit_) return true;
      }
    }
    return true;
  }

  const StartupSeeds seeds_;
  const size_t limit_;
  const uint32_t blocksPerRun_;
  const RunSearch search_;
  const std::function<void(std::string&, const FoundRow&)> format_;
};

// --- The held egg ---

// A whole-lane mask of the lanes whose PID is shiny for the IDs (tsv = TID ^ SID).
template <class V>
[[gnu::always_inline]] inline V ShinyLanes(const V& pid, uint32_t tsv) {
  return reinterpret_cast<V>(((pid >> 16) ^ (pid & 0xFFFFu) ^ tsv) < 8u);
}

struct HeldQuery {
  HeldEggSettings held;
  HeldEggFilter filter;
  uint32_t frames;  // advances 0..frames-1
  uint32_t tsv;
};

// The seeds first..first+count-1 a vector of W lanes at a time, K vectors side by side, through
// the Twister's first outputs. Without a shiny filter every PID is tested as it comes; with one,
// the lanes first run 国際孵化's re-rolls and the shiny test on the vectors, and only a group
// with a shiny PID among its lanes is tested again one by one (a few in ten thousand).
template <class V, int K>
[[gnu::always_inline]] inline void HeldStretchWith(const HeldQuery& q, uint32_t first, uint32_t count,
                                                   std::vector<FoundRow>& rows) {
  constexpr uint32_t W = sizeof(V) / sizeof(uint32_t), kBatch = W * K;
  const int n = static_cast<int>(q.frames);
  V seeds[K];
  V out[rng::kMtFirstMax * K];
  for (uint32_t at = 0; at < count; at += kBatch) {
    for (int g = 0; g < K; ++g) seeds[g] = (first + at + static_cast<uint32_t>(g) * W) + rng::LaneNumbers<V>();
    rng::MtFirstOf<V, K>(seeds, n, out);
    if (q.filter.shinyOnly) {
      V any[K] = {};
      for (int k = 0; k < n; ++k)
        for (int g = 0; g < K; ++g) {
          V pid = out[k * K + g];
          if (q.held.masuda)
            for (int roll = 0; roll < kMasudaRerolls; ++roll) {
              const V keep = ShinyLanes(pid, q.tsv);
              pid = (pid & keep) | ((pid * kMasudaMul + 1u) & ~keep);
            }
          any[g] |= ShinyLanes(pid, q.tsv);
        }
      bool some = false;
      for (int g = 0; g < K; ++g)
        for (uint32_t lane = 0; lane < W; ++lane) some |= any[g][lane] != 0;
      if (!some) continue;
    }
    const uint32_t last = std::min(kBatch, count - at);
    for (int k = 0; k < n; ++k)
      for (uint32_t i = 0; i < last; ++i) {
        const uint32_t pid = HeldEggPid(out[k * K + static_cast<int>(i / W)][i % W], q.held.masuda, q.held.tid, q.held.sid);
        if (HeldEggPasses(pid, q.held, q.filter)) rows.push_back({at + i, static_cast<uint32_t>(k), pid, {}});
      }
  }
}

void HeldStretch128(const HeldQuery& q, uint32_t first, uint32_t count, std::vector<FoundRow>& rows) {
  HeldStretchWith<rng::U32x4, 4>(q, first, count, rows);
}

#if defined(__x86_64__) || defined(__i386__)
#define RNG_EGG_AVX2_PATH 1
__attribute__((target("avx2"))) void HeldStretchAvx2(const HeldQuery& q, uint32_t first, uint32_t count,
                                                     std::vector<FoundRow>& rows) {
  HeldStretchWith<rng::U32x8, 8>(q, first, count, rows);
}
#endif

// Advances past the Twister's first outputs, or the way named so: the whole generator a seed at a time.
void HeldStretchScalar(const HeldQuery& q, uint32_t first, uint32_t count, std::vector<FoundRow>& rows) {
  for (uint32_t i = 0; i < count; ++i)
    ForEachHeldEgg(first + i, q.frames - 1, q.held, [&](uint32_t advance, uint32_t pid) {
      if (HeldEggPasses(pid, q.held, q.filter)) rows.push_back({i, advance, pid, {}});
    });
}

using HeldStretch = void (*)(const HeldQuery&, uint32_t, uint32_t, std::vector<FoundRow>&);

HeldStretch ChooseHeldStretch(EggSearchPath path, uint32_t frames) {
  if (path == EggSearchPath::Scalar || frames > static_cast<uint32_t>(rng::kMtFirstMax)) return HeldStretchScalar;
#ifdef RNG_EGG_AVX2_PATH
  if (path == EggSearchPath::Auto && __builtin_cpu_supports("avx2")) return HeldStretchAvx2;
#endif
  return HeldStretch128;
}

// --- The picked-up egg ---

// For each 15-bit half of the IV word (three IVs), which of its three stats fall outside the
// filter's ranges (bit k: the half's k-th stat); a frame whose word has more than three such
// stats, or one that no parent's IV brings into its range, cannot pass.
class IvPrefilter {
 public:
  IvPrefilter(const EggIvFilter& f, const SixIvs& a, const SixIvs& b) {
    for (uint32_t half = 0; half < 2; ++half)
      for (uint32_t v = 0; v < 32768; ++v) {
        uint8_t out = 0;
        for (uint32_t k = 0; k < 3; ++k) {
          const uint32_t stat = 3 * half + k, iv = (v >> (5 * k)) & 31u;
          if (iv < f.min[stat] || iv > f.max[stat]) out |= static_cast<uint8_t>(1u << stat);
        }
        outside_[half][v] = out;
      }
    for (uint32_t stat = 0; stat < 6; ++stat) {
      const auto fits = [&](uint8_t iv) { return iv >= f.min[stat] && iv <= f.max[stat]; };
      if (!fits(a[stat]) && !fits(b[stat])) hopeless_ |= 1u << stat;
    }
  }
  bool MayPass(uint32_t first, uint32_t second) const {
    const uint32_t out = outside_[0][first & 0x7FFFu] | outside_[1][second & 0x7FFFu];
    return (out & hopeless_) == 0 && std::popcount(out) <= 3;
  }

 private:
  std::array<std::array<uint8_t, 32768>, 2> outside_;
  uint32_t hopeless_ = 0;
};

}  // namespace

StartupSearchEnd RunEggSearch(const EggSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                              rng::Progress& progress) {
  const HeldQuery q{s.held, s.filter, static_cast<uint32_t>(s.frameMax) + 1, s.held.tid ^ s.held.sid};
  const HeldStretch stretch = ChooseHeldStretch(s.path, q.frames);
  EggRows rows(
      s.seeds, s.cap, [&](uint32_t first, uint32_t count, std::vector<FoundRow>& found) { stretch(q, first, count, found); },
      [&, &words = CurrentRowWords()](std::string& text, const FoundRow& row) {
        AppendHeldEggRow(text, row.frame, row.pid, s.held, words);
      });
  return RunStartupSearch({rng::Tr(kEggSearchFileName), rng::Tr(kHeldEggHeader)}, s.seeds.year, s.cap, rows, folder,
                          memo, progress);
}

StartupSearchEnd RunEggIvSearch(const EggIvSearchSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                                rng::Progress& progress) {
  const auto prefilter = std::make_unique<IvPrefilter>(s.filter, s.a, s.b);
  const uint32_t frames = static_cast<uint32_t>(s.frameMax) + 1;
  const auto search = [&](uint32_t first, uint32_t count, std::vector<FoundRow>& found) {
    // The calls' values of a seed, enough for the last frame's eight.
    std::vector<uint32_t> calls(frames + 8);
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t state = first + i;
      for (uint32_t& c : calls) {
        state = rng::PrngNext(state);
        c = state >> 16;
      }
      for (uint32_t m = 0; m < frames; ++m) {
        if (!prefilter->MayPass(calls[m], calls[m + 1])) continue;
        const EggIvs egg = PickupEgg(rng::Jump(m)(first + i), s.game, s.a, s.b);
        if (EggIvsPass(egg.iv, s.filter)) found.push_back({i, m, 0, egg});
      }
    }
  };
  EggRows rows(s.seeds, s.cap, search, [&words = CurrentRowWords()](std::string& text, const FoundRow& row) {
    AppendEggIvRow(text, row.frame, row.egg, words);
  });
  return RunStartupSearch({rng::Tr(kEggIvSearchFileName), rng::Tr(kEggIvHeader)}, s.seeds.year, s.cap, rows, folder,
                          memo, progress);
}

}  // namespace engine
