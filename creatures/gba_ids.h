// The trainer ID and secret ID a new GBA game can get. FireRed/LeafGreen and Emerald seed the
// generator with the trainer ID when the secret ID is drawn: the secret ID at advance N is the
// upper half of the generator's output N + 1. Ruby/Sapphire draw both from the 16-bit start-up
// seed: at frame N the next call is the secret ID and the call after it the ID.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/sink.h"
#include "creatures/gba_frame.h"

namespace engine {

struct GbaIds {
  uint32_t tid = 0, sid = 0;
};

// The pair of frame (advance) n: from the trainer ID `tid` (FireRed/LeafGreen, Emerald) or from
// the start-up seed `seed` (Ruby/Sapphire); the other argument is not read.
GbaIds GbaIdsAt(GbaGame game, uint32_t tid, uint32_t seed, uint32_t n);

}  // namespace engine

namespace engine {

inline constexpr uint32_t kGbaIdFrameMax = 1000000;
inline constexpr uint32_t kGbaIdMemoRows = 1000;  // rows shown at most
inline constexpr std::string_view kGbaIdHeader = "回数,ID,裏ID";

// The pairs of frames 0..frameMax that fit what is wanted (each unset: any).
struct GbaIdQuery {
  GbaGame game = GbaGame::Emerald;
  uint32_t tid = 0;   // FireRed/LeafGreen, Emerald: the trainer ID the secret ID is drawn from
  uint32_t seed = 0;  // Ruby/Sapphire: the 16-bit start-up seed
  uint32_t frameMax = 1000;
  std::optional<uint32_t> wantTid = {};  // Ruby/Sapphire only
  std::optional<uint32_t> wantSid = {};
  std::optional<uint32_t> shinyPid = {};  // a PID the pair must make shiny
};

// The header, the rows "%d,%05d,%05d" (frame, ID, secret ID) of the fitting pairs, the first
// kGbaIdMemoRows of them, then "一致 %d件" with their number, or "一致なし" (the texts in the
// current language).
void ListGbaIds(const GbaIdQuery& q, rng::LineSink& out);

}  // namespace engine
