// What every search over start-up seeds shares: the start-up seeds of a year and a delay range in
// their order, the walk from a frame's state back to the start-up seeds that have it among their
// frames, the keeping of the first rows, and the run that writes the rows to a file and the memo.
//
// A start-up seed is I = (t << 24) + (h << 16) + (Y - 2000 + d) for a top byte t, an hour h
// (0..23) and a delay d of the range; the searches go through them in ascending order of I (which
// is the order of t, h, d), and within a seed by frame.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/output_file.h"
#include "core/portable.h"
#include "searches/ordered_blocks.h"
#include "core/rng.h"
#include "core/seed_recovery.h"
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
  // The i-th seed in ascending order, 0 <= i < Count().
  uint32_t At(uint64_t i) const {
    const uint32_t delays = Delays();
    const uint64_t run = i / delays;
    return StartSeed(static_cast<uint32_t>(run / 24), static_cast<uint32_t>(run % 24), year,
                     delayMin + static_cast<int32_t>(i % delays));
  }
};

// A forward search's range cut into blocks in row order, each some 65,536 frames: several whole
// seeds when a seed has few frames, a part of one seed's frames when it has many.
struct SeedFrameBlocks {
  struct Block {
    uint64_t seedFirst, seedEnd;    // seeds [first, end) by their place in the search's order
    uint32_t frameFirst, frameEnd;  // frames [first, end) of each
  };
  static constexpr uint64_t kFrames = 65536;

  SeedFrameBlocks(uint64_t seeds, uint64_t frames)
      : seeds_(seeds),
        frames_(frames),
        seedsPer_(frames >= kFrames ? 1 : kFrames / frames),
        partsPer_(frames >= kFrames ? (frames + kFrames - 1) / kFrames : 1) {}
  uint64_t Count() const { return partsPer_ > 1 ? seeds_ * partsPer_ : (seeds_ + seedsPer_ - 1) / seedsPer_; }
  Block At(uint64_t n) const {
    if (partsPer_ > 1) {
      const uint64_t part = n % partsPer_, first = part * kFrames;
      return {n / partsPer_, n / partsPer_ + 1, static_cast<uint32_t>(first),
              static_cast<uint32_t>(std::min(frames_, first + kFrames))};
    }
    return {n * seedsPer_, std::min(seeds_, (n + 1) * seedsPer_), 0, static_cast<uint32_t>(frames_)};
  }

 private:
  const uint64_t seeds_, frames_, seedsPer_, partsPer_;
};

// ---- the choice of walk ----
//
// A search walks forward (every seed in order, every frame made and tested, until the rows pass
// the cap) or back from what the filter lets through (IV words, PIDs) to the frames and seeds that
// make it. The walk back pays for everything the filter allows whatever the cap; the forward walk
// for the frames up to the one that passes the cap. Each search estimates both and takes the
// cheaper; these are the parts they share.

// The forward walk's cost in nanoseconds of the wall clock: the seeds walked (all of them, or
// those that hold the first cap + 1 passing frames), each its frames made and tested, shared by
// the rng::kWriterThreads threads the blocks of the walk run on.
struct ForwardWalkCost {
  double seeds = 0;   // seeds in the range
  double frames = 0;  // frames of each seed
  uint32_t cap = kStartupRowCap;
  double perFrame = 0;  // a frame made and tested, on one thread
  double perSeed = 0;   // a seed started, on one thread

  // With `share` of the frames passing (0: none; then every seed is walked).
  double At(double share) const {
    const double walked = share > 0 ? std::min(seeds, std::ceil((cap + 1.0) / (frames * share))) : seeds;
    return walked * (frames * perFrame + perSeed) / rng::kWriterThreads;
  }
  // The most it costs: every seed walked.
  double Most() const { return At(0); }
};

// The share of frames that pass, from frames a million calls apart (neighbouring frames share
// their calls, and pass or fail together): passes(state) for the frame at `state`. At most `most`
// frames are made, fewer once `enough` have passed, so a filter many frames pass is told from a
// few hundred; none passing counts as one in `most`.
template <class Passes>
double SampledShare(Passes&& passes, uint32_t most = 8192, uint32_t enough = 64) {
  constexpr rng::LcgStep kApart = rng::Jump(1000003);
  uint32_t state = 0x5EED5EEDu, made = 0, passed = 0;
  for (; made < most && passed < enough; ++made, state = kApart(state)) passed += passes(state) ? 1 : 0;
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

// Each state `at` where a nature search may have started whose PID is the one at `first` (its low
// half) of this nature: `first` itself, then two calls back a try. A search that started before
// an earlier PID of the nature would have ended there, so the walk stops when it meets one.
template <class Start>
void ForEachNatureSearchStart(uint32_t first, uint32_t nature, Start&& start) {
  uint32_t at = first;
  for (bool firstTry = true;; firstTry = false) {
    if (!firstTry) {
      const uint32_t high = rng::PrngPrev(at);
      const uint32_t low = rng::PrngPrev(high);
      if (rng::NatureIndex(rng::MakePid(low, high)) == nature) return;
      at = low;
    }
    start(at);
  }
}

// Every IV word whose IVs lie in low[k]..high[k] (k in the word's order, H first and stepping
// fastest; none when a least is above its most) and that passes(word), and each state whose call
// and the next make it: found(state), the state of the word's first call. Polls between words;
// false when the user asked to stop.
template <class Passes, class Found>
bool WalkIvWordStates(const std::array<uint32_t, 6>& low, const std::array<uint32_t, 6>& high, rng::Progress& progress,
                      const StartupFrameWalk& frames, Passes&& passes, Found&& found) {
  constexpr rng::LcgStep kNext = rng::Jump(1);
  uint64_t total = 1;
  for (size_t k = 0; k < 6; ++k) total *= low[k] <= high[k] ? high[k] - low[k] + 1 : 0;
  if (total == 0) return true;
  std::array<uint32_t, 6> iv = low;
  // A few words are looked up without the table: building it would take longer than they do.
  constexpr uint64_t kWordsWithoutTable = 1024;
  const rng::RecoveryTable* table = total > kWordsWithoutTable ? &rng::TableFor(kNext) : nullptr;
  StartupPoll poll(progress, frames);
  for (uint64_t done = 0; done < total; ++done) {
    if (!poll.Due(done, total)) return false;
    uint32_t w = 0;
    for (size_t k = 0; k < 6; ++k) w |= iv[k] << (5 * k);
    for (size_t k = 0; k < 6; ++k) {
      if (iv[k] < high[k]) {
        ++iv[k];
        break;
      }
      iv[k] = low[k];
    }
    if (!passes(w)) continue;
    const uint32_t firstHalf = w & 0x7FFFu, secondHalf = w >> 15;
    for (const uint32_t top : {0u, 0x8000u}) {
      const uint32_t hi = firstHalf | top;
      const rng::LowHalves states =
          table ? table->FindHalf(hi, kNext, secondHalf) : rng::FindHalfWithoutTable(hi, kNext, secondHalf);
      for (const uint16_t x : states) found(hi << 16 | x);
    }
  }
  return true;
}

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

// Where a search hands its rows, in their final order (ascending by seed, then frame).
class StartupRowSink {
 public:
  virtual ~StartupRowSink() = default;
  // Takes the next row: its start-up seed and its text after the key, in code page 932 ending in
  // CR LF. False when no more rows are wanted (the cap was passed, or the file failed).
  virtual bool Row(uint32_t seed, std::string_view cp932) = 0;
};

// What a search gives the run.
class StartupRows {
 public:
  virtual ~StartupRows() = default;
  // Hands the rows to `out` in order until it wants no more; false when the user asked to stop,
  // the rows handed out being every row before the first part of the range not finished.
  virtual bool Find(StartupRowSink& out, rng::Progress& progress) = 0;
};

// The rows that findInto(progress, take) hands out, each given to the run as text(row): the
// row's text after the key, in code page 932 ending in CR LF.
template <class Row, class FindInto, class Text>
class StartupRowsOf : public StartupRows {
 public:
  StartupRowsOf(FindInto findInto, Text text) : findInto_(std::move(findInto)), text_(std::move(text)) {}
  bool Find(StartupRowSink& out, rng::Progress& progress) override {
    return findInto_(progress, [&](const Row& r) { return out.Row(r.seed, text_(r)); });
  }

 private:
  FindInto findInto_;
  Text text_;
};

template <class Row, class FindInto, class Text>
StartupRowsOf<Row, FindInto, Text> MakeStartupRows(FindInto findInto, Text text) {
  return {std::move(findInto), std::move(text)};
}

// Appends "%08X,%02d,%d," (the seed, its hour and delay in `year`): what comes before a row's text.
void AppendStartupKey(std::string& cp932, uint32_t seed, int32_t year);

// The end line of a start-up seed search: the number of rows, then the file's name, in the
// current language.
std::string StartupSearchEndLine(uint32_t rows, std::string_view file);

// The line that says the memo shows only the first rows: "（先頭1000件を表示。全N件は FILE）".
std::string MemoFirstRowsLine(uint32_t rows, std::string_view file);

struct StartupSearchFile {
  // The file (UTF-8), also named by the end line, and the header of the row text: as given, in the
  // language of the run. The key header, the end line and the cap line are put in it here.
  std::string_view name;
  std::string_view rowHeader;  // the header of the row text, after keyHeader
  std::string_view keyHeader = "初期seed,時,遅延,";  // the header of what appendKey writes
  std::string (*endLine)(uint32_t rows, std::string_view file) = StartupSearchEndLine;
  void (*appendKey)(std::string& cp932, uint32_t seed, int32_t year) = AppendStartupKey;
  bool memoHeader = false;  // the memo starts with the file's header line
};

struct StartupSearchEnd {
  ListEnd end = ListEnd::Done;
  uint32_t rows = 0;  // rows written to the file
  bool capped = false;
};

// A forward search's rows in ordered blocks (searches/ordered_blocks.h), each given to take(row) in
// order until it returns false: search(block, rows, limit, stop, scratch) appends a block's rows
// in their order, at most `limit` (one more than the cap: a block that has them holds every row
// still wanted), and returns false when a stop left it unfinished; `scratch` is its thread's own,
// kept from block to block. False when the user asked to stop.
template <class Row, class Scratch, class Search, class Take>
bool ForwardRows(const SeedFrameBlocks& blocks, uint32_t cap, rng::Progress& progress, Search&& search, Take&& take) {
  struct Buffer {
    std::vector<Row> rows;
    Scratch scratch;
  };
  const uint64_t count = blocks.Count();
  const size_t limit = size_t{cap} + 1;
  const BlocksEnd end = RunOrderedBlocks<Buffer>(
      count, progress,
      [&](uint64_t n, Buffer& b, BlockStop& stop) {
        b.rows.clear();
        return search(blocks.At(n), b.rows, limit, stop, b.scratch);
      },
      [&](uint64_t n, Buffer& b, BlockStop& stop) {
        for (const Row& row : b.rows)
          if (!take(row)) return false;
        stop.Advance(n + 1, count);
        return true;
      });
  if (end == BlocksEnd::Done) progress.Advance(count, count);
  return end != BlocksEnd::Stopped;
}

// The rows of a backward search kept by `collector`, given to take(row) in order until it returns
// false, when the search was done; false when the user asked to stop. A backward search finds its
// rows out of their order, so before its end no row is known to be among the first: a stop keeps
// none.
template <class Row, class Take>
bool CollectedRows(bool done, StartupCollector<Row>& collector, Take&& take) {
  if (!done) return false;
  for (const Row& row : collector.Take())
    if (!take(row)) break;
  return true;
}

// The first cap + 1 rows of a search that walks the seeds (more than cap: there are more than
// the file may hold) and the way it took.
template <class Row, class Method>
struct StartupFound {
  std::vector<Row> rows;  // ascending by seed, then frame; at most cap + 1
  bool stopped = false;   // the user asked to stop; rows are then those before the first part not finished
  Method method = Method::Auto;  // the way taken
};

// Keeps the first cap + 1 rows that findInto(progress, take), the search the way `method` names,
// hands to take(row), asking for no more after them.
template <class Row, class Method, class FindInto>
StartupFound<Row, Method> FindStartupRows(Method method, uint32_t cap, rng::Progress& progress, FindInto&& findInto) {
  StartupFound<Row, Method> found;
  found.method = method;
  found.stopped = !findInto(progress, [&](const Row& row) {
    found.rows.push_back(row);
    return found.rows.size() <= cap;
  });
  return found;
}

// Creates the file (header first) and writes the rows as the search hands them out, each as its
// key and its text, the first `cap`; the memo gets the first 1,000 rows as they come, then, when
// the search is done, the cap line when there were more, the line of the memo's first rows when
// it shows fewer than the file, and the end line. A stop keeps the header and every row handed
// out, whole lines in order. `year` is the year of the seeds.
StartupSearchEnd RunStartupSearch(const StartupSearchFile& file, int32_t year, uint32_t cap, StartupRows& rows,
                                  rng::OutputFolder& folder, rng::LineSink& memo, rng::Progress& progress);

}  // namespace engine
