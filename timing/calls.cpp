/*
 * Derives roamer routes and phone answers from a seed and lists them for the pairs of a
 * calibration grid. CallCheck places the roamers from a pair's seed, then starts the answers at
 * the state those draws left in next, so a different roamer setup can shift the answers as well.
 * Each draw advances the generator before reading it. Typed answers are compared as a prefix of
 * the computed ones.
 */
#include "timing/calls.h"

#include <algorithm>
#include <cstring>

#include "core/rng.h"
#include "core/separators.h"

namespace engine {

int RoamerRoute(Roamer who, uint32_t r) {
  // The low four bits pick one of 16 routes, stepping over 40 and 41: v = 10 gives 39, v = 11
  // gives 42 and v = 15 gives 46.
  if (who != Roamer::kLati) {
    const int v = static_cast<int>(r & 15u);
    return v < 11 ? 29 + v : 31 + v;
  }
  static constexpr int kLast[] = {24, 26, 28};
  const int v = static_cast<int>(r % 25u);
  // Remainders 0 to 21 give routes 1 to 22 and the last three index kLast: r = 48 leaves 23, which
  // gives route 26.
  return v < 22 ? v + 1 : kLast[v - 22];
}

// Accepts the same routes that RoamerRoute can return, so the two must change together.
bool IsRoamerRoute(Roamer who, int route) {
  if (who != Roamer::kLati) return (route >= 29 && route <= 39) || (route >= 42 && route <= 46);
  return (route >= 1 && route <= 22) || route == 24 || route == 26 || route == 28;
}

RoamerPlacement PlaceRoamers(uint32_t seed, const RoamerSetup& setup) {
  RoamerPlacement p;
  for (int k = 0; k < kRoamerCount; ++k) {
    if (!setup.active[k]) continue;
    // The generator runs through every state, so a route other than the two left out always comes.
    int route;
    // A refused draw still uses up a call, which moves the draws of later roamers and the answers.
    // A current or player route of 0 refuses nothing, since drawn routes start at 1.
    do {
      seed = rng::PrngNext(seed);
      ++p.calls;
      route = RoamerRoute(static_cast<Roamer>(k), rng::Output(seed));
    } while (route == setup.current[k] || route == setup.playerRoute);
    p.route[k] = route;
  }
  p.next = seed;
  return p;
}

namespace {

void WriteAnswers(uint32_t seed, CallAnswerKinds kinds, int n, char* out) {
  // With two kinds the remainder never reaches P: output 5 gives K (5 % 2 = 1), but P with three
  // kinds (5 % 3 = 2).
  const uint32_t kindCount = kinds == CallAnswerKinds::kThree ? 3 : 2;
  for (int k = 0; k < n; ++k) {
    seed = rng::PrngNext(seed);
    out[k] = "EKP"[rng::Output(seed) % kindCount];
  }
}

}  // namespace

std::string CallAnswers(uint32_t seed, CallAnswerKinds kinds, int n) {
  return rng::WrittenLetters(n, kCallAnswersMax, [&](char* out, int count) { WriteAnswers(seed, kinds, count, out); });
}

std::optional<std::string> ParseCallAnswers(std::string_view text) {
  static constexpr rng::Spelling kSpellings[] = {{"E", 'E'}, {"e", 'E'}, {"K", 'K'},
                                                 {"k", 'K'}, {"P", 'P'}, {"p", 'P'}};
  return rng::ParseSpelledLetters(rng::FoldFullWidth(text), kSpellings, kCallAnswersMax);  // Ｅ and ｐ as E and p
}

namespace {

// Lines between two looks at the Stop button and two progress reports.
constexpr int64_t kPollLines = 4096;

// The roamers' routes at p: " R%d" for each active one.
char* PutRoutes(const RoamerPlacement& placed, char* q) {
  for (int k = 0; k < kRoamerCount; ++k) {
    const int route = placed.route[k];
    if (route == 0) continue;
    *q++ = ' ';
    *q++ = kRoamerLetters[k];
    if (route >= 10) *q++ = static_cast<char>('0' + route / 10);
    *q++ = static_cast<char>('0' + route % 10);
  }
  return q;
}

}  // namespace

SeenCheckResult CallCheck(const CallCheckSettings& s, rng::LineSink& out, rng::Progress& progress, bool reportHit) {
  SeenCheckResult r;
  const size_t entered = std::min<size_t>(s.answers.size(), kCallAnswersMax);
  const int64_t total = CalibrationGridSize(s.grid);
  int64_t done = 0;
  const CalibrationLineWords words = CurrentCalibrationLineWords();
  const std::string_view mark = SeenMatchMark();
  WalkCalibrationGrid(s.grid, [&](const CalibrationPoint& p) {
    if (r.stopped) return;
    // This also holds at 0, so a stop is noticed before the first line. After a stop the test
    // above ignores the remaining pairs, because the walk itself is given no progress.
    if (done % kPollLines == 0) {
      if (progress.Stopped()) {
        r.stopped = true;
        return;
      }
      progress.Advance(static_cast<uint64_t>(done), static_cast<uint64_t>(total));
    }
    ++done;
    char line[kCalibrationLineMax + 64];  // the routes, the answers and the mark after the line
    char* q = line + CalibrationLineText(p, words, line, kCalibrationLineMax);
    const RoamerPlacement placed = PlaceRoamers(p.seed, s.roamers);
    q = PutRoutes(placed, q);
    *q++ = ' ';
    char* const answers = q;
    // All 20 answers are written however few were typed; entered is capped at the same number, so
    // the comparison stays within them.
    WriteAnswers(placed.next, s.kinds, kCallAnswersMax, answers);
    q += kCallAnswersMax;
    if (entered > 0 && std::memcmp(answers, s.answers.data(), entered) == 0) {
      q = std::copy(mark.begin(), mark.end(), q);
      CountSeenMatch(r, p.delay);
    }
    ++r.lines;
    out.Line(std::string_view(line, static_cast<size_t>(q - line)));
  });
  if (r.stopped) {
    // A stopped run gives no hit delay, even if lines matched before the stop.
    r.hitDelay.reset();
    return r;
  }
  progress.Advance(static_cast<uint64_t>(total), static_cast<uint64_t>(total));
  EndSeenCheck(r, entered > 0, reportHit, kCallsNoMatch, out);
  return r;
}

}  // namespace engine
