// The frames of the GBA games' static and wild encounters: Ruby/Sapphire, Emerald and
// FireRed/LeafGreen, by method (1, 2 or 4: where the IV calls lie), kind of encounter and lead
// (where the game lets leads act). Frame f of a seed starts at the seed advanced f times; its
// calls are counted from there, and every draw below n is the call's upper 16 bits modulo n.
// What each game, kind, method and lead does is one row of its table below.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "creatures/frame_row.h"

namespace engine {

enum class GbaGame { RubySapphire, Emerald, FireRedLeafGreen };
enum class GbaKind { Static, Grass, Surf, RockSmash, OldRod, GoodRod, SuperRod };
enum class GbaMethod { One, Two, Four };
enum class GbaLead { None, Synchronize, CuteCharmFemale, CuteCharmMale };

// What sets one game apart, read by the frames, the search and the tab alike. One row per game,
// in the order of GbaGame and of the game list's items.
struct GbaGameTraits {
  GbaGame id;
  std::string_view name;
  bool leadsAct;            // シンクロ and メロメロボディ act; elsewhere every lead acts as なし
  bool rockSmashDrawsRate;  // いわくだき's first call decides whether the frame meets a creature
  std::optional<uint32_t> fixedStartupSeed;  // the seed the RNG always starts from; none: a 16-bit seed
  bool idsFromStartupSeed;  // ID and secret ID both drawn after the start-up seed; else the secret ID
                            // after the trainer ID
};
inline constexpr std::array<GbaGameTraits, 3> kGbaGameTraits = {{
    {.id = GbaGame::RubySapphire, .name = "ルビー・サファイア", .leadsAct = false, .rockSmashDrawsRate = true,
     .fixedStartupSeed = std::nullopt, .idsFromStartupSeed = true},
    {.id = GbaGame::Emerald, .name = "エメラルド", .leadsAct = true, .rockSmashDrawsRate = true,
     .fixedStartupSeed = 0, .idsFromStartupSeed = false},
    {.id = GbaGame::FireRedLeafGreen, .name = "ファイアレッド・リーフグリーン", .leadsAct = false,
     .rockSmashDrawsRate = false, .fixedStartupSeed = std::nullopt, .idsFromStartupSeed = false},
}};

// The largest start-up seed of a game without a fixed one: the seeds are 16-bit.
inline constexpr uint32_t kGbaStartupSeedMax = 0xFFFF;

// The slot bounds of the wild kinds: the slot is the first i with (r % 100) < bounds[i].
inline constexpr uint8_t kGbaGrassSlots[] = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
inline constexpr uint8_t kGbaWaterSlots[] = {60, 90, 95, 99, 100};  // なみのり and いわくだき
inline constexpr uint8_t kGbaOldRodSlots[] = {70, 100};
inline constexpr uint8_t kGbaGoodRodSlots[] = {60, 80, 100};
inline constexpr uint8_t kGbaSuperRodSlots[] = {40, 80, 95, 99, 100};

// One row per kind of encounter, in the order of GbaKind and of the kind list's items.
struct GbaKindTraits {
  GbaKind id;
  std::string_view name;
  std::span<const uint8_t> slotBounds;  // empty: a static encounter (no slot, level or nature draw)
  bool rockSmash;  // draws the encounter from いわくだき's rate, in a game whose いわくだき does
};
inline constexpr std::array<GbaKindTraits, 7> kGbaKindTraits = {{
    {.id = GbaKind::Static, .name = "固定シンボル", .slotBounds = {}, .rockSmash = false},
    {.id = GbaKind::Grass, .name = "草むら", .slotBounds = kGbaGrassSlots, .rockSmash = false},
    {.id = GbaKind::Surf, .name = "なみのり", .slotBounds = kGbaWaterSlots, .rockSmash = false},
    {.id = GbaKind::RockSmash, .name = "いわくだき", .slotBounds = kGbaWaterSlots, .rockSmash = true},
    {.id = GbaKind::OldRod, .name = "ボロいつりざお", .slotBounds = kGbaOldRodSlots, .rockSmash = false},
    {.id = GbaKind::GoodRod, .name = "いいつりざお", .slotBounds = kGbaGoodRodSlots, .rockSmash = false},
    {.id = GbaKind::SuperRod, .name = "すごいつりざお", .slotBounds = kGbaSuperRodSlots, .rockSmash = false},
}};

// Where the two IV calls lie after the PID's two: the calls skipped before the first, then between
// the first and the second. One row per method, in the order of GbaMethod and of the method list's
// items.
struct GbaMethodLayout {
  GbaMethod id;
  std::string_view name;
  uint32_t skipBeforeIvs;
  uint32_t skipBetweenHalves;
};
inline constexpr std::array<GbaMethodLayout, 3> kGbaMethodLayouts = {{
    {.id = GbaMethod::One, .name = "1", .skipBeforeIvs = 0, .skipBetweenHalves = 0},
    {.id = GbaMethod::Two, .name = "2", .skipBeforeIvs = 1, .skipBetweenHalves = 0},
    {.id = GbaMethod::Four, .name = "4", .skipBeforeIvs = 0, .skipBetweenHalves = 1},
}};

// What a lead does where leads act. One row per lead, in the order of GbaLead and of the lead
// list's items.
struct GbaLeadTraits {
  GbaLead id;
  std::string_view name;
  bool synchronize;  // an even call gives the lead's nature
  bool cuteCharm;    // two in three frames of a creature with two genders take the lead's opposite
  bool leadFemale;   // with cuteCharm: the lead is female, so the PID's gender is male
};
inline constexpr std::array<GbaLeadTraits, 4> kGbaLeadTraits = {{
    {.id = GbaLead::None, .name = "なし", .synchronize = false, .cuteCharm = false, .leadFemale = false},
    {.id = GbaLead::Synchronize, .name = "シンクロ", .synchronize = true, .cuteCharm = false, .leadFemale = false},
    {.id = GbaLead::CuteCharmFemale, .name = "メロメロボディ（先頭♀）", .synchronize = false, .cuteCharm = true,
     .leadFemale = true},
    {.id = GbaLead::CuteCharmMale, .name = "メロメロボディ（先頭♂）", .synchronize = false, .cuteCharm = true,
     .leadFemale = false},
}};

namespace gba_detail {
// Whether row i of a table is the row of the i-th value of its enum.
template <typename Row, size_t N>
constexpr bool InOrder(const std::array<Row, N>& rows) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].id) != i) return false;
  return true;
}
template <typename Row, size_t N>
constexpr std::array<std::string_view, N> Names(const std::array<Row, N>& rows) {
  std::array<std::string_view, N> names{};
  for (size_t i = 0; i < N; ++i) names[i] = rows[i].name;
  return names;
}
}  // namespace gba_detail

static_assert(gba_detail::InOrder(kGbaGameTraits) && gba_detail::InOrder(kGbaKindTraits) &&
              gba_detail::InOrder(kGbaMethodLayouts) && gba_detail::InOrder(kGbaLeadTraits));

// The items of the game, kind, method and lead lists.
inline constexpr auto kGbaGameNames = gba_detail::Names(kGbaGameTraits);
inline constexpr auto kGbaKindNames = gba_detail::Names(kGbaKindTraits);
inline constexpr auto kGbaMethodNames = gba_detail::Names(kGbaMethodLayouts);
inline constexpr auto kGbaLeadNames = gba_detail::Names(kGbaLeadTraits);

constexpr const GbaGameTraits& GbaTraits(GbaGame game) { return kGbaGameTraits[static_cast<size_t>(game)]; }
constexpr const GbaKindTraits& GbaTraits(GbaKind kind) { return kGbaKindTraits[static_cast<size_t>(kind)]; }
constexpr const GbaMethodLayout& GbaLayout(GbaMethod method) { return kGbaMethodLayouts[static_cast<size_t>(method)]; }
constexpr const GbaLeadTraits& GbaTraits(GbaLead lead) { return kGbaLeadTraits[static_cast<size_t>(lead)]; }

// Whether the kind meets a wild creature (a slot, a level and a nature drawn before the PID).
constexpr bool GbaIsWild(GbaKind kind) { return !GbaTraits(kind).slotBounds.empty(); }
// Whether the frames of the game and kind start with いわくだき's encounter check (and read its rate).
constexpr bool GbaDrawsRockRate(GbaGame game, GbaKind kind) {
  return GbaTraits(kind).rockSmash && GbaTraits(game).rockSmashDrawsRate;
}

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

// The lead that acts in the settings' game (none where leads do not act).
constexpr GbaLead GbaActingLead(const GbaSettings& s) { return GbaTraits(s.game).leadsAct ? s.lead : GbaLead::None; }
// Whether メロメロボディ acts: the acting lead has it and the creature has two genders.
constexpr bool GbaCharmActs(const GbaSettings& s) { return GbaTraits(GbaActingLead(s)).cuteCharm && s.ratio != 0; }

// The frame that starts at the state `frameSeed`.
GbaFrame GenerateGbaFrame(uint32_t frameSeed, const GbaSettings& s);

// The row of frame `frame` (the "wild" tab's row without 持ち物, 電話, ペラップ), and how the rows of
// these settings are shown.
FrameRowCells GbaRowCells(uint32_t frame, const GbaFrame& g);
FrameRowShape GbaRowShape(const GbaSettings& s, uint32_t tid, uint32_t sid);

}  // namespace engine
