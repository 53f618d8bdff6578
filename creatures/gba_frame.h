// The frames of the GBA games' static and wild encounters: Ruby/Sapphire, Emerald and
// FireRed/LeafGreen, by method (1, 2 or 4: where the IV calls lie), kind of encounter and lead
// (Emerald only). Frame f of a seed starts at the seed advanced f times; its calls are counted
// from there, and every draw below n is the call's upper 16 bits modulo n.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "creatures/frame_row.h"

namespace engine {

// In the order of the game list's items.
enum class GbaGame { RubySapphire, Emerald, FireRedLeafGreen };
inline constexpr std::array<std::string_view, 3> kGbaGameNames = {"ルビー・サファイア", "エメラルド",
                                                                   "ファイアレッド・リーフグリーン"};

// In the order of the kind list's items.
enum class GbaKind { Static, Grass, Surf, RockSmash, OldRod, GoodRod, SuperRod };
inline constexpr std::array<std::string_view, 7> kGbaKindNames = {
    "固定シンボル", "草むら", "なみのり", "いわくだき", "ボロいつりざお", "いいつりざお", "すごいつりざお"};

// Where the two IV calls lie after the PID: Method 1 the next two calls; 2 one call skipped, then
// two; 4 one, a skipped call, one. In the order of the method list's items.
enum class GbaMethod { One, Two, Four };
inline constexpr std::array<std::string_view, 3> kGbaMethodNames = {"1", "2", "4"};

// Leads act in Emerald only. In the order of the lead list's items.
enum class GbaLead { None, Synchronize, CuteCharmFemale, CuteCharmMale };
inline constexpr std::array<std::string_view, 4> kGbaLeadNames = {"なし", "シンクロ", "メロメロボディ（先頭♀）",
                                                                   "メロメロボディ（先頭♂）"};

struct GbaSettings {
  GbaGame game = GbaGame::Emerald;
  GbaKind kind = GbaKind::Grass;
  GbaMethod method = GbaMethod::One;
  GbaLead lead = GbaLead::None;
  uint32_t syncNature = 0;  // 0..24, read with Synchronize only
  uint32_t ratio = 127;     // 0 (one gender or none), or 31, 63, 127, 191: PID & 0xFF below it is female
  int32_t levelMin = 1, levelMax = 1;  // 1 <= min <= max <= 100 (wild kinds)
  int32_t rockRate = 0;                // いわくだき's rate, 0..100 (Ruby/Sapphire and Emerald)
};

struct GbaFrame {
  bool encounter = true;  // false: いわくだき drew no encounter (every other column is still made)
  int32_t slot = -1;      // 0-based; -1 for 固定シンボル
  int32_t level = -1;     // -1 for 固定シンボル
  uint32_t pid = 0;
  uint32_t nature = 0;  // PID % 25
  uint32_t ivWord = 0;  // MakeIvWord of the two IV calls
};

// The slot bounds of a kind: the slot is the first i with (r % 100) < bounds[i]; none for 固定シンボル.
std::span<const uint8_t> GbaSlotBounds(GbaKind kind);

// The frame that starts at the state `frameSeed`.
GbaFrame GenerateGbaFrame(uint32_t frameSeed, const GbaSettings& s);

// The row of frame `frame` (the "wild" tab's row without 持ち物, 電話, ペラップ), and how the rows of
// these settings are shown.
FrameRowCells GbaRowCells(uint32_t frame, const GbaFrame& g);
FrameRowShape GbaRowShape(const GbaSettings& s, uint32_t tid, uint32_t sid);

}  // namespace engine
