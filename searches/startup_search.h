// What every search over start-up seeds shares: the start-up seeds of a year and a delay range in
// their order, the walk from a frame's state back to the start-up seeds that have it among their
// frames, the keeping of the first rows, and the run that writes the rows to a file and the memo.
//
// A start-up seed is I = (t << 24) + (h << 16) + (Y - 2000 + d) for a top byte t, an hour h
// (0..23) and a delay d of the range; the searches go through them in ascending order of I (which
// is the order of t, h, d), and within a seed by frame.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_file.h"
#include "core/rng.h"
#include "core/sink.h"
#include "creatures/iv_list.h"
#include "timing/date_seed.h"
#include "timing/seed_times.h"

namespace engine {

inline constexpr uint32_t kStartupRowCap = 100000;  // rows in a search's file at most
inline constexpr uint32_t kStartupMemoRows = 1000;  // rows shown in the memo at most
inline constexpr std::string_view kStartupCapLine = "結果が多すぎるので最初の100000件までにしました";

// The start-up seeds of a year (2000..2099) and a delay range (0 <= min <= max <= 65535).
struct StartupSeeds {
  int32_t year = 2000;
  int32_t delayMin = 0, delayMax = 0;

  uint32_t Delays() const { return static_cast<uint32_t>(delayMax - delayMin) + 1; }
  uint64_t Count() const { return uint64_t{256} * 24 * Delays(); }
};

// Every start-up seed in ascending order: visit(seed) returns false when it has seen enough. A
// poll for a stop (and a progress report) every `pollSeeds` seeds; false when the user asked to stop.
template <class Visit>
bool ForEachStartupSeed(const StartupSeeds& seeds, uint64_t pollSeeds, rng::Progress& progress, Visit&& visit) {
  const uint32_t delays = seeds.Delays();
  const uint64_t total = seeds.Count();
  uint64_t done = 0;
  for (uint32_t top = 0; top < 256; ++top) {
    for (uint32_t hour = 0; hour < 24; ++hour) {
      for (uint32_t d = 0; d < delays; ++d, ++done) {
        if (done % pollSeeds == 0) {
          if (progress.Stopped()) return false;
          progress.Advance(done, total);
        }
        if (!visit(StartSeed(top, hour, seeds.year, seeds.delayMin + static_cast<int32_t>(d)))) return true;
      }
    }
  }
  return true;
}

// ---- the choice of walk ----
//
// A search walks forward (every seed in order, every frame made and tested, until the rows pass
// the cap) or back from what the filter lets through (IV words, PIDs) to the frames and seeds that
// make it. The walk back pays for everything the filter allows whatever the cap; the forward walk
// for the frames up to the one that passes the cap. Each search estimates both and takes the
// cheaper; these are the parts they share.

// The forward walk's cost in nanoseconds: the seeds walked (all of them, or those that hold the
// first cap + 1 passing frames), each its frames made and tested.
struct ForwardWalkCost {
  double seeds = 0;   // seeds in the range
  double frames = 0;  // frames of each seed
  uint32_t cap = kStartupRowCap;
  double perFrame = 0;  // a frame made and tested
  double perSeed = 0;   // a seed started

  // With `share` of the frames passing (0: none; then every seed is walked).
  double At(double share) const {
    const double walked = share > 0 ? std::min(seeds, std::ceil((cap + 1.0) / (frames * share))) : seeds;
    return walked * (frames * perFrame + perSeed);
  }
  // The most it costs: every seed walked.
  double Most() const { return At(0); }
};

// The share of frames that pass, from consecutive frames after one state: passes(state) for the
// frame at `state`. At most `most` frames are made, fewer once `enough` have passed, so a filter
// many frames pass is told from a few hundred; none passing counts as one in `most`.
template <class Passes>
double SampledShare(Passes&& passes, uint32_t most = 8192, uint32_t enough = 64) {
  uint32_t state = 0x5EED5EEDu, made = 0, passed = 0;
  for (; made < most && passed < enough; ++made, state = rng::PrngNext(state)) passed += passes(state) ? 1 : 0;
  return passed > 0 ? passed / static_cast<double>(made) : 1.0 / most;
}

// The low 16 bits of a state follow a cycle of their own through all 65,536 values: those of n
// calls after a state depend only on its low 16 bits and on n mod 65536. PlaceInCycle(v) is how
// many calls after the state 0 the low bits are v, in 16 steps; PlaceTable()[v] the same from a
// table of all 65,536, built on first use, for the searches that ask many times.
constexpr uint32_t PlaceInCycle(uint32_t low16) { return rng::CallsBetween(0, low16, 16); }
const std::vector<uint16_t>& PlaceTable();

// The places in the cycle of the low bits that the seeds of the delays take, ascending.
std::vector<uint16_t> DelayPlaces(const StartupSeeds& seeds);

// The walk from a frame's state back to the start-up seeds of the range that have that state as
// frame f, 0 <= f <= frameMax, with frame 0 `callsToFrameZero` calls after the seed. Only the
// frames whose seed's low 16 bits are those of a delay are looked at, found by their place in the
// cycle of the low bits.
class StartupFrameWalk {
 public:
  StartupFrameWalk(const StartupSeeds& seeds, int32_t frameMax, uint32_t callsToFrameZero);

  // found(seed, frame) for every start-up seed of the range with `state` as its frame `frame`.
  template <class Found>
  void FromFrame(uint32_t state, Found&& found);

  // Frames looked at so far: the walk's work, for polls that come often enough whatever the ranges.
  uint64_t tried() const { return tried_; }

 private:
  // The place of a state's low bits: computed for the first few thousand states, from the table
  // after that, when it pays for itself.
  uint32_t PlaceOf(uint32_t state) {
    constexpr uint32_t kComputed = 4096;
    if (places_ == nullptr && ++computed_ > kComputed) places_ = PlaceTable().data();
    return places_ != nullptr ? places_[state & 0xFFFFu] : PlaceInCycle(state);
  }

  const StartupSeeds seeds_;
  const uint32_t frameMax_;
  std::vector<rng::LcgStep> back_;      // back_[f]: from frame f's state to the start-up seed
  std::vector<uint16_t> delayPlaces_;   // the places the seeds of the delays take, ascending
  uint32_t toFrameZeroPlace_ = 0;
  const uint16_t* places_ = nullptr;  // PlaceTable(), once taken
  uint32_t computed_ = 0;
  uint64_t tried_ = 0;
};

template <class Found>
void StartupFrameWalk::FromFrame(uint32_t state, Found&& found) {
  const uint32_t here = (PlaceOf(state) - toFrameZeroPlace_) & 0xFFFFu;
  // Read once into locals: `found` may write memory, which would make the compiler read the
  // members again for every frame.
  const uint32_t frameMax = frameMax_;
  const int year = seeds_.year, delayMin = seeds_.delayMin, delayMax = seeds_.delayMax;
  const rng::LcgStep* back = back_.data();
  // Both kept inline: the walk spends most of its time in them, and a call of its own would read
  // what they capture from memory on every frame.
  const auto tryPlace = [&](uint32_t place) __attribute__((always_inline)) {
    for (uint32_t f = (here - place) & 0xFFFFu; f <= frameMax; f += 65536) {
      ++tried_;
      const uint32_t seed = back[f](state);
      // HourDelayOf, without the optional: this test runs for every frame tried.
      const uint32_t bytes = HourAndDelayBytes(seed, year);
      const int delay = DelayBytes(bytes);
      if (HourByte(bytes) > 23 || delay < delayMin || delay > delayMax) continue;
      found(seed, f);
    }
  };
  if (frameMax >= 65535) {
    for (const uint16_t place : delayPlaces_) tryPlace(place);
    return;
  }
  // The places here - frameMax .. here, around the cycle.
  const auto span = [&](uint32_t lo, uint32_t hi) __attribute__((always_inline)) {
    auto it = std::lower_bound(delayPlaces_.begin(), delayPlaces_.end(), lo);
    for (; it != delayPlaces_.end() && *it <= hi; ++it) tryPlace(*it);
  };
  if (here >= frameMax) {
    span(here - frameMax, here);
  } else {
    span(0, here);
    span(here + 65536 - frameMax, 65535);
  }
}

// A poll for a stop (and a progress report) every so many items gone through (IV words, PIDs),
// and at the latest once the walk has looked at so many frames since the last.
class StartupPoll {
 public:
  static constexpr uint32_t kEvery = 1024;
  static constexpr uint64_t kTriesPerPoll = 1 << 20;

  StartupPoll(rng::Progress& progress, const StartupFrameWalk& walk) : progress_(progress), walk_(walk) {}
  // False when the user asked to stop.
  bool Due(uint64_t done, uint64_t total) {
    if (done % kEvery != 0 && walk_.tried() < next_) return true;
    next_ = walk_.tried() + kTriesPerPoll;
    if (progress_.Stopped()) return false;
    progress_.Advance(done, total);
    return true;
  }

 private:
  rng::Progress& progress_;
  const StartupFrameWalk& walk_;
  uint64_t next_ = 0;
};

// The rows found so far, kept to the first cap + 1 by seed and frame: when many have come in, they
// are sorted and cut, and a row after the last kept one is no longer taken. Row has the members
// `seed` and `frame`.
template <class Row>
class StartupCollector {
 public:
  explicit StartupCollector(uint32_t cap) : keep_(size_t{cap} + 1) {}

  // Whether a row of this seed and frame could still be among the first.
  bool Wanted(uint32_t seed, uint32_t frame) const { return !full_ || Key(seed, frame) < last_; }
  void Add(const Row& row) {
    rows_.push_back(row);
    if (rows_.size() >= 4 * keep_ + 1024) Cut();
  }
  // The first cap + 1 rows at most, ascending by seed then frame, each once.
  std::vector<Row> Take() {
    Cut();
    return std::move(rows_);
  }

 private:
  static uint64_t Key(uint32_t seed, uint32_t frame) { return uint64_t{seed} << 32 | frame; }
  static uint64_t Key(const Row& r) { return Key(r.seed, r.frame); }
  void Cut() {
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return Key(a) < Key(b); });
    rows_.erase(std::unique(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return Key(a) == Key(b); }),
                rows_.end());
    if (rows_.size() >= keep_) {
      rows_.resize(keep_);
      full_ = true;
      last_ = Key(rows_.back());
    }
  }

  const size_t keep_;
  std::vector<Row> rows_;
  bool full_ = false;
  uint64_t last_ = 0;
};

// ---- the run: the file, the memo and the end line ----

// What a search gives the run: it finds its rows, then hands each one's start-up seed and text.
class StartupRows {
 public:
  virtual ~StartupRows() = default;
  // Finds the rows, ascending by seed then frame, the first cap + 1 at most (more than cap: there
  // are more than the file may hold); false when the user asked to stop.
  virtual bool Find(rng::Progress& progress) = 0;
  virtual size_t Count() const = 0;
  virtual uint32_t Seed(size_t i) const = 0;
  // Appends row i's text after its seed, hour and delay: code page 932, ending in CR LF.
  virtual void Append(std::string& cp932, size_t i) const = 0;
  // Appends what comes before row i's text: "%08X,%02d,%d," (the seed, its hour and delay in `year`).
  virtual void AppendKey(std::string& cp932, size_t i, int32_t year) const;
};

// The end line of a start-up seed search: the number of rows, then the file's name, in the
// current language.
std::string StartupSearchEndLine(uint32_t rows, std::string_view file);

struct StartupSearchFile {
  // The file (UTF-8), also named by the end line, and the header of the row text: as given, in the
  // language of the run. The key header, the end line and the cap line are put in it here.
  std::string_view name;
  std::string_view rowHeader;  // the header of the row text, after keyHeader
  std::string_view keyHeader = "初期seed,時,遅延,";  // the header of what AppendKey writes
  std::string (*endLine)(uint32_t rows, std::string_view file) = StartupSearchEndLine;
};

struct StartupSearchEnd {
  ListEnd end = ListEnd::Done;
  uint32_t rows = 0;  // rows written to the file
  bool capped = false;
};

// Creates the file (header first), finds the rows and writes them, each as "%08X,%02d,%d," (seed,
// hour, delay) and its text, the first `cap`; the memo gets the first 1,000 rows, the cap line
// when there were more, and the end line when the search is done. A stop leaves the header and
// the rows written so far, whole lines in order. `year` is the year of the seeds.
StartupSearchEnd RunStartupSearch(const StartupSearchFile& file, int32_t year, uint32_t cap, StartupRows& rows,
                                  rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress);

}  // namespace engine
