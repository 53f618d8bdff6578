/*
 * Lists the coin flips that follow from the seeds of a calibration grid and marks the lines that
 * begin with the flips entered. CoinCheck passes the walked pairs to CoinLines, which holds them
 * until a batch is full, runs the batch's generators together and then writes the lines in the
 * order the pairs came. The last batch is usually partial, so a final Flush has to come before the
 * closing summary.
 */
#include "timing/coin.h"

#include <algorithm>
#include <cstring>

#include "core/mt.h"
#include "core/separators.h"

namespace engine {

static_assert(kCoinFlipsMax <= rng::kMtFirstMax, "every flip that can be entered is one of the first outputs");

namespace {

// The lowest bit of an output decides the flip: odd is H, even is T. n must not exceed
// kCoinFlipsMax, the size of outputs.
void WriteFlips(uint32_t seed, int n, char* out) {
  uint32_t outputs[kCoinFlipsMax];
  rng::MtFirst(seed, n, outputs);
  for (int k = 0; k < n; ++k) out[k] = (outputs[k] & 1u) ? 'H' : 'T';
}

}  // namespace

std::string CoinFlips(uint32_t seed, int n) {
  return rng::WrittenLetters(n, kCoinFlipsMax, [&](char* out, int count) { WriteFlips(seed, count, out); });
}

std::optional<std::string> ParseCoinFlips(std::string_view typed) {
  static constexpr rng::Spelling kSpellings[] = {{"H", 'H'}, {"h", 'H'}, {"T", 'T'},
                                                 {"t", 'T'}, {"表", 'H'}, {"裏", 'T'}};
  return rng::ParseSpelledLetters(rng::FoldFullWidth(typed), kSpellings, kCoinFlipsMax);  // Ｈ and ｔ as H and t
}

namespace {

// The check's lines, written a batch of grid pairs at a time: the batch's generators run side by
// side in vectors (kGroups vectors of kLanes seeds).
class CoinLines {
 public:
  CoinLines(std::string_view flips, rng::LineSink& out, CoinCheckResult& result)
      : flips_(flips),
        entered_(static_cast<int>(std::min<size_t>(flips.size(), kCoinFlipsMax))),
        computed_(std::max(entered_, kCoinFlipsShown)),
        out_(out),
        result_(result) {}

  int entered() const { return entered_; }

  void Add(const CalibrationPoint& p) {
    points_[held_++] = p;
    if (held_ == kBatch) Flush();
  }

  void Flush() {
    if (held_ == 0) return;
    Lanes seeds[kGroups];
    // Seed i goes to vector i / kLanes, lane i % kLanes. A partial batch fills its spare lanes
    // with the first point's seed, and their outputs are never read.
    for (size_t i = 0; i < kBatch; ++i) seeds[i / kLanes][i % kLanes] = points_[i < held_ ? i : 0].seed;
    rng::MtFirstOf<Lanes, kGroups>(seeds, computed_, outputs_);
    for (size_t i = 0; i < held_; ++i) {
      char seen[kCoinFlipsMax];
      // Output k of all groups lies together: with four lanes, flip 3 of point 6 is in outputs_[3
      // * 4 + 1], lane 2.
      for (int k = 0; k < computed_; ++k)
        seen[k] = (outputs_[static_cast<size_t>(k) * kGroups + i / kLanes][i % kLanes] & 1u) ? 'H' : 'T';
      Write(points_[i], seen);
    }
    held_ = 0;
  }

 private:
  using Lanes = rng::U32x4;
  static constexpr size_t kLanes = sizeof(Lanes) / sizeof(uint32_t);
  static constexpr int kGroups = 4;
  static constexpr size_t kBatch = kLanes * kGroups;

  void Write(const CalibrationPoint& p, const char* seen) {
    // The line text takes at most 118 bytes, so kCalibrationLineMax also holds the blank and a
    // mark of up to kCalibrationWordsMax bytes.
    char line[kCalibrationLineMax + kCoinFlipsShown];
    int n = CalibrationLineText(p, words_, line, kCalibrationLineMax);
    line[n++] = ' ';
    std::memcpy(line + n, seen, kCoinFlipsShown);
    n += kCoinFlipsShown;
    // Compares all the flips entered, which may be more than the line shows; computed_ covers the
    // larger of the two numbers.
    if (entered_ > 0 && std::memcmp(seen, flips_.data(), static_cast<size_t>(entered_)) == 0) {
      std::memcpy(line + n, mark_.data(), mark_.size());
      n += static_cast<int>(mark_.size());
      CountSeenMatch(result_, p.delay);
    }
    ++result_.lines;
    out_.Line(std::string_view(line, static_cast<size_t>(n)));
  }

  const std::string_view flips_;
  const CalibrationLineWords words_ = CurrentCalibrationLineWords();
  const std::string_view mark_ = SeenMatchMark();
  // The order matters: computed_ is initialised from entered_, so entered_ must be declared first.
  const int entered_, computed_;
  rng::LineSink& out_;
  CoinCheckResult& result_;
  CalibrationPoint points_[kBatch];
  size_t held_ = 0;
  Lanes outputs_[kCoinFlipsMax * kGroups];
};

}  // namespace

CoinCheckResult CoinCheck(const CalibrationGrid& grid, std::string_view flips, rng::LineSink& out, bool reportHit,
                          rng::Progress* progress) {
  CoinCheckResult r;
  CoinLines lines(flips, out, r);
  r.stopped = WalkCalibrationGrid(grid, [&](const CalibrationPoint& p) { lines.Add(p); }, progress);
  // Needed after a stop too, so that pairs already visited but still held get their lines and are
  // counted in r.
  lines.Flush();
  EndSeenCheck(r, lines.entered() > 0, reportHit, kCoinNoMatch, out);
  return r;
}

}  // namespace engine
