// HeartGold/SoulSilver's check of a start-up seed: right after Continue the game places each active
// roaming creature (Raikou, Entei, Latias or Latios) again, then each phone call to Professor Elm
// or Irwin answers from the next call of the generator. The call check writes the roamers' routes
// and the first answers for every pair of the calibration's grid and marks the seeds whose answers
// begin with those heard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/sink.h"
#include "timing/calibrate.h"
#include "timing/seen_check.h"

namespace engine {

// The roamers in the order the game places them.
enum class Roamer { kRaikou, kEntei, kLati };
inline constexpr int kRoamerCount = 3;
inline constexpr std::array<char, kRoamerCount> kRoamerLetters = {'R', 'E', 'L'};

// The route a roamer is placed on for a draw r (the upper 16 bits of one call): Raikou and Entei
// routes 29 to 39 and 42 to 46, Latias or Latios routes 1 to 22, 24, 26 and 28.
int RoamerRoute(Roamer who, uint32_t r);
// Whether the roamer can be on `route`.
bool IsRoamerRoute(Roamer who, int route);

struct RoamerSetup {
  std::array<bool, kRoamerCount> active{};
  std::array<int, kRoamerCount> current{};  // the route each is on now; 0 when not known
  int playerRoute = 0;                      // the route the player came from before saving; 0 for none
};

struct RoamerPlacement {
  std::array<int, kRoamerCount> route{};  // 0 for a roamer that is not active
  uint32_t next = 0;                      // the generator's state after the placing calls
  int calls = 0;
};

// Each active roamer in turn draws until its route is neither its current one nor the player's
// previous one; every draw is one call from `seed`.
RoamerPlacement PlaceRoamers(uint32_t seed, const RoamerSetup& setup);

// Irwin, and Elm late in the story, answer one of three kinds (E, K, P); Elm earlier one of two.
enum class CallAnswerKinds { kThree, kTwo };
inline constexpr std::array<std::string_view, 2> kCallAnswerKindNames = {"3通り（E K P）", "2通り（E K）"};

inline constexpr int kCallAnswersMax = 20;    // answers that can be entered, and that each line shows
inline constexpr std::string_view kCallAnswersBox = "電話の答えはE、K、Pで、20回まで入力してください";
// Two kinds of answer (Elm's earlier calls) never answer P.
inline constexpr std::string_view kTwoKindsBox = "電話の答えが2通り（E K）のときは、EとKだけを入力してください";
// The last line when no seed of the grid begins with the answers typed.
inline constexpr std::string_view kCallsNoMatch = "一致なし（範囲を広げるか、入力した電話の答えを確かめてください）";

// The answers of n calls, each from the next call after `seed`, as 'E', 'K' and 'P' (0 <= n <= 20).
std::string CallAnswers(uint32_t seed, CallAnswerKinds kinds, int n);

// The answers typed: E, K or P in either case (also full width), blanks and commas skipped; empty
// when none were typed. nullopt for anything else or more than kCallAnswersMax (the box
// kCallAnswersBox).
std::optional<std::string> ParseCallAnswers(std::string_view utf8);

struct CallCheckSettings {
  CalibrationGrid grid;
  RoamerSetup roamers;
  CallAnswerKinds kinds = CallAnswerKinds::kThree;
  std::string_view answers;  // as ParseCallAnswers gives them
};

// One line per pair of the calibration's grid, in its order: the calibration's line text up to the
// seed, " R%d", " E%d", " L%d" for each active roamer's route, a blank and the seed's first 20
// answers; with answers entered, the lines whose answers begin with them end with " ← 一致", and
// the last line of EndSeenCheck follows. A stop (polled every few thousand lines) ends the lines
// there, whole, without the last line.
SeenCheckResult CallCheck(const CallCheckSettings& s, rng::LineSink& out, rng::Progress& progress,
                          bool reportHit = true);

}  // namespace engine
