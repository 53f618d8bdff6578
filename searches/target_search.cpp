#include "searches/target_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/cp932.h"
#include "core/rng.h"
#include "core/seed_recovery.h"
#include "timing/date_seed.h"
#include "timing/seed_times.h"

namespace engine {

namespace {

constexpr rng::LcgStep kNext = rng::Jump(1), kBack = rng::Jump(-1);

// The calls from a start-up seed to frame 0 of its list: A, then the offset (not in the plain rule).
uint32_t CallsToFrameZero(const TargetSettings& s) {
  const uint32_t a = s.advance > 0 ? static_cast<uint32_t>(s.advance) : 0;
  return s.kind == ListKind::Plain ? a : a + static_cast<uint32_t>(s.offset);
}

uint32_t FramesPerSeed(const TargetSettings& s) { return static_cast<uint32_t>(s.frameMax) + 1; }

// The low 16 bits of a state follow a cycle of their own through all 65,536 values: those of n
// calls after a state depend only on its low 16 bits and on n mod 65536. PlaceInCycle(v) is how
// many calls after the state 0 the low bits are v, in 16 steps; PlaceTable()[v] the same from a
// table of all 65,536, built on first use, for the searches that ask many times.
constexpr uint32_t PlaceInCycle(uint32_t low16) { return rng::CallsBetween(0, low16, 16); }
const std::vector<uint16_t>& PlaceTable() {
  static const std::vector<uint16_t> place = [] {
    std::vector<uint16_t> p(65536);
    uint32_t low = 0;
    for (uint32_t n = 0; n < 65536; ++n) {
      p[low] = static_cast<uint16_t>(n);
      low = kNext(low) & 0xFFFFu;
    }
    return p;
  }();
  return place;
}

// The rows found so far, kept to the first cap + 1 by seed and frame: when many have come in,
// they are sorted and cut, and a row after the last kept one is no longer taken.
class Collector {
 public:
  explicit Collector(uint32_t cap) : keep_(size_t{cap} + 1) {}

  // Whether a row of this seed and frame could still be among the first.
  bool Wanted(uint32_t seed, uint32_t frame) const { return !full_ || Key(seed, frame) < last_; }
  void Add(const TargetRow& row) {
    rows_.push_back(row);
    if (rows_.size() >= 4 * keep_ + 1024) Cut();
  }
  std::vector<TargetRow> Take() {
    Cut();
    return std::move(rows_);
  }

 private:
  static uint64_t Key(uint32_t seed, uint32_t frame) { return uint64_t{seed} << 32 | frame; }
  static uint64_t Key(const TargetRow& r) { return Key(r.seed, r.frame); }
  void Cut() {
    std::sort(rows_.begin(), rows_.end(), [](const TargetRow& a, const TargetRow& b) { return Key(a) < Key(b); });
    rows_.erase(std::unique(rows_.begin(), rows_.end(),
                            [](const TargetRow& a, const TargetRow& b) { return Key(a) == Key(b); }),
                rows_.end());
    if (rows_.size() >= keep_) {
      rows_.resize(keep_);
      full_ = true;
      last_ = Key(rows_.back());
    }
  }

  const size_t keep_;
  std::vector<TargetRow> rows_;
  bool full_ = false;
  uint64_t last_ = 0;
};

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
  WalkBack(const TargetSettings& s, const ListRowFilter& filter, Collector& out)
      : s_(s), out_(out), confirm_(s, filter), year_(s.year) {
    // back_[f]: from frame f's state to the start-up seed.
    const uint32_t frames = FramesPerSeed(s);
    back_.resize(frames);
    rng::LcgStep step = rng::Jump(-int64_t{CallsToFrameZero(s)});
    for (uint32_t f = 0; f < frames; ++f, step = kBack.After(step)) back_[f] = step;
    // The places in the cycle of the low 16 bits that the seeds of the delays take, ascending.
    for (int32_t d = s.delayMin; d <= s.delayMax; ++d)
      delayPlaces_.push_back(static_cast<uint16_t>(PlaceInCycle(StartSeed(0, 0, s.year, d))));
    std::sort(delayPlaces_.begin(), delayPlaces_.end());
    toFrameZeroPlace_ = CallsToFrameZero(s) & 0xFFFFu;
  }

  // Frames looked at so far: the walks' work, for polls that come often enough whatever the ranges.
  uint64_t tried() const { return tried_; }

  // The PID at `first` (its low half) and the call after it (its high half) ended a nature search
  // (or, by the plain rule, was the frame's PID): every frame whose search ends there.
  void FromPid(uint32_t first, uint32_t pid) {
    if (s_.kind == ListKind::Plain) {
      FromFrame(rng::PrngPrev(first));
      return;
    }
    const uint32_t nature = rng::NatureIndex(pid);
    // `at`: where a search that reaches this PID may have started; two calls back per try. A
    // search that started before a PID of this nature would have ended there.
    uint32_t at = first;
    for (bool firstTry = true;; firstTry = false) {
      if (!firstTry) {
        const uint32_t high = rng::PrngPrev(at);
        const uint32_t low = rng::PrngPrev(high);
        if (rng::NatureIndex(rng::MakePid(low, high)) == nature) return;
        at = low;
      }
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
    }
  }

 private:
  // Every frame f of the range with `state` as its state: the seed f calls (and the calls to
  // frame 0) before it, when it is a start-up seed of the year and delays. Only the frames whose
  // seed's low 16 bits are those of a delay are looked at, found by their place in the cycle.
  void FromFrame(uint32_t state) {
    const uint32_t frameMax = static_cast<uint32_t>(s_.frameMax);
    const uint32_t here = (PlaceOf(state) - toFrameZeroPlace_) & 0xFFFFu;
    // Both kept inline: the walk spends most of its time in them, and a call of its own would
    // read what they capture from memory on every frame.
    const auto tryPlace = [&](uint32_t place) __attribute__((always_inline)) {
      for (uint32_t f = (here - place) & 0xFFFFu; f <= frameMax; f += 65536) Try(state, f);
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

  // The place of a state's low bits: computed for the first few thousand states, from the table
  // after that, when it pays for itself.
  uint32_t PlaceOf(uint32_t state) {
    constexpr uint32_t kComputed = 4096;
    if (places_ == nullptr && ++computed_ > kComputed) places_ = PlaceTable().data();
    return places_ != nullptr ? places_[state & 0xFFFFu] : PlaceInCycle(state);
  }

  void Try(uint32_t state, uint32_t frame) {
    ++tried_;
    const uint32_t seed = back_[frame](state);
    // HourDelayOf, without the optional: this test runs for every frame tried.
    const uint32_t bytes = HourAndDelayBytes(seed, year_);
    const int delay = DelayBytes(bytes);
    if (HourByte(bytes) > 23 || delay < s_.delayMin || delay > s_.delayMax) return;
    if (!out_.Wanted(seed, frame)) return;
    TargetRow row;
    if (confirm_.Row(seed, frame, row)) out_.Add(row);
  }

  const TargetSettings& s_;
  Collector& out_;
  Confirmer confirm_;
  const int year_;  // kept here: the walk reads it for every frame it tries
  std::vector<rng::LcgStep> back_;
  std::vector<uint16_t> delayPlaces_;
  uint32_t toFrameZeroPlace_ = 0;
  const uint16_t* places_ = nullptr;  // PlaceTable(), once taken
  uint32_t computed_ = 0;
  uint64_t tried_ = 0;
};

// A poll for a stop (and a progress report) every so many words or PIDs gone through, and at
// the latest once the walks have looked at so many frames since the last.
constexpr uint32_t kPollEvery = 1024;
constexpr uint64_t kTriesPerPoll = 1 << 20;

class Poll {
 public:
  Poll(rng::Progress& progress, const WalkBack& walk) : progress_(progress), walk_(walk) {}
  // False when the user asked to stop.
  bool Due(uint64_t done, uint64_t total) {
    if (done % kPollEvery != 0 && walk_.tried() < next_) return true;
    next_ = walk_.tried() + kTriesPerPoll;
    if (progress_.Stopped()) return false;
    progress_.Advance(done, total);
    return true;
  }

 private:
  rng::Progress& progress_;
  const WalkBack& walk_;
  uint64_t next_ = 0;
};

// Every IV word that passes, and the states whose two calls make it.
bool SearchFromIvs(const TargetSettings& s, const ListRowFilter& filter, WalkBack& walk, rng::Progress& progress) {
  std::array<uint32_t, 6> low{}, iv{};
  for (size_t k = 0; k < 6; ++k) {
    if (s.filter.ivMin[k] > 31) return true;
    low[k] = iv[k] = s.filter.ivMin[k];
  }
  // The first IV (HP) steps fastest.
  const uint64_t total = static_cast<uint64_t>((32 - low[0]) * (32 - low[1])) * (32 - low[2]) * (32 - low[3]) *
                         (32 - low[4]) * (32 - low[5]);
  // A few words are looked up without the table: building it would take longer than they do.
  constexpr uint64_t kWordsWithoutTable = 1024;
  const rng::RecoveryTable* table = total > kWordsWithoutTable ? &rng::TableFor(kNext) : nullptr;
  Poll poll(progress, walk);
  for (uint64_t done = 0; done < total; ++done) {
    if (!poll.Due(done, total)) return false;
    uint32_t w = 0;
    for (size_t k = 0; k < 6; ++k) w |= iv[k] << (5 * k);
    for (size_t k = 0; k < 6 && ++iv[k] == 32; ++k) iv[k] = low[k];
    if (!filter.IvWordPasses(w)) continue;
    const uint32_t firstHalf = w & 0x7FFFu, secondHalf = w >> 15;
    for (const uint32_t top : {0u, 0x8000u}) {
      const uint32_t hi = firstHalf | top;
      const rng::LowHalves states =
          table ? table->FindHalf(hi, kNext, secondHalf) : rng::FindHalfWithoutTable(hi, kNext, secondHalf);
      for (const uint16_t x : states) {
        const uint32_t ivState = hi << 16 | x;
        const uint32_t high = rng::PrngPrev(ivState), first = rng::PrngPrev(high);
        const uint32_t pid = rng::MakePid(first, high);
        if (filter.PidPasses(pid)) walk.FromPid(first, pid);
      }
    }
  }
  return true;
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
  Poll poll(progress, walk);
  for (uint32_t high = 0; high < 65536; ++high) {
    if (!poll.Due(high * uint64_t{kPollEvery / 64}, uint64_t{65536} * (kPollEvery / 64))) return false;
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

// Every start-up seed in ascending order, every frame, until more rows than the cap are found.
bool SearchForward(const TargetSettings& s, const ListRowFilter& filter, std::vector<TargetRow>& rows,
                   rng::Progress& progress) {
  const uint32_t frames = FramesPerSeed(s);
  const uint32_t block = std::min<uint32_t>(frames, 32768);
  ListFrames maker(s.kind, s.syncNature, block);
  std::vector<ListCreature> made(block);
  const rng::LcgStep toFrameZero = rng::Jump(CallsToFrameZero(s)), oneBlock = rng::Jump(block);
  const uint32_t delays = static_cast<uint32_t>(s.delayMax - s.delayMin) + 1;
  const uint64_t total = uint64_t{256} * 24 * delays;
  const uint64_t pollSeeds = std::max<uint64_t>(1, 65536 / frames);  // a poll every 65,536 frames or so
  uint64_t done = 0;
  for (uint32_t top = 0; top < 256; ++top) {
    for (uint32_t hour = 0; hour < 24; ++hour) {
      for (uint32_t d = 0; d < delays; ++d, ++done) {
        if (done % pollSeeds == 0) {
          if (progress.Stopped()) return false;
          progress.Advance(done, total);
        }
        const uint32_t seed = StartSeed(top, hour, s.year, s.delayMin + static_cast<int32_t>(d));
        uint32_t base = toFrameZero(seed);
        for (uint32_t first = 0; first < frames; first += block, base = oneBlock(base)) {
          const uint32_t count = std::min(block, frames - first);
          maker.Make(base, count, made.data());
          for (uint32_t i = 0; i < count; ++i) {
            if (!filter.Passes(made[i].pid, made[i].ivWord)) continue;
            rows.push_back({seed, first + i, made[i].pid, made[i].ivWord});
            if (rows.size() > s.cap) return true;
          }
        }
      }
    }
  }
  return true;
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
  const double forward = std::min(seeds, std::ceil((s.cap + 1.0) / (frames * rowShare))) * (frames * 12 + 500);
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
  TargetFound found;
  found.method = ChooseTargetMethod(s);
  const ListRowFilter filter(s.filter);
  bool done = true;
  if (found.method == TargetMethod::Forward) {
    // Nothing to look at when no row can pass.
    const FilterShares share(s, filter);
    if (share.pidRows * share.ivWords > 0 || s.method == TargetMethod::Forward)
      done = SearchForward(s, filter, found.rows, progress);
  } else {
    Collector collector(s.cap);
    WalkBack walk(s, filter, collector);
    done = found.method == TargetMethod::FromIvs ? SearchFromIvs(s, filter, walk, progress)
                                                 : SearchFromPids(s, filter, walk, progress);
    if (done) found.rows = collector.Take();
  }
  if (!done) {
    found.rows.clear();
    found.stopped = true;
  }
  return found;
}

TargetResult RunTargetSearch(const TargetSettings& s, rng::OutputFolder& folder, rng::LineSink& memo,
                             rng::Progress& progress) {
  TargetResult result;
  std::unique_ptr<rng::OutputFile> file = folder.Create(kTargetFileName);
  if (!file) {
    result.end = ListEnd::CannotCreate;
    return result;
  }
  std::string bytes = rng::ToCp932Crlf(std::string(kTargetHeader) + "\n");
  bool ok = file->Write(bytes.data(), bytes.size());
  bytes.clear();
  TargetFound found;
  if (ok) found = FindTargets(s, progress);
  result.method = found.method;
  result.capped = found.rows.size() > s.cap;
  if (result.capped) found.rows.resize(s.cap);

  // The rows go out a stretch at a time, with a poll for a stop before each.
  constexpr size_t kStretch = 4096;
  const ListRowFormatter formatter;
  bool stopped = found.stopped;
  for (size_t i = 0; ok && !stopped && i < found.rows.size(); ++i) {
    if (i % kStretch == 0 && i > 0) {
      ok = file->Write(bytes.data(), bytes.size());
      bytes.clear();
      if (!ok) break;
      stopped = progress.Stopped();
      if (stopped) break;
    }
    const TargetRow& r = found.rows[i];
    const size_t at = bytes.size();
    char prefix[40];
    // Every seed found is a start-up seed of the year, so its hour and delay exist.
    const HourDelay hd = *HourDelayOf(r.seed, s.year);
    const int n = std::snprintf(prefix, sizeof prefix, "%08X,%02d,%d,", r.seed, hd.hour, hd.delay);
    bytes.append(prefix, static_cast<size_t>(n));
    formatter.Append(bytes, r.frame, r.pid, r.ivWord, s.filter.idPair);
    if (i < kTargetMemoRows)
      memo.Line(rng::FromCp932(std::string_view(bytes).substr(at, bytes.size() - at - 2)));  // without CR LF
    ++result.rows;
  }
  if (ok && !bytes.empty()) ok = file->Write(bytes.data(), bytes.size());
  ok = file->Close() && ok;
  if (!ok) {
    result.end = ListEnd::WriteFailed;
  } else if (stopped) {
    result.end = ListEnd::Stopped;
  } else {
    if (result.capped) memo.Line(kTargetCapLine);
    char end[160];
    std::snprintf(end, sizeof end, "初期seed検索終了。%u件見つかりました。結果は%sに出力されました。", result.rows,
                  std::string(kTargetFileName).c_str());
    memo.Line(end);
  }
  return result;
}

}  // namespace engine
