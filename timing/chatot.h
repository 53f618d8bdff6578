// Chatot's pitch: each cry shows the output of the next RNG call, so a few cries heard in a row
// tell where the RNG stands.
//
// Frame n of a seed s is the state after n + 1 calls from s: the first call of the IV list's row
// "n回目" of a list that starts at s (row n's generation begins n calls after s and reads the
// calls after that), so a cry heard at frame n says what row n's first call gave. Its value is
// v = ((p mod 8192) x 100) >> 13 of the call's output p (the state's upper 16 bits), 0..99:
// below 20 "L", below 40 "ML", below 60 "M", below 80 "MH", otherwise "H".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/chatot_pitch.h"
#include "core/sink.h"

namespace engine {

inline constexpr int32_t kChatotFrameMax = 100000000;
inline constexpr int32_t kChatotListed = 1000;      // frames listed without pitches
inline constexpr uint64_t kChatotMatchLines = 1000;  // matching frames printed at most
inline constexpr std::string_view kChatotPitchesBox =
    "音程は L ML M MH H、H/MH などの2つ続き、* で入力してください";

// The value of a call, its class and its name (core/chatot_pitch.h).
using rng::ChatotClass;
using rng::ChatotPitchName;
using rng::ChatotValueOfOutput;

// The value of frame n of seed s.
int ChatotValue(uint32_t seed, uint32_t frame);

// A pitch heard: the classes it admits, bit c for class c.
using ChatotToken = uint8_t;

// The pitches typed, oldest first, separated by blanks or commas: L, ML, M, MH, H (either case),
// two neighbours joined by "/" (H/MH, MH/M, M/ML, ML/L, either way round) for a pitch between
// them, and * for any. nullopt for an unknown token (the box kChatotPitchesBox).
std::optional<std::vector<ChatotToken>> ParseChatotPitches(std::string_view utf8);

struct ChatotSettings {
  uint32_t seed = 0;
  int32_t frameMax = 1000;  // 0..kChatotFrameMax
  std::vector<ChatotToken> pitches;
};

// Without pitches: "%d回目 %s %d" (frame, pitch, value) for frames 0..min(frameMax, 999), then
// "（最初の1000フレームまで）" when frameMax is larger. With k pitches: for every frame n <= frameMax
// whose frames n - k + 1 .. n have them in order, "%d回目まで一致　次は%d回目" (n, n + 1), the first
// 1,000 of them, then "…ほか %d件" for the rest, and the last line "一致 %d件" or "一致なし".
// Returns the number of matching frames.
uint64_t ChatotCheck(const ChatotSettings& s, rng::LineSink& out);

}  // namespace engine
