#include "searches/target_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

namespace {

constexpr rng::LcgStep kNext = rng::Jump(1);

uint32_t CallsToFrameZero(const TargetSettings& s) { return ListCallsToFrameZero(s.kind, s.advance, s.offset); }

StartupSeeds SeedsOf(const TargetSettings& s) { return {s.year, s.delayMin, s.delayMax}; }

uint32_t FramesPerSeed(const TargetSettings& s) { return static_cast<uint32_t>(s.frameMax) + 1; }

// What the search reads of the filter, for the choice of the way: the shares of PIDs and IV
// words that pass.
struct FilterShares {
  std::array<double, 25> natureGender{};  // by nature: the share of gender values that pass
  double shiny = 1;                       // the share of PIDs the shiny test lets through
  double pidUniform = 0;                  // the share of all PIDs that pass
  double pidRows = 0;                     // the same for the PIDs that frames of the kind give
  double ivWords = 0;                     // the share of IV words that pass
  double ivEnumerated = 0;                // the IV words FromIvs goes through

  FilterShares(const TargetSettings& s, const ListRowFilter& filter) {
    const rng::strShinyFilter& f = s.filter;
    if (f.shinyOnly) shiny = static_cast<uint32_t>(f.idPair) <= 0xFFFFu ? 8.0 / 65536 : 0;
    for (uint32_t n = 0; n < 25; ++n) {
      int pass = 0;
      for (uint32_t g = 0; g < 256; ++g) pass += filter.NatureGenderPasses(n, g);
      natureGender[n] = pass / 256.0;
      pidUniform += natureGender[n] / 25 * shiny;
      // With synchronize, half the frames take the synchronize nature.
      const double natureShare = s.kind == ListKind::Sync ? (n == s.syncNature ? 0.5 : 0) + 0.5 / 25 : 1.0 / 25;
      pidRows += natureShare * natureGender[n] * shiny;
    }
    // The hidden power reads bits 0 and 1 of each IV: count the IVs of each such pair of bits that
    // reach the minimum, and test one word of each of the 4,096 combinations.
    std::array<std::array<double, 4>, 6> count{};
    ivEnumerated = 1;
    for (size_t k = 0; k < 6; ++k) {
      for (uint32_t v = f.ivMin[k]; v < 32; ++v) count[k][v & 3] += 1;
      ivEnumerated *= f.ivMin[k] < 32 ? 32 - f.ivMin[k] : 0;
    }
    double words = 0;
    for (uint32_t combo = 0; combo < 4096; ++combo) {
      double n = 1;
      uint32_t w = 0;
      for (uint32_t k = 0; k < 6; ++k) {
        const uint32_t low = (combo >> (2 * k)) & 3u;
        n *= count[k][low];
        w |= (28 + low) << (5 * k);  // the highest IV with these low bits
      }
      if (n > 0 && filter.IvWordPasses(w)) words += n;
    }
    ivWords = words / 1073741824.0;
  }
};

// Confirms a row: the creature of frame f after the seed, made forward by the list's generation,
// tested with the list's filter.
class Confirmer {
 public:
  Confirmer(const TargetSettings& s, const ListRowFilter& filter)
      : frames_(s.kind, s.syncNature, 1, 8), toFrameZero_(rng::Jump(CallsToFrameZero(s))), filter_(filter) {}

  bool Row(uint32_t seed, uint32_t frame, TargetRow& row) {
    ListCreature c;
    frames_.Make(rng::Jump(frame)(toFrameZero_(seed)), 1, &c);
    if (!filter_.Passes(c.pid, c.ivWord)) return false;
    row = {seed, frame, c.pid, c.ivWord};
    return true;
  }

 private:
  ListFrames frames_;
  const rng::LcgStep toFrameZero_;
  const ListRowFilter& filter_;
};

// The walk back from a creature's PID to the frames whose nature search ends there, and from a
// frame to the start-up seeds that have it within the frames searched.
class WalkBack {
 public:
  WalkBack(const TargetSettings& s, const ListRowFilter& filter, StartupCollector<TargetRow>& out)
      : s_(s), out_(out), confirm_(s, filter), frames_(SeedsOf(s), s.frameMax, CallsToFrameZero(s)) {}

  const StartupFrameWalk& frames() const { return frames_; }

  // The PID at `first` (its low half) and the call after it (its high half) ended a nature search
  // (or, by the plain rule, was the frame's PID): every frame whose search ends there.
  void FromPid(uint32_t first, uint32_t pid) {
    if (s_.kind == ListKind::Plain) {
      FromFrame(rng::PrngPrev(first));
      return;
    }
    const uint32_t nature = rng::NatureIndex(pid);
    ForEachNatureSearchStart(first, nature, [&](uint32_t at) {
      const uint32_t before = rng::PrngPrev(at);  // the call before the search
      const uint32_t twoBefore = rng::PrngPrev(before);
      const uint32_t drawn = before >> 16;
      if (s_.kind == ListKind::NoSync) {
        // The frame's first call draws the nature, the search follows.
        if (drawn / rng::kNatureDivisor == nature) FromFrame(twoBefore);
      } else {
        // First call below 0x8000: the synchronize nature, the search follows; otherwise the
        // second call draws the nature.
        if (nature == s_.syncNature && drawn < 0x8000u) FromFrame(twoBefore);
        if ((twoBefore >> 16) >= 0x8000u && drawn / rng::kNatureDivisor == nature) FromFrame(rng::PrngPrev(twoBefore));
      }
    });
  }

 private:
  // Every frame of the range with `state` as its state, made again forward and kept when it passes.
  void FromFrame(uint32_t state) {
    frames_.FromFrame(state, [this](uint32_t seed, uint32_t frame) __attribute__((always_inline)) {
      if (!out_.Wanted(seed, frame)) return;
      TargetRow row;
      if (confirm_.Row(seed, frame, row)) out_.Add(row);
    });
  }

  const TargetSettings& s_;
  StartupCollector<TargetRow>& out_;
  Confirmer confirm_;
  StartupFrameWalk frames_;
};

// Every IV word that passes, and the states whose two calls make it.
bool SearchFromIvs(const TargetSettings& s, const ListRowFilter& filter, WalkBack& walk, rng::Progress& progress) {
  std::array<uint32_t, 6> low{};
  for (size_t k = 0; k < 6; ++k) low[k] = s.filter.ivMin[k];
  constexpr std::array<uint32_t, 6> kHigh = {31, 31, 31, 31, 31, 31};
  return WalkIvWordStates(
      low, kHigh, progress, walk.frames(), [&](uint32_t w) { return filter.IvWordPasses(w); },
      [&](uint32_t ivState) {
        const uint32_t high = rng::PrngPrev(ivState), first = rng::PrngPrev(high);
        const uint32_t pid = rng::MakePid(first, high);
        if (filter.PidPasses(pid)) walk.FromPid(first, pid);
      });
}

// Every PID that passes, and the states whose two calls make it.
bool SearchFromPids(const TargetSettings& s, const ListRowFilter& filter, WalkBack& walk, rng::Progress& progress) {
  const rng::RecoveryTable& table = rng::TableFor(kNext);
  const auto fromPid = [&](uint32_t pid) {
    if (!filter.PidPasses(pid)) return;
    for (const uint16_t x : table.Find(pid & 0xFFFFu, kNext, pid >> 16)) {
      const uint32_t first = (pid & 0xFFFFu) << 16 | x;
      const uint32_t ivState = rng::PrngNext(rng::PrngNext(first));
      if (filter.IvWordPasses(rng::MakeIvWord(ivState >> 16, rng::PrngNext(ivState) >> 16))) walk.FromPid(first, pid);
    }
  };
  // The gender values and natures that some PID passes with.
  std::vector<uint32_t> genders, natures;
  for (uint32_t g = 0; g < 256; ++g) {
    bool any = false;
    for (uint32_t n = 0; n < 25; ++n) any |= filter.NatureGenderPasses(n, g);
    if (any) genders.push_back(g);
  }
  for (uint32_t n = 0; n < 25; ++n) {
    bool any = false;
    for (uint32_t g = 0; g < 256; ++g) any |= filter.NatureGenderPasses(n, g);
    if (any) natures.push_back(n);
  }
  const uint32_t idPair = static_cast<uint32_t>(s.filter.idPair);
  StartupPoll poll(progress, walk.frames());
  for (uint32_t high = 0; high < 65536; ++high) {
    constexpr uint64_t kStep = StartupPoll::kEvery / 64;
    if (!poll.Due(high * kStep, 65536 * kStep)) return false;
    if (s.filter.shinyOnly) {
      // The eight low halves that make the PID shiny for the ID pair.
      for (uint32_t v = 0; v < 8; ++v) {
        const uint32_t lowHalf = high ^ v ^ idPair;
        if (lowHalf <= 0xFFFFu) fromPid(high << 16 | lowHalf);
      }
      continue;
    }
    // Low halves g + 256 j of the gender value g whose PID has nature n: 256 is 6 mod 25, and
    // 21 * 6 is 1 mod 25, so j is fixed mod 25.
    const uint32_t highPart = (high << 16) % 25;
    for (const uint32_t g : genders) {
      const uint32_t rest = (highPart + g) % 25;
      for (const uint32_t n : natures)
        for (uint32_t j = (n + 25 - rest) * 21 % 25; j < 256; j += 25) fromPid(high << 16 | (g + 256 * j));
    }
  }
  return true;
}

// A block of the forward walk: its seeds in ascending order, each its frames, each frame made by
// the list's generation and tested with its filter.
struct ForwardScratch {
  std::unique_ptr<ListFrames> maker;
  std::vector<ListCreature> made;
};
constexpr uint32_t kMadeAtOnce = 32768;

bool SearchForwardBlock(const TargetSettings& s, const ListRowFilter& filter, const SeedFrameBlocks::Block& b,
                        std::vector<TargetRow>& rows, size_t limit, BlockStop& stop, ForwardScratch& scratch) {
  const uint32_t chunk = std::min<uint32_t>(FramesPerSeed(s), kMadeAtOnce);
  if (!scratch.maker) {
    scratch.maker = std::make_unique<ListFrames>(s.kind, s.syncNature, chunk);
    scratch.made.resize(chunk);
  }
  const StartupSeeds seeds = SeedsOf(s);
  const rng::LcgStep toFirst = rng::Jump(CallsToFrameZero(s) + b.frameFirst), oneChunk = rng::Jump(chunk);
  uint32_t madeSincePoll = 0;
  for (uint64_t i = b.seedFirst; i < b.seedEnd; ++i) {
    const uint32_t seed = seeds.At(i);
    uint32_t base = toFirst(seed);
    for (uint32_t first = b.frameFirst; first < b.frameEnd; first += chunk, base = oneChunk(base)) {
      if ((madeSincePoll += chunk) >= kMadeAtOnce) {
        madeSincePoll = 0;
        if (stop.Stopped()) return false;
      }
      const uint32_t count = std::min(chunk, b.frameEnd - first);
      scratch.maker->Make(base, count, scratch.made.data());
      for (uint32_t k = 0; k < count; ++k) {
        const ListCreature& c = scratch.made[k];
        if (!filter.Passes(c.pid, c.ivWord)) continue;
        rows.push_back({seed, first + k, c.pid, c.ivWord});
        if (rows.size() >= limit) return true;
      }
    }
  }
  return true;
}

// The rows, the first cap + 1 at most, given to take(row) in order until it returns false; false
// when the user asked to stop.
template <class Take>
bool FindTargetsInto(const TargetSettings& s, TargetMethod method, rng::Progress& progress, Take&& take) {
  const ListRowFilter filter(s.filter);
  if (method == TargetMethod::Forward) {
    // Nothing to look at when no row can pass.
    const FilterShares share(s, filter);
    if (share.pidRows * share.ivWords <= 0 && s.method != TargetMethod::Forward) return true;
    const SeedFrameBlocks blocks(SeedsOf(s).Count(), FramesPerSeed(s));
    return ForwardRows<TargetRow, ForwardScratch>(
        blocks, s.cap, progress,
        [&](const SeedFrameBlocks::Block& b, std::vector<TargetRow>& rows, size_t limit, BlockStop& stop,
            ForwardScratch& scratch) { return SearchForwardBlock(s, filter, b, rows, limit, stop, scratch); },
        take);
  }
  StartupCollector<TargetRow> collector(s.cap);
  WalkBack walk(s, filter, collector);
  const bool done = method == TargetMethod::FromIvs ? SearchFromIvs(s, filter, walk, progress)
                                                    : SearchFromPids(s, filter, walk, progress);
  return CollectedRows(done, collector, take);
}


// The rows the way `method` names, for the run and for FindTargets: given to take(row) in order.
auto TargetRowsInto(const TargetSettings& s, TargetMethod method) {
  return [&s, method](rng::Progress& progress, auto&& take) { return FindTargetsInto(s, method, progress, take); };
}

}  // namespace

TargetMethod ChooseTargetMethod(const TargetSettings& s) {
  if (s.method != TargetMethod::Auto) return s.method;
  const ListRowFilter filter(s.filter);
  const FilterShares share(s, filter);
  const double frames = FramesPerSeed(s);
  const double seeds = 256.0 * 24 * (s.delayMax - s.delayMin + 1);
  const double rowShare = share.pidRows * share.ivWords;
  if (rowShare <= 0) return TargetMethod::Forward;  // no row passes: nothing to walk
  // Rough costs in nanoseconds, measured on the benchmark's queries. Forward: every frame of the
  // seeds up to the cap. Backwards: the words or PIDs gone through, the states that pass, the
  // frames walked back to the seeds (each frame's seeds looked at where the delays fall), and the
  // rows confirmed: all of them until the first rows are known, then only those before the last
  // of them, fewer and fewer.
  const double rows = seeds * frames * rowShare;
  const double forward =
      ForwardWalkCost{.seeds = seeds, .frames = frames, .cap = s.cap, .perFrame = 12, .perSeed = 500}.At(rowShare);
  const double perState = 150 + frames * (s.delayMax - s.delayMin + 1) / 65536.0 * 4;
  const double firstRows = 4.0 * (s.cap + 1) + 1024;
  const double confirmed = rows <= firstRows ? rows : firstRows + (s.cap + 1.0) * std::log(rows / firstRows);
  const double statesFromIvs = 4 * share.ivWords * 1073741824.0;
  const double fromIvs =
      share.ivEnumerated * 25 + statesFromIvs * 60 + statesFromIvs * share.pidRows * perState + confirmed * 250;
  const double pidsGoneThrough = s.filter.shinyOnly ? 524288.0 : share.pidUniform * 4294967296.0;
  const double statesFromPids = share.pidUniform * 4294967296.0;
  const double fromPids =
      pidsGoneThrough * 12 + statesFromPids * 80 + statesFromPids * share.ivWords * perState + confirmed * 250;
  if (forward <= fromIvs && forward <= fromPids) return TargetMethod::Forward;
  return fromIvs <= fromPids ? TargetMethod::FromIvs : TargetMethod::FromPids;
}

TargetFound FindTargets(const TargetSettings& s, rng::Progress& progress) {
  const TargetMethod method = ChooseTargetMethod(s);
  return FindStartupRows<TargetRow>(method, s.cap, progress, TargetRowsInto(s, method));
}

TargetResult RunTargetSearch(const TargetSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                             rng::Progress& progress) {
  const TargetMethod method = ChooseTargetMethod(s);
  const ListRowFormatter formatter;
  std::string cp932;
  auto rows = MakeStartupRows<TargetRow>(
      TargetRowsInto(s, method),
      [&](const TargetRow& r) -> const std::string& {
        cp932.clear();
        formatter.Append(cp932, r.frame, r.pid, r.ivWord, s.filter.idPair);
        return cp932;
      });
  const StartupSearchEnd end =
      RunStartupSearch({rng::Tr(kTargetFileName), rng::Tr(kTargetRowHeader)}, s.year, s.cap, rows, folder, memo,
                       progress);
  return {.end = end.end, .rows = end.rows, .capped = end.capped, .method = method};
}

}  // namespace engine
