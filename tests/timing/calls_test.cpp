#include "timing/calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rng.h"
#include "timing/calibrate.h"
#include "timing/date_seed.h"

namespace engine {
namespace {

// Keeps the first `keep` lines it is given.
struct Lines : rng::LineSink {
  std::vector<std::string> lines;
  size_t keep = SIZE_MAX;
  void Line(std::string_view utf8) override {
    if (lines.size() < keep) lines.emplace_back(utf8);
  }
};

// The generator and the draws as the game's Continue is told: one call is state * 0x41C64E6D +
// 0x6073, a draw its upper 16 bits.
struct Plain {
  uint32_t state;
  uint32_t Draw() {
    state = state * 0x41C64E6Du + 0x6073u;
    return state >> 16;
  }
};

// Raikou and Entei: r & 15 below 11 is route 29 + v, else 31 + v; Latias/Latios: r % 25 below 22
// is route v + 1, and 22, 23, 24 are routes 24, 26, 28.
int PlainRoute(int who, uint32_t r) {
  if (who < 2) {
    const uint32_t v = r & 15;
    return static_cast<int>(v < 11 ? 29 + v : 31 + v);
  }
  const uint32_t v = r % 25;
  if (v < 22) return static_cast<int>(v + 1);
  if (v == 22) return 24;
  if (v == 23) return 26;
  return 28;
}

struct PlainContinue {
  int route[3] = {0, 0, 0};
  int calls = 0;
  std::string answers;
  int redrawnOnCurrent = 0, redrawnOnPlayers = 0;
};

// Each active roamer draws, again while on its current route or the player's previous one; then
// the 20 answers, "EKP"[r % 3] or "EK"[r % 2].
PlainContinue PlainAfterContinue(uint32_t seed, const RoamerSetup& s, bool threeKinds) {
  Plain gen{seed};
  PlainContinue c;
  for (int who = 0; who < 3; ++who) {
    if (!s.active[who]) continue;
    int route = PlainRoute(who, gen.Draw());
    ++c.calls;
    while (route == s.current[who] || route == s.playerRoute) {
      ++(route == s.current[who] ? c.redrawnOnCurrent : c.redrawnOnPlayers);
      route = PlainRoute(who, gen.Draw());
      ++c.calls;
    }
    c.route[who] = route;
  }
  for (int k = 0; k < 20; ++k) c.answers += threeKinds ? "EKP"[gen.Draw() % 3] : "EK"[gen.Draw() % 2];
  return c;
}

TEST(Calls, TheChecksOfTheGame) {
  EXPECT_EQ(CallAnswers(0, CallAnswerKinds::kThree, 20), "EPEEKKEKEKKEPKKKKKKK");

  RoamerSetup two;
  two.active = {true, true, false};
  RoamerPlacement p = PlaceRoamers(0x1005031F, two);
  EXPECT_EQ(p.route, (std::array<int, 3>{29, 42, 0}));
  EXPECT_EQ(p.calls, 2);
  two.playerRoute = 29;
  p = PlaceRoamers(0x1005031F, two);
  EXPECT_EQ(p.route, (std::array<int, 3>{42, 39, 0}));
  EXPECT_EQ(p.calls, 3);
  EXPECT_EQ(p.next, rng::Jump(3)(0x1005031F));
}

TEST(Calls, RoutesCoverWhatEachRoamerCanBeOn) {
  for (int who = 0; who < 3; ++who) {
    std::vector<int> seen(50, 0);
    for (uint32_t r = 0; r < 0x10000; ++r) {
      const int route = RoamerRoute(static_cast<Roamer>(who), r);
      ASSERT_EQ(route, PlainRoute(who, r)) << who << " " << r;
      seen[static_cast<size_t>(route)] = 1;
    }
    for (int route = -1; route < 50; ++route) {
      const bool can = route >= 0 && seen[static_cast<size_t>(route)];
      EXPECT_EQ(IsRoamerRoute(static_cast<Roamer>(who), route), can) << who << " route " << route;
    }
  }
  EXPECT_TRUE(IsRoamerRoute(Roamer::kEntei, 46));
  EXPECT_FALSE(IsRoamerRoute(Roamer::kRaikou, 40));
  EXPECT_FALSE(IsRoamerRoute(Roamer::kLati, 23));
  EXPECT_TRUE(IsRoamerRoute(Roamer::kLati, 28));
}

// Every set of active roamers, current routes (not known, or routes the first draws land on
// often) and player's routes, on seeds of every kind, against the plain loop; the redraws on a
// current route and on the player's route both happen many times.
TEST(Calls, RoamersAndAnswersFollowThePlainLoop) {
  const int raikou[] = {0, 29, 33, 39, 42, 46};
  const int entei[] = {0, 30, 36, 43, 45};
  const int lati[] = {0, 1, 12, 22, 24, 26, 28};
  const int player[] = {0, 29, 31, 39, 42, 46, 1, 15, 24, 28, 40, 47};
  int redrawnCurrent = 0, redrawnPlayer = 0;
  for (uint32_t i = 0; i < 24; ++i) {
    const uint32_t seed = i * 0x9E3779B9u + (i & 1 ? 0x1005031Fu : 0u);
    for (int mask = 0; mask < 8; ++mask) {
      for (const int r : raikou)
        for (const int e : entei)
          for (const int l : lati)
            for (const int pl : player) {
              RoamerSetup s;
              s.active = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
              s.current = {r, e, l};
              s.playerRoute = pl;
              const PlainContinue want = PlainAfterContinue(seed, s, true);
              const RoamerPlacement got = PlaceRoamers(seed, s);
              ASSERT_EQ(got.route, (std::array<int, 3>{want.route[0], want.route[1], want.route[2]}))
                  << std::hex << seed << std::dec << " mask " << mask << " current " << r << "," << e << "," << l
                  << " player " << pl;
              ASSERT_EQ(got.calls, want.calls);
              ASSERT_EQ(got.next, rng::Jump(want.calls)(seed));
              ASSERT_EQ(CallAnswers(got.next, CallAnswerKinds::kThree, 20), want.answers);
              redrawnCurrent += want.redrawnOnCurrent;
              redrawnPlayer += want.redrawnOnPlayers;
            }
    }
  }
  EXPECT_GT(redrawnCurrent, 1000);
  EXPECT_GT(redrawnPlayer, 1000);
}

TEST(Calls, TwoKindsOfAnswerTakeTheLowBitOfEachDraw) {
  for (const uint32_t seed : {0u, 0x1005031Fu, 0xFFFFFFFFu, 0x42090263u}) {
    RoamerSetup none;
    EXPECT_EQ(CallAnswers(seed, CallAnswerKinds::kTwo, 20), PlainAfterContinue(seed, none, false).answers) << seed;
    EXPECT_EQ(CallAnswers(seed, CallAnswerKinds::kThree, 20), PlainAfterContinue(seed, none, true).answers) << seed;
    EXPECT_EQ(CallAnswers(seed, CallAnswerKinds::kTwo, 20).find('P'), std::string::npos);
    EXPECT_EQ(CallAnswers(seed, CallAnswerKinds::kThree, 7), CallAnswers(seed, CallAnswerKinds::kThree, 20).substr(0, 7));
  }
}

TEST(ParseCallAnswers, ReadsLettersInEitherCaseAndWidthSkippingBlanksAndCommas) {
  struct Case {
    std::string text;
    std::optional<std::string> answers;
  };
  const std::string twenty(20, 'K');
  const Case cases[] = {
      {"", ""},
      {" ,　、，\t\r\n", ""},
      {"EKP", "EKP"},
      {"ekp", "EKP"},
      {"Ｅ，ｋ、Ｐ　ｐ ｅＫ", "EKPPEK"},
      {"e k, p\tE", "EKPE"},
      {twenty, twenty},
      {twenty + " ", twenty},
      {twenty + "E", std::nullopt},
      {"E K X", std::nullopt},
      {"EK1", std::nullopt},
      {"E;K", std::nullopt},
      {"表", std::nullopt},
      {"ＥＫＰＱ", std::nullopt},
      {"ELM", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCallAnswers(c.text), c.answers) << c.text;
}

// Stops after a set number of looks, and records the progress reported.
struct CountingProgress : rng::Progress {
  int looksBeforeStop = -1;
  mutable int looks = 0;
  uint64_t lastDone = 0, lastTotal = 0;
  bool Stopped() const override { return looksBeforeStop >= 0 && looks++ >= looksBeforeStop; }
  void Advance(uint64_t done, uint64_t total) override {
    lastDone = done;
    lastTotal = total;
  }
};

// The lines are the calibration's own with the active roamers' routes and the answers of the
// plain loop; the marks and the last line are the coin check's.
TEST(CallCheck, WritesTheCalibrationsLinesWithRoutesAndAnswersAndMarksTheMatches) {
  const CalibrationGrid grids[] = {
      {{2009, 3, 7, 9, 30, 15}, 602, 2, 3},
      {{2099, 12, 31, 23, 59, 59}, 65534, 2, 2},
      {{2000, 1, 1, 0, 0, 1}, 1, 3, 2},
  };
  RoamerSetup setups[3];
  setups[1].active = {true, false, true};
  setups[1].current = {0, 0, 3};
  setups[2].active = {true, true, true};
  setups[2].current = {35, 44, 0};
  setups[2].playerRoute = 29;
  for (const CalibrationGrid& g : grids) {
    for (const RoamerSetup& setup : setups) {
      for (const bool three : {true, false}) {
        Lines calibration;
        Calibrate({g.aim, g.delay, g.secondRange, g.delayRange, std::nullopt, 0}, calibration);
        std::vector<std::string> want;
        std::vector<PlainContinue> plains;
        for (const std::string& text : calibration.lines) {
          const uint32_t seed = static_cast<uint32_t>(std::stoul(text.substr(text.size() - 10), nullptr, 16));
          const PlainContinue c = PlainAfterContinue(seed, setup, three);
          std::string line = text;
          for (int who = 0; who < 3; ++who)
            if (setup.active[who]) line += std::string(" ") + "REL"[who] + std::to_string(c.route[who]);
          want.push_back(line + " " + c.answers);
          plains.push_back(c);
        }
        const CallAnswerKinds kinds = three ? CallAnswerKinds::kThree : CallAnswerKinds::kTwo;
        // No answers: the lines alone.
        Lines out;
        CountingProgress progress;
        SeenCheckResult r = CallCheck({g, setup, kinds, ""}, out, progress);
        EXPECT_EQ(out.lines, want) << g.aim.year;
        EXPECT_EQ(r.lines, static_cast<int>(want.size()));
        EXPECT_EQ(progress.lastDone, want.size());
        EXPECT_EQ(progress.lastTotal, want.size());
        // The answers of one line: the lines that begin so are marked, and the last line says it.
        for (const size_t n : {size_t{1}, size_t{6}, size_t{20}}) {
          const std::string heard = plains[want.size() / 2].answers.substr(0, n);
          Lines marked;
          r = CallCheck({g, setup, kinds, heard}, marked, progress);
          ASSERT_EQ(marked.lines.size(), want.size() + 1);
          int matches = 0;
          for (size_t i = 0; i < want.size(); ++i) {
            const bool match = plains[i].answers.starts_with(heard);
            matches += match;
            EXPECT_EQ(marked.lines[i], want[i] + (match ? " ← 一致" : "")) << heard;
          }
          EXPECT_EQ(r.matches, matches);
          if (matches == 1) {
            EXPECT_EQ(marked.lines.back(), "当たった遅延 " + std::to_string(*r.hitDelay) + " をタイマーの補正に入れました");
          } else {
            EXPECT_EQ(r.hitDelay, std::nullopt);
            EXPECT_EQ(marked.lines.back(), "一致 " + std::to_string(matches) + "件");
          }
        }
      }
    }
  }
}

TEST(CallCheck, NoMatchAndAStopEndAsTheOtherChecks) {
  const CalibrationGrid g{{2009, 3, 7, 9, 30, 15}, 602, 1, 3};
  CountingProgress progress;
  // Two kinds never answer P.
  Lines none;
  SeenCheckResult r = CallCheck({g, {}, CallAnswerKinds::kTwo, "P"}, none, progress);
  EXPECT_EQ(r.matches, 0);
  EXPECT_EQ(none.lines.back(), "一致なし（範囲を広げるか、入力した電話の答えを確かめてください）");
  // One match, counted and not reported.
  const std::string own = CallAnswers(DateSeed({604, 2009, 3, 7, 9, 30, 16}), CallAnswerKinds::kThree, 20);
  Lines one;
  r = CallCheck({g, {}, CallAnswerKinds::kThree, own}, one, progress, false);
  EXPECT_EQ(r.hitDelay, 604);
  EXPECT_EQ(one.lines.back(), "一致 1件");
  // Stopped at the second look: the first lines, whole, and nothing after them.
  const CalibrationGrid big{{2009, 3, 7, 9, 30, 15}, 30000, 60, 1000};
  CountingProgress stop;
  stop.looksBeforeStop = 2;
  Lines cut, whole;
  r = CallCheck({big, {}, CallAnswerKinds::kThree, own}, cut, stop);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.hitDelay, std::nullopt);
  EXPECT_EQ(r.lines, 2 * 4096);
  EXPECT_EQ(stop.lastTotal, 121u * 2001u);
  whole.keep = cut.lines.size() + 1;
  CountingProgress go;
  CallCheck({big, {}, CallAnswerKinds::kThree, own}, whole, go);
  whole.lines.pop_back();
  EXPECT_EQ(cut.lines, whole.lines);
}

}  // namespace
}  // namespace engine
