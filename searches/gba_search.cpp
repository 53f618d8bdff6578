#include "searches/gba_search.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "core/rng.h"
#include "core/cp932.h"
#include "core/format.h"
#include "core/lang.h"
#include "core/seed_recovery.h"
#include "searches/startup_search.h"

namespace engine {

namespace {

constexpr rng::LcgStep kNext = rng::Jump(1);

uint64_t IvWords(const GbaSearchSettings& s) {
  uint64_t n = 1;
  for (size_t k = 0; k < 6; ++k) n *= s.ivMax[k] >= s.ivMin[k] ? s.ivMax[k] - s.ivMin[k] + 1u : 0u;
  return n;
}

// The start-up seeds searched: the game's one seed, or seedMin..seedMax.
struct SeedSpan {
  uint32_t first, last;
};
SeedSpan StartupSeeds(const GbaSearchSettings& s) {
  const std::optional<uint32_t> fixed = GbaTraits(s.gen.game).fixedStartupSeed;
  return fixed ? SeedSpan{*fixed, *fixed} : SeedSpan{s.seedMin, s.seedMax};
}

uint64_t Seeds(const GbaSearchSettings& s) {
  const SeedSpan seeds = StartupSeeds(s);
  return uint64_t{seeds.last} - seeds.first + 1;
}

// A block of the forward walk: its seeds in ascending order, each its frames made and tested.
bool ForwardBlock(const GbaSearchSettings& s, const SeedFrameBlocks::Block& b, std::vector<GbaSearchRow>& rows,
                  size_t limit, BlockStop& stop) {
  constexpr uint32_t kFramesPerPoll = 4096;
  const uint32_t firstSeed = StartupSeeds(s).first;
  const rng::LcgStep toFirst = rng::Jump(b.frameFirst);
  uint32_t sincePoll = 0;
  for (uint64_t i = b.seedFirst; i < b.seedEnd; ++i) {
    const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
    uint32_t state = toFirst(seed);
    for (uint32_t f = b.frameFirst; f < b.frameEnd; ++f, state = kNext(state)) {
      if (++sincePoll == kFramesPerPoll) {
        sincePoll = 0;
        if (stop.Stopped()) return false;
      }
      const GbaFrame frame = GenerateGbaFrame(state, s.gen);
      if (!frame.encounter || !s.passes(frame)) continue;
      rows.push_back({seed, f, frame});
      if (rows.size() >= limit) return true;
    }
  }
  return true;
}

// From the first IV state of a frame back to the frames that lead there, and from a frame's first
// state to the start-up seeds it lies within frameMax of.
class WalkBack {
 public:
  WalkBack(const GbaSearchSettings& s, engine::StartupCollector<GbaSearchRow>& out, rng::Progress& progress)
      : s_(s), out_(out), progress_(progress) {
    const SeedSpan seeds = StartupSeeds(s);
    // Where each start-up seed stands in the generator's one cycle through every state.
    for (uint32_t seed = seeds.first; seed <= seeds.last; ++seed)
      places_.push_back({rng::CallsBetween(0, seed), seed});
    std::sort(places_.begin(), places_.end());
    sync_ = GbaTraits(GbaActingLead(s.gen)).synchronize;
    charm_ = GbaCharmActs(s.gen);
    // The calls before the nature's: いわくだき's, the slot's and the level's, and the charm's.
    before_ = 2 + GbaDrawsRockRate(s.gen.game, s.gen.kind) + charm_;
  }

  // True once a stop was asked: the walk then ends at once.
  bool stopped() const { return stopped_; }

  // `ivState`: the state of the frame's first IV call.
  void FromIvState(uint32_t ivState) {
    // The place of a state in the cycle, less one per call back: one solve for every frame tried.
    const uint32_t ivPlace = rng::CallsBetween(0, ivState);
    // From the first IV call back to the PID's high half: one call, and those skipped before the IVs.
    const uint32_t toHigh = GbaLayout(s_.gen.method).skipBeforeIvs + 1;
    uint32_t high = ivState;
    for (uint32_t k = 0; k < toHigh; ++k) high = rng::PrngPrev(high);
    const uint32_t low = rng::PrngPrev(high);  // the PID's low half
    uint32_t back = toHigh + 1;                // calls from the PID's low half to ivState
    if (!GbaIsWild(s_.gen.kind)) {
      FromFrame(rng::PrngPrev(low), ivPlace - back - 1);
      return;
    }
    const uint32_t nature = rng::MakePid(low, high) % 25;
    // `at`: the first call of the PID loop, two calls further back per rejected PID. A loop that
    // started before a PID it would have taken would have ended there.
    uint32_t at = low;
    for (int tries = 0; !stopped_; ++tries) {
      if (tries > 0) {
        const uint32_t h = rng::PrngPrev(at), l = rng::PrngPrev(h);
        const uint32_t pid = rng::MakePid(l, h);
        if (pid % 25 == nature && (!charm_ || Charmed(pid))) return;
        at = l;
        back += 2;
      }
      // Before the loop: the calls of the encounter, the slot, the level and the charm, then the
      // nature's; with synchronize, one more when the synchronize call was odd.
      uint32_t start = at;
      for (int k = 0; k < before_ + 2; ++k) start = rng::PrngPrev(start);
      const uint32_t startPlace = ivPlace - back - static_cast<uint32_t>(before_) - 2;
      FromFrame(start, startPlace);
      if (sync_) FromFrame(rng::PrngPrev(start), startPlace - 1);
      if (tries > 4096) return;  // no PID loop of the game runs this long
    }
  }

 private:
  bool Charmed(uint32_t pid) const {
    const bool male = (pid & 0xFFu) >= s_.gen.ratio;
    return male == GbaTraits(s_.gen.lead).leadFemale;
  }

  // Every start-up seed of the range that has `state` (at `here` in the cycle) as frame f <= frameMax.
  // The frame is the same whatever seed it comes from: it is made and tested once, when the first
  // of its seeds is still wanted.
  void FromFrame(uint32_t state, uint32_t here) {
    Made made{.state = state, .frame = {}};
    const auto take = [&](uint32_t lo, uint32_t hi) {
      auto it = std::lower_bound(places_.begin(), places_.end(), std::pair<uint32_t, uint32_t>{lo, 0});
      for (; it != places_.end() && it->first <= hi && !made.fails; ++it) Confirm(it->second, here - it->first, made);
    };
    const uint32_t from = here - s_.frameMax;
    if (from <= here) {
      take(from, here);
    } else {  // around the end of the cycle
      take(0, here);
      take(from, UINT32_MAX);
    }
  }

  // A frame's state, and the frame once made.
  struct Made {
    uint32_t state;
    bool made = false, fails = false;
    GbaFrame frame;
  };

  void Confirm(uint32_t seed, uint32_t frame, Made& m) {
    // A frame far back may lie within reach of thousands of seeds: the polls come by frames
    // looked at, not by IV words.
    if (++sincePoll_ == kConfirmsPerPoll) {
      sincePoll_ = 0;
      stopped_ = stopped_ || progress_.Stopped();
    }
    if (stopped_) m.fails = true;
    if (m.fails || !out_.Wanted(seed, frame)) return;
    if (!m.made) {
      m.frame = GenerateGbaFrame(m.state, s_.gen);
      m.made = true;
      m.fails = !m.frame.encounter || !s_.passes(m.frame);
      if (m.fails) return;
    }
    out_.Add({seed, frame, m.frame});
  }

  const GbaSearchSettings& s_;
  StartupCollector<GbaSearchRow>& out_;
  rng::Progress& progress_;
  static constexpr uint32_t kConfirmsPerPoll = 1 << 14;
  uint32_t sincePoll_ = 0;
  bool stopped_ = false;
  std::vector<std::pair<uint32_t, uint32_t>> places_;  // (place in the cycle, seed), ascending
  bool sync_ = false, charm_ = false;
  int before_ = 2;
};

GbaSearchFound FromIvs(const GbaSearchSettings& s, rng::Progress& progress) {
  GbaSearchFound found;
  found.way = GbaSearchWay::FromIvs;
  StartupCollector<GbaSearchRow> rows(s.cap);
  WalkBack walk(s, rows, progress);
  // The second IV call is one call after the first, and those skipped between the halves.
  const rng::LcgStep toSecond = rng::Jump(GbaLayout(s.gen.method).skipBetweenHalves + 1);
  const uint64_t total = IvWords(s);
  const rng::RecoveryTable* table = total > 64 ? &rng::TableFor(toSecond) : nullptr;
  uint64_t done = 0;
  std::array<uint32_t, 6> iv{};
  // Every IV set inside the ranges, HP fastest.
  for (size_t k = 0; k < 6; ++k) iv[k] = s.ivMin[k];
  for (;;) {
    const uint32_t firstHalf = iv[0] | iv[1] << 5 | iv[2] << 10;
    const uint32_t secondHalf = iv[3] | iv[4] << 5 | iv[5] << 10;
    for (const uint32_t hi : {firstHalf, firstHalf | 0x8000u}) {
      const rng::LowHalves xs = table != nullptr ? table->FindHalf(hi, toSecond, secondHalf)
                                                 : rng::FindHalfWithoutTable(hi, toSecond, secondHalf);
      for (const uint16_t x : xs) walk.FromIvState(hi << 16 | x);
    }
    if ((++done & 0xFFu) == 0 || walk.stopped()) {
      if (walk.stopped() || progress.Stopped()) {
        found.stopped = true;
        break;
      }
      progress.Advance(done, total);
    }
    size_t k = 0;
    for (; k < 6; ++k) {
      if (iv[k] < s.ivMax[k]) {
        ++iv[k];
        break;
      }
      iv[k] = s.ivMin[k];
    }
    if (k == 6) break;
  }
  if (found.stopped) return found;  // no row is known to be among the first before the end
  progress.Advance(total, total);
  found.rows = rows.Take();
  return found;
}

}  // namespace

GbaSearchWay ChooseGbaSearchWay(const GbaSearchSettings& s) {
  const uint64_t words = IvWords(s);
  if (words == 0) return GbaSearchWay::FromIvs;
  // Rough costs in nanoseconds, measured on the benchmark's queries. About four states make an IV
  // word, each walked back through a PID loop of some 25 tries, each try confirmed forward: some
  // 3,500 a word, against 80 a frame forward. The forward walk ends once the cap is passed, which
  // a filter that many frames pass soon does: the share of frames that pass is sampled when the
  // choice turns on it.
  const double back = static_cast<double>(words) * 3500.0;
  const ForwardWalkCost forward{.seeds = static_cast<double>(Seeds(s)),
                                .frames = static_cast<double>(s.frameMax) + 1,
                                .cap = s.cap,
                                .perFrame = 80,
                                .perSeed = 0};
  // No more frames pass than IV words of the ranges: at that share the forward walk costs the least.
  const double most = static_cast<double>(words) / 1073741824.0;
  if (back <= forward.At(most)) return GbaSearchWay::FromIvs;
  if (forward.Most() <= back) return GbaSearchWay::Forward;  // every seed walked costs less
  const double share = SampledShare([&](uint32_t state) {
    const GbaFrame f = GenerateGbaFrame(state, s.gen);
    return f.encounter && s.passes(f);
  });
  return back < forward.At(std::min(share, most)) ? GbaSearchWay::FromIvs : GbaSearchWay::Forward;
}

namespace {

// The forward walk's rows, each given to take(row) in order until it returns false; false when the
// user asked to stop.
template <class Take>
bool ForwardInto(const GbaSearchSettings& s, rng::Progress& progress, Take&& take) {
  struct NoScratch {};
  return ForwardRows<GbaSearchRow, NoScratch>(
      SeedFrameBlocks(Seeds(s), uint64_t{s.frameMax} + 1), s.cap, progress,
      [&](const SeedFrameBlocks::Block& b, std::vector<GbaSearchRow>& rows, size_t limit, BlockStop& stop,
          NoScratch&) { return ForwardBlock(s, b, rows, limit, stop); },
      take);
}

GbaSearchFound Forward(const GbaSearchSettings& s, rng::Progress& progress) {
  GbaSearchFound found;
  found.way = GbaSearchWay::Forward;
  found.stopped = !ForwardInto(s, progress, [&](const GbaSearchRow& row) {
    found.rows.push_back(row);
    return found.rows.size() <= s.cap;
  });
  return found;
}

}  // namespace

GbaSearchFound FindGbaTargets(const GbaSearchSettings& s, rng::Progress& progress) {
  const GbaSearchWay way = s.way == GbaSearchWay::Auto ? ChooseGbaSearchWay(s) : s.way;
  return way == GbaSearchWay::Forward ? Forward(s, progress) : FromIvs(s, progress);
}

namespace {

// The rows of a search, for the run that writes them: the forward walk's as its blocks are done,
// the backward walk's when it ends.
class GbaRows : public StartupRows {
 public:
  GbaRows(const GbaSearchSettings& s, const FrameRowShape& shape) : s_(s), shape_(shape) {}
  bool Find(StartupRowSink& out, rng::Progress& progress) override {
    const auto take = [&](const GbaSearchRow& r) {
      std::string row = FrameRow(GbaRowCells(r.frame, r.creature), shape_);
      row += '\n';
      return out.Row(r.seed, rng::ToCp932Crlf(row));
    };
    const GbaSearchWay way = s_.way == GbaSearchWay::Auto ? ChooseGbaSearchWay(s_) : s_.way;
    if (way == GbaSearchWay::Forward) return ForwardInto(s_, progress, take);
    const GbaSearchFound found = FromIvs(s_, progress);
    for (const GbaSearchRow& r : found.rows)
      if (!take(r)) break;
    return !found.stopped;
  }

 private:
  const GbaSearchSettings& s_;
  const FrameRowShape& shape_;
};

void AppendGbaKey(std::string& cp932, uint32_t seed, int32_t /*year*/) {
  char key[16];
  const int n = std::snprintf(key, sizeof key, "%04X,", seed);
  cp932.append(key, static_cast<size_t>(n));
}

std::string GbaSearchEndLine(uint32_t rows, std::string_view file) {
  return rng::Format(rng::Tr("seed検索終了。%u件見つかりました。結果は%sに出力されました。"), rows,
                     std::string(file).c_str());
}

}  // namespace

GbaSearchEnd RunGbaSearch(const GbaSearchSettings& s, const FrameRowShape& shape, rng::OutputFolder& folder,
                          rng::LineSink& memo, rng::Progress& progress) {
  GbaRows rows(s, shape);
  const StartupSearchFile file{.name = rng::Tr(kGbaSearchFileName),
                               .rowHeader = FrameRowHeader(false),
                               .keyHeader = "seed,",
                               .endLine = GbaSearchEndLine,
                               .appendKey = AppendGbaKey,
                               .memoHeader = true};
  const StartupSearchEnd end = RunStartupSearch(file, 2000, s.cap, rows, folder, memo, progress);
  return {end.end, end.rows, end.capped};
}

}  // namespace engine
