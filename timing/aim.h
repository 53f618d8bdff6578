// The plan of an attempt at a search's row: the date and time of the chosen year that give the
// row's start-up seed (the first from a given day), the clock to set, the second to press Continue
// at, the delay and the timer's phases, and the advances to the row's frame with what the game
// shows at each (Chatot's pitch, the phone's answer or the coin flip). A held egg's plan is
// followed by its pickup's; a GBA row gets the third generation's timer and, for Ruby/Sapphire,
// the clock dates of its seed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/sink.h"
#include "timing/calendar.h"
#include "timing/timer.h"

namespace engine {

// The tools whose rows a plan aims at, in the order of the list's items.
enum class AimKind { Target, Wild, Egg, EggIv, Id, Gba };
inline constexpr std::array<std::string_view, 6> kAimToolNames = {"target-search", "wild-search",   "egg-search",
                                                                  "egg-iv-search", "id-search",     "gba-search"};

// What the game shows at each advance of the fourth generation's RNG (its first call after the
// frame's state, the 電話 and ペラップ columns of the frame rows), or of the Twister (the coin flips).
enum class AimAdvance { None, Chatot, Phone, Coin };

inline constexpr int32_t kAimDsFrameMax = 1000000;        // the fourth generation's frames of a row
inline constexpr int32_t kAimFrameMax = 1000000000;       // the GBA's
inline constexpr int32_t kAimListed = 1000;               // advances listed at most: the last ones
inline constexpr int32_t kAimPerLine = 20;                // advances on one line
inline constexpr std::string_view kAimDsFrameBox = "DSの行の回数は0から1000000までです";
inline constexpr std::string_view kAimEmeraldSeedBox = "エメラルドの初期seedはいつも0です";

enum class AimGba { RubySapphire, Emerald, FireRedLeafGreen };  // the gba tab's game items

struct AimSettings {
  AimKind kind = AimKind::Target;
  uint32_t seed = 0;
  int32_t frame = 0;
  int32_t year = 2000;                  // 2000..2099
  std::optional<DateTime> from;         // the first day considered; none: the year's first
  std::optional<uint32_t> pickupSeed;   // a held egg's plan: the pickup's row (egg-iv-search)
  int32_t pickupFrame = 0;
  bool wildPhone = false;               // a wild-search row of HeartGold/SoulSilver
  bool eggIvPhone = false;              // an egg-iv-search row of HeartGold/SoulSilver
  AimGba gba = AimGba::RubySapphire;
  Gen4Timer gen4;                       // the timer's settings; the target is the plan's
  Gen3Timer gen3;
};

// kDsFrame: a DS row's frame (or the pickup's) above kAimDsFrameMax (the box kAimDsFrameBox);
// kGbaSeed: a GBA seed above 16 bits; kEmeraldSeed: an Emerald seed other than 0
// (kAimEmeraldSeedBox); kTimer: the timer cannot count the plan down (`timer` says why).
enum class AimError { kNone, kDsFrame, kGbaSeed, kEmeraldSeed, kTimer };

// One attempt of the fourth generation: the date and time, the delay, and the timer aimed at them.
struct AimAttempt {
  DateTime when;
  int32_t delay = 0;
  TimerPhases phases;
};

struct AimResult {
  AimError error = AimError::kNone;
  TimerError timer = TimerError::kNone;  // with kTimer
  std::optional<AimAttempt> first;       // the fourth generation's first attempt, when a date was found
  std::optional<int32_t> gen3Frame;      // a GBA row: the timer's target frame
};

// The first date and time of `year` on or after `from` (00:00:00 of that day; none: the year's
// first) that gives `seed` with its delay (the dates of ListSeedTimes), and how many dates of the
// year give it.
struct SeedTime {
  DateTime when;
  int32_t hour = 0, delay = 0;
  int32_t inYear = 0;
};
std::optional<SeedTime> FirstSeedTime(uint32_t seed, int32_t year, const std::optional<DateTime>& from);

// What an advance shows from its call's output (the upper 16 bits of the state after it, or the
// Twister's output): Chatot's pitch, the phone's answer (E, K or P) or the coin's flip (H or T).
std::string_view AdvanceShown(AimAdvance how, uint32_t output);

// The plan to `out`, after every check: an error writes nothing. With no date of the year from
// the first day, the plan says so and `first` stays empty.
AimResult PlanAim(const AimSettings& s, rng::LineSink& out);

}  // namespace engine
