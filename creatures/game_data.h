// The games' own tables: species (names, gender ratio, abilities), each game's places with their
// encounter tables, and the static encounters, as scripts/gen-game-data writes them in data/ and
// the build carries them inside the program. They are read on first use (the species, abilities
// and static encounters together, each version's places on their own), so a tool that never asks
// pays nothing; every function may be called from any thread.
//
//   FindSpecies(n)                 species 1..493: Japanese and English names, the gender ratio
//                                  byte (0 male only, 254 female only, 255 genderless, else the
//                                  female threshold 31/63/127/191), the two abilities of the
//                                  fourth and of the third generation (0: none)
//   FindAbility(n)                 an ability's names
//   Places(version, kind)          the places of a version that have a table of that kind, in
//                                  the game's order (the order of its encounter archive)
//   PlaceTable(version, id, kind)  a place's table as the game holds it (grass: the morning's)
//   ResolvedTable(version, id, kind, conditions)
//                                  the table the game uses under those conditions: the
//                                  replacements below applied; a condition a game or kind does
//                                  not have is not read
//   StaticEncounters(version)      the version's static encounters, gifts and roamers
//
// The replacements, as the games' encounter code applies them:
//   Diamond/Pearl/Platinum grass: 昼 puts the day pair in slots 2-3, 夜 the night pair; the swarm
//     pair goes in slots 0-1; a hard-shaking Poké Radar patch puts the radar four in slots 4, 5,
//     10, 11; a GBA game in the second slot (with the national dex) puts its pair in slots 8-9.
//   HeartGold/SoulSilver grass: each time of day has its own 12 species (levels shared); the
//     swarm species goes in slots 0-1; the radio's Hoenn or Sinnoh sound puts its first species in
//     slots 2-3 and its second in 4-5. Surf: the surf swarm in slot 0. Rods: at night the night
//     species in the good rod's slot 3 and the super rod's slot 1; then the fishing swarm in the
//     old rod's slot 2, the good rod's 0, 2, 3 and every super rod slot.
//   The third generation's tables have no replacements. Its fishing table is given as three
//   rods, each numbered from 0 (old: the table's 0-1, good: 2-4, super: 5-9).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class GameVersion { Diamond, Pearl, Platinum, HeartGold, SoulSilver, Ruby, Sapphire, Emerald, FireRed, LeafGreen };
inline constexpr int kGameVersionCount = 10;
enum class TableKind { Grass, Surf, OldRod, GoodRod, SuperRod, RockSmash };
inline constexpr int kTableKindCount = 6;

bool IsFourthGeneration(GameVersion version);

struct Species {
  int number = 0;
  std::string_view ja, en;
  uint8_t genderRatio = 0;
  std::array<int, 2> abilities4{};  // the fourth generation's; [1] is 0 for a species with one
  std::array<int, 2> abilities3{};  // the third generation's
};
// nullptr outside 1..493.
const Species* FindSpecies(int number);

struct Ability {
  int number = 0;
  std::string_view ja, en;
};
// nullptr for 0 and for an ability no species of 1..493 has.
const Ability* FindAbility(int number);

struct Slot {
  int species = 0;
  int minLevel = 0, maxLevel = 0;  // equal for grass
  bool operator==(const Slot&) const = default;
};
struct EncounterTable {
  int rate = 0;  // the place's encounter (grass, surf), bite (rods) or いわくだき rate
  std::vector<Slot> slots;
  bool operator==(const EncounterTable&) const = default;
};

struct Place {
  int id = 0;  // the table's number in the game's archive (the third generation: its list)
  std::string_view en, ja;
};
std::vector<const Place*> Places(GameVersion version, TableKind kind);
const Place* FindPlace(GameVersion version, int id);
const EncounterTable* PlaceTable(GameVersion version, int id, TableKind kind);

enum class TimeOfDay { Morning, Day, Night };        // 朝, 昼 (with twilight), 夜 (with late night)
enum class SecondSlot { None, Ruby, Sapphire, Emerald, FireRed, LeafGreen };
enum class Radio { Off, Hoenn, Sinnoh };             // ホウエンのおと, シンオウのおと
struct Conditions {
  TimeOfDay time = TimeOfDay::Morning;
  bool swarm = false;   // the place's swarm today (大量発生)
  bool radar = false;   // a Poké Radar patch shaking hard (Diamond/Pearl/Platinum grass)
  SecondSlot secondSlot = SecondSlot::None;  // Diamond/Pearl/Platinum grass
  Radio radio = Radio::Off;                  // HeartGold/SoulSilver grass
};
// nullopt where the place has no table of that kind.
std::optional<EncounterTable> ResolvedTable(GameVersion version, int id, TableKind kind, const Conditions& conditions);

// How a static encounter's creature is made.
enum class StaticWay {
  Field,           // as met on the field (Method J / K)
  Method1,         // PID from two calls, low half first, then the IVs from the next two
  Method1Shiny,    // Method 1, always shiny (the Lake of Rage's Gyarados)
  Gift,            // a Mystery Gift: the PID is the ARNG of the tick count, not the LCRNG's
  GiftNoShiny,     // the same, the ARNG drawn again while the PID is shiny
  Gba,             // the third generation's static encounters
  GbaRoamer,       // a third-generation roamer: only the first IV word's low byte is kept
};
struct StaticEncounter {
  std::string_view category;  // starters, fossils, gifts, gameCorner, stationary, legends, events,
                              // roamers; "-egg" added for an egg
  int species = 0;
  int level = 0;
  StaticWay way = StaticWay::Field;
  std::string_view placeEn, placeJa;  // empty where the data names no place
};
std::vector<const StaticEncounter*> StaticEncounters(GameVersion version);

}  // namespace engine
