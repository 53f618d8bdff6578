// The frames of the fourth generation's static and wild encounters in Diamond/Pearl, Platinum
// ("Method J") and HeartGold/SoulSilver ("Method K"): which encounter a frame gives (whether one
// happens, its slot and level), its PID, IVs and held item, by game, kind of encounter and lead.
// Frame f of a seed starts at the seed advanced f times; its calls are counted from there.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "creatures/frame_filter.h"  // the gender ratios
#include "creatures/frame_row.h"

namespace engine {

// In the order of the game list's items.
enum class WildGame { DiamondPearl, Platinum, HeartGoldSoulSilver };
inline constexpr std::array<std::string_view, 3> kWildGameNames = {"ダイヤモンド・パール", "プラチナ",
                                                                    "ハートゴールド・ソウルシルバー"};

// In the order of the kind list's items.
enum class WildKind { Static, Grass, Surf, OldRod, GoodRod, SuperRod, RockSmash };
inline constexpr std::array<std::string_view, 7> kWildKindNames = {
    "固定シンボル", "草むら", "なみのり", "ボロいつりざお", "いいつりざお", "すごいつりざお", "いわくだき"};

// In the order of the lead list's items. A lead that does nothing for a kind acts as None.
enum class WildLead {
  None,
  Synchronize,
  CuteCharmFemale,  // メロメロボディ, the lead female
  CuteCharmMale,    // メロメロボディ, the lead male
  Pressure,         // プレッシャー・はりきり・やるき: the level
  CompoundEyes,     // ふくがん・きょううん: the held item
  SuctionCups,      // きゅうばん・ねんちゃく: the bite (HeartGold/SoulSilver)
  ArenaTrap,        // ありじごく・はっこう・ノーガード: いわくだき (HeartGold/SoulSilver)
};
inline constexpr std::array<std::string_view, 8> kWildLeadNames = {
    "なし", "シンクロ", "メロメロボディ（先頭♀）", "メロメロボディ（先頭♂）", "プレッシャー・はりきり・やるき",
    "ふくがん・きょううん", "きゅうばん・ねんちゃく", "ありじごく・はっこう・ノーガード"};

// A slot of a place's table as the frames use it: its species, its level range (equal for grass),
// the species' gender ratio byte (0 male only, 254 female only, 255 genderless, else the female
// threshold), and for grass the slot the プレッシャー lead moves to (the first slot of that species
// with its highest level in the table).
struct Species;
struct Ability;
struct WildSlot {
  uint16_t species = 0;
  uint8_t minLevel = 0, maxLevel = 0;
  uint8_t genderRatio = 255;
  uint8_t highestSlot = 0;
  const Species* info = nullptr;                  // its names
  std::array<const Ability*, 2> abilities = {};   // by the PID's lowest bit; both the same for one ability
};
inline constexpr size_t kWildSlotMax = 12;

// Whether a species' gender ratio byte gives both genders (メロメロボディ acts only then).
constexpr bool HasTwoGenders(uint8_t genderRatio) { return genderRatio != 0 && genderRatio < 254; }

struct WildSettings {
  WildGame game = WildGame::Platinum;
  WildKind kind = WildKind::Grass;
  WildLead lead = WildLead::None;
  uint32_t syncNature = 13;  // 0..24, read with Synchronize only
  uint32_t ratio = 127;      // kFixedRatio or 31, 63, 127, 191
  int32_t levelMin = 20, levelMax = 40;  // 1 <= min <= max <= 100 (kinds that draw a level)
  int32_t rate = 50;                     // 0..100 (rods, いわくだき)
  uint32_t tid = 0, sid = 0;
  // HeartGold/SoulSilver's rods: the bite bonus of a walking Pokémon's friendship (0, 20, 30, 40
  // or 50), added to a rate above 0 before the lead doubles it.
  int32_t followBonus = 0;
  // A place's resolved table (the slots of the kind) or, for 固定シンボル, one static encounter
  // (slot 0); placed false (手入力): the typed levels, ratio and rate above. With a place the
  // rods and いわくだき take `rate` as the place's rate before the lead acts on it.
  bool placed = false;
  bool method1 = false;  // a static encounter made by Method 1 (PID low half, high half, then the IVs)
  std::array<WildSlot, kWildSlotMax> slots{};
};

// The settings' slots from a place's table (`kind` not 固定シンボル; grass: 12 slots, the others
// their 5 or 2), its rate, and the プレッシャー slots; the species' ratios from the game tables.
struct EncounterTable;
void PlaceWildTable(WildSettings& s, const EncounterTable& table);
// The settings' one slot from a static encounter of that species and level.
void PlaceWildStatic(WildSettings& s, int species, int level, bool method1);

// The held item column (its texts: kWildItemNames).
enum class WildItem { None, Half, Twentieth };  // なし, 50%, 5%

// What one frame gives.
struct WildFrame {
  bool encounter = true;  // false: no bite or no いわくだき encounter (出現 ×); every other column still shown
  int32_t slot = -1;      // 0-based slot; -1 for 固定シンボル
  int32_t level = -1;     // the level; 0: the slot's highest (最高); -1: no level drawn (草むら without a lead, static)
  uint32_t pid = 0;
  uint32_t nature = 0;  // 0..24 (PID % 25)
  uint32_t ivWord = 0;  // MakeIvWord of the two IV calls
  WildItem item = WildItem::None;  // 固定シンボル: none drawn
  bool itemDrawn = false;          // false for 固定シンボル ("-")
  uint32_t firstCall = 0;          // the upper 16 bits of the frame's first call (phone answer, Chatot's pitch)
  uint16_t species = 0;            // with a place: the slot's species (0 otherwise)
  uint8_t genderRatio = 255;       // with a place: the species' gender ratio byte
};

// The gender of a frame's PID: by the species' byte with a place, else by the typed ratio.
constexpr FrameGender WildGenderOf(const WildFrame& w, const WildSettings& s) {
  return s.placed ? GenderOfSpecies(w.pid, w.genderRatio) : GenderOf(w.pid, s.ratio);
}

// The whole test of a frame: the filter's tests, with a place by the frame's species (the
// filter's species, and its gender by the species' ratio, one-gender species included).
bool WildFramePasses(const FrameFilter& filter, const WildFrame& w, const WildSettings& s);

// Frame f of `seed`: the frame that starts at the state `frameSeed` (the seed advanced f times).
WildFrame GenerateWildFrame(uint32_t frameSeed, const WildSettings& s);

// The cells of frame f's row (the held item in the words' language), and how the rows of these
// settings are shown (the gender by the ratio, the shiny column by the IDs, the wild columns on).
FrameRowCells WildRowCells(uint32_t frame, const WildFrame& w, const WildSettings& s,
                           const RowWords& words = CurrentRowWords());
FrameRowShape WildRowShape(const WildSettings& s);

// HeartGold/SoulSilver draw "Method K" (r % n); Diamond/Pearl and Platinum "Method J".
constexpr bool IsMethodK(WildGame game) { return game == WildGame::HeartGoldSoulSilver; }
// Whether the game has the kind (いわくだき: HeartGold/SoulSilver only).
constexpr bool WildKindInGame(WildGame game, WildKind kind) { return kind != WildKind::RockSmash || IsMethodK(game); }
// The kinds that draw a level from the level range (every wild kind but 草むら).
constexpr bool WildDrawsLevel(WildKind kind) { return kind != WildKind::Static && kind != WildKind::Grass; }
// The kinds whose encounter depends on a rate (the rods' bite, いわくだき).
constexpr bool WildHasRate(WildKind kind) {
  return kind == WildKind::OldRod || kind == WildKind::GoodRod || kind == WildKind::SuperRod ||
         kind == WildKind::RockSmash;
}
// The number of slots of the kind (0 for 固定シンボル); slots are numbered 0 to this less one.
int32_t WildSlotCount(WildKind kind);
// The slot's share of 100 (its percentage) for the kind and the game's way of drawing.
int32_t WildSlotShare(WildKind kind, bool methodK, int32_t slot);
// The percentage of frames with an encounter that the rods and いわくだき use: the rate (with
// HeartGold/SoulSilver's walking Pokémon bonus on the rods), doubled where the lead acts on it
// (HeartGold/SoulSilver), at most 100.
int32_t WildEncounterRate(const WildSettings& s);

// A number below n from a call's output r, the game's way: Method K takes r modulo n, Method J
// divides r by 0xFFFF / n + 1.
constexpr uint32_t WildDraw(uint32_t r, uint32_t n, bool methodK) { return methodK ? r % n : r / (0xFFFFu / n + 1); }

// The lead that acts for the settings' kind and game; a lead that does nothing there is None.
WildLead WildActingLead(const WildSettings& s);

}  // namespace engine
