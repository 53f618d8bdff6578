/*
 * Parses tab-separated tables compiled into the program and answers lookups by species, ability,
 * version and place. A lookup goes through Data or Version, which parse their text once under a
 * thread-safe guard and keep the result for the program's life, so the pointers handed out stay
 * valid. The names in the results are views into the embedded text, not copies. ResolvedTable
 * alone works on a copy of a table, into which the Sinnoh or Johto rules write replacement
 * species. A line that doesn't fit the expected layout throws std::logic_error at the first lookup
 * that needs its table.
 */
#include "creatures/game_data.h"

#include <charconv>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

#include "game_table_abilities.inc"
#include "game_table_diamond.inc"
#include "game_table_emerald.inc"
#include "game_table_firered.inc"
#include "game_table_heartgold.inc"
#include "game_table_leafgreen.inc"
#include "game_table_pearl.inc"
#include "game_table_platinum.inc"
#include "game_table_ruby.inc"
#include "game_table_sapphire.inc"
#include "game_table_soulsilver.inc"
#include "game_table_species.inc"
#include "game_table_static3.inc"
#include "game_table_static4.inc"

// Indexed by the GameVersion value, like kVersionCodes below, so both must keep the enum's order;
// a swapped pair would still compile and serve another game's places.
constexpr std::array<std::string_view, kGameVersionCount> kVersionTables = {
    kTable_diamond, kTable_pearl, kTable_platinum, kTable_heartgold, kTable_soulsilver,
    kTable_ruby,    kTable_sapphire, kTable_emerald, kTable_firered, kTable_leafgreen};
// The versions' codes in the static tables.
constexpr std::array<std::string_view, kGameVersionCount> kVersionCodes = {"d", "p",  "pt", "hg", "ss",
                                                                           "r", "s",  "e",  "fr", "lg"};
// Indexed by the TableKind value; ReadVersion matches a line's second cell against these.
constexpr std::array<std::string_view, kTableKindCount> kKindNames = {"grass", "surf", "old", "good", "super", "rock"};

[[noreturn]] void Broken(std::string_view line) {
  throw std::logic_error("game tables: unreadable line: " + std::string(line));
}

// The text's lines, each split at its tabs.
template <typename F>
void ForEachRow(std::string_view text, F&& f) {
  // One vector serves all rows, so f must not keep the reference to it; the views inside point
  // into text and may be kept.
  std::vector<std::string_view> cells;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    cells.clear();
    size_t start = 0;
    for (;;) {
      const size_t tab = line.find('\t', start);
      // At the last cell tab is npos and the count is huge, but substr cuts it at the line's end.
      // A trailing tab gives an empty last cell, which counts in the callers' checks of
      // cells.size().
      cells.push_back(line.substr(start, tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    f(line, cells);
  }
}

// The whole text must be one int: an empty cell, a leading space or plus sign, trailing characters
// such as "12a" and an overflowing value all end in Broken. A minus sign is accepted, so callers
// check the range where it matters.
int Number(std::string_view line, std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) Broken(line);
  return value;
}

// Calls f with each space-separated word of text.
template <typename F>
void ForEachWord(std::string_view text, F&& f) {
  // Leading and doubled spaces give no word. An empty text, or a space at the very end, does hand
  // f one empty word, which the callbacks here refuse as unreadable.
  size_t start = 0;
  while (start <= text.size()) {
    const size_t space = text.find(' ', start);
    if (space != start) f(text.substr(start, space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
}

// The replacement lists a place's lines can hold, in the order of the generator's names.
enum class List {
  // Ruby to LeafGreen must stay together and in the order of SecondSlot, because ResolveSinnoh
  // computes one from the other.
  Swarm, Day, Night, Radar, Ruby, Sapphire, Emerald, FireRed, LeafGreen,
  GrassDay, GrassNight, Hoenn, Sinnoh, SurfSwarm, FishSwarm, NightFish, Count
};
// Indexed by List, so a new list needs its name at the same position.
constexpr std::array<std::string_view, static_cast<size_t>(List::Count)> kListNames = {
    "swarm",    "day",         "night", "radar",  "ruby",       "sapphire",   "emerald",   "firered",
    "leafgreen", "grass_day", "grass_night", "hoenn", "sinnoh", "surf_swarm", "fish_swarm", "night_fish"};

// A kind the place lacks stays nullopt and a list it lacks stays empty; the lookups and Put rely
// on that difference.
struct PlaceData {
  Place place;
  std::array<std::optional<EncounterTable>, kTableKindCount> tables;
  std::array<std::vector<int>, static_cast<size_t>(List::Count)> lists;
  const std::vector<int>& list(List l) const { return lists[static_cast<size_t>(l)]; }
};

struct VersionData {
  std::vector<PlaceData> places;
  std::vector<int> byId;  // [id]: the place's index in places, -1 for none
};

// A "place" line opens a place, and the table and list lines after it fill that place until the
// next one opens.
VersionData ReadVersion(std::string_view text) {
  VersionData v;
  ForEachRow(text, [&](std::string_view line, const std::vector<std::string_view>& cells) {
    if (cells[0] == "place") {
      if (cells.size() != 4) Broken(line);
      PlaceData p;
      p.place = {Number(line, cells[1]), cells[2], cells[3]};
      if (p.place.id < 0) Broken(line);
      // Ids may have gaps, which are filled with -1: ids 0 and then 3 give byId {0, -1, -1, 1}.
      if (static_cast<size_t>(p.place.id) >= v.byId.size()) v.byId.resize(p.place.id + 1, -1);
      v.byId[p.place.id] = static_cast<int>(v.places.size());
      v.places.push_back(std::move(p));
      return;
    }
    // Each detail line repeats its place's id, so a line that strayed under another place is
    // refused instead of being added there.
    if (cells.size() < 3 || v.places.empty() || Number(line, cells[0]) != v.places.back().place.id) Broken(line);
    PlaceData& p = v.places.back();
    for (int k = 0; k < kTableKindCount; ++k) {
      if (cells[1] != kKindNames[k]) continue;
      if (cells.size() != 4) Broken(line);
      EncounterTable t;
      t.rate = Number(line, cells[2]);
      t.slots.reserve(12);
      ForEachWord(cells[3], [&](std::string_view slot) {
        // A slot is species/lowest/highest level: "16/2/4" gives species 16 at levels 2 to 4. With
        // one slash, or none (both npos), a equals b; a third slash ends up in the middle number
        // and fails there.
        const size_t a = slot.find('/'), b = slot.rfind('/');
        if (a == b) Broken(line);
        t.slots.push_back({Number(line, slot.substr(0, a)), Number(line, slot.substr(a + 1, b - a - 1)),
                           Number(line, slot.substr(b + 1))});
      });
      p.tables[k] = std::move(t);
      return;
    }
    // Reached only when the cell names no table kind, so a list must not share a kind's name.
    for (size_t l = 0; l < kListNames.size(); ++l) {
      if (cells[1] != kListNames[l]) continue;
      if (cells.size() != 3) Broken(line);
      ForEachWord(cells[2], [&](std::string_view s) { p.lists[l].push_back(Number(line, s)); });
      return;
    }
    Broken(line);
  });
  return v;
}

StaticWay WayOf(std::string_view line, std::string_view text) {
  constexpr std::array<std::pair<std::string_view, StaticWay>, 7> kWays = {{{"field", StaticWay::Field},
                                                                            {"method1", StaticWay::Method1},
                                                                            {"method1-shiny", StaticWay::Method1Shiny},
                                                                            {"gift", StaticWay::Gift},
                                                                            {"gift-no-shiny", StaticWay::GiftNoShiny},
                                                                            {"static", StaticWay::Gba},
                                                                            {"roamer", StaticWay::GbaRoamer}}};
  for (const auto& [name, way] : kWays)
    if (name == text) return way;
  Broken(line);
}

// Species, abilities and static encounters, read together on first use; each version's places
// are read on their own first use.
struct Tables {
  std::vector<Species> species;  // [n - 1] is species n
  std::vector<Ability> abilities;
  std::array<std::vector<StaticEncounter>, kGameVersionCount> statics;
};

// Appends, so that both generations' texts can go into the same Tables. The first cell holds one
// or more version codes, and the encounter is copied to each of them: "d p pt" adds it to entries
// 0, 1 and 2.
void ReadStatics(Tables& t, std::string_view text) {
  ForEachRow(text, [&](std::string_view line, const std::vector<std::string_view>& cells) {
    if (cells.size() != 7) Broken(line);
    const StaticEncounter e{cells[1], Number(line, cells[2]), Number(line, cells[3]), WayOf(line, cells[4]),
                            cells[5], cells[6]};
    ForEachWord(cells[0], [&](std::string_view code) {
      size_t v = 0;
      while (v < kVersionCodes.size() && kVersionCodes[v] != code) ++v;
      if (v == kVersionCodes.size()) Broken(line);
      t.statics[v].push_back(e);
    });
  });
}

std::unique_ptr<Tables> ReadTables() {
  auto t = std::make_unique<Tables>();
  ForEachRow(kTable_species, [&](std::string_view line, const std::vector<std::string_view>& cells) {
    // The numbers must run 1, 2, 3 without a gap, because FindSpecies uses number - 1 as the
    // index.
    if (cells.size() != 8 || Number(line, cells[0]) != static_cast<int>(t->species.size()) + 1) Broken(line);
    t->species.push_back({Number(line, cells[0]), cells[1], cells[2], static_cast<uint8_t>(Number(line, cells[3])),
                          {Number(line, cells[4]), Number(line, cells[5])},
                          {Number(line, cells[6]), Number(line, cells[7])}});
  });
  ForEachRow(kTable_abilities, [&](std::string_view line, const std::vector<std::string_view>& cells) {
    if (cells.size() != 3) Broken(line);
    t->abilities.push_back({Number(line, cells[0]), cells[1], cells[2]});
  });
  ReadStatics(*t, kTable_static4);
  ReadStatics(*t, kTable_static3);
  return t;
}

const Tables& Data() {
  // The language runs this initialisation once, even when several threads arrive together; if
  // ReadTables throws, the next call tries again.
  static const std::unique_ptr<Tables> tables = ReadTables();
  return *tables;
}

const VersionData& Version(GameVersion version) {
  static std::array<std::once_flag, kGameVersionCount> once;
  static std::array<VersionData, kGameVersionCount> versions;
  const size_t v = static_cast<size_t>(version);
  // Each version has its own flag, so asking for one game doesn't parse the others. If ReadVersion
  // throws, the flag stays unset and a later call parses again.
  std::call_once(once[v], [v] { versions[v] = ReadVersion(kVersionTables[v]); });
  return versions[v];
}

const PlaceData* FindPlaceData(GameVersion version, int id) {
  const VersionData& v = Version(version);
  // The sign is tested before the cast, which would turn a negative id into a huge index.
  if (id < 0 || static_cast<size_t>(id) >= v.byId.size() || v.byId[id] < 0) return nullptr;
  return &v.places[v.byId[id]];
}

// Puts species into the table's slots, one for one; a list the place lacks changes nothing.
void Put(EncounterTable& t, const std::vector<int>& species, std::initializer_list<int> slots) {
  // Also keeps species.size() - 1 below from wrapping round at zero.
  if (species.empty()) return;
  size_t i = 0;
  for (int slot : slots) {
    // A list shorter than slots repeats its last species: one swarm species for {0, 1} fills both.
    // Levels are left alone. A slot beyond the table is skipped, but i still advances, so later
    // slots keep their partners.
    if (static_cast<size_t>(slot) < t.slots.size()) t.slots[slot].species = species[std::min(i, species.size() - 1)];
    ++i;
  }
}

// The slot sets of the four conditions don't overlap, so the order of these steps doesn't affect
// the result.
void ResolveSinnoh(const PlaceData& p, TableKind kind, const Conditions& c, EncounterTable& t) {
  if (kind != TableKind::Grass) return;
  if (c.time == TimeOfDay::Day) Put(t, p.list(List::Day), {2, 3});
  if (c.time == TimeOfDay::Night) Put(t, p.list(List::Night), {2, 3});
  if (c.swarm) Put(t, p.list(List::Swarm), {0, 1});
  if (c.secondSlot != SecondSlot::None) {
    // For FireRed this is 4 (List::Ruby) + 4 - 1 = 7, which is List::FireRed; the 1 accounts for
    // SecondSlot::None.
    const List l = static_cast<List>(static_cast<int>(List::Ruby) + static_cast<int>(c.secondSlot) - 1);
    Put(t, p.list(l), {8, 9});
  }
  if (c.radar) Put(t, p.list(List::Radar), {4, 5, 10, 11});
}

// Here order matters: a later Put overwrites an earlier one, so time of day comes first and a
// swarm wins over the night species where both name a slot, as in the good rod's slot 3.
void ResolveJohto(const PlaceData& p, TableKind kind, const Conditions& c, EncounterTable& t) {
  const bool night = c.time == TimeOfDay::Night;
  switch (kind) {
    case TableKind::Grass: {
      // In the morning timed is null and the stored species stay, since the stored table is the
      // morning's.
      const std::vector<int>* timed = c.time == TimeOfDay::Day   ? &p.list(List::GrassDay)
                                      : night                   ? &p.list(List::GrassNight)
                                                                : nullptr;
      if (timed != nullptr)
        for (size_t i = 0; i < t.slots.size() && i < timed->size(); ++i) t.slots[i].species = (*timed)[i];
      if (c.swarm) Put(t, p.list(List::Swarm), {0, 1});
      const std::vector<int>* radio = c.radio == Radio::Hoenn    ? &p.list(List::Hoenn)
                                      : c.radio == Radio::Sinnoh ? &p.list(List::Sinnoh)
                                                                 : nullptr;
      // Each species goes in as a list of its own so that Put repeats it: {a, b} gives a, a, b, b
      // in slots 2 to 5, while a single Put over the four slots would give a, b, b, b.
      if (radio != nullptr && radio->size() == 2) {
        Put(t, {(*radio)[0]}, {2, 3});
        Put(t, {(*radio)[1]}, {4, 5});
      }
      break;
    }
    case TableKind::Surf:
      if (c.swarm) Put(t, p.list(List::SurfSwarm), {0});
      break;
    case TableKind::OldRod:
      if (c.swarm) Put(t, p.list(List::FishSwarm), {2});
      break;
    case TableKind::GoodRod:
      if (night) Put(t, p.list(List::NightFish), {3});
      if (c.swarm) Put(t, p.list(List::FishSwarm), {0, 2, 3});
      break;
    case TableKind::SuperRod:
      if (night) Put(t, p.list(List::NightFish), {1});
      if (c.swarm) Put(t, p.list(List::FishSwarm), {0, 1, 2, 3, 4});
      break;
    case TableKind::RockSmash:
      break;
  }
}

}  // namespace

// Relies on the enum listing the fourth generation's five versions first.
bool IsFourthGeneration(GameVersion version) { return static_cast<int>(version) <= static_cast<int>(GameVersion::SoulSilver); }

const Species* FindSpecies(int number) {
  const auto& s = Data().species;
  return number >= 1 && number <= static_cast<int>(s.size()) ? &s[number - 1] : nullptr;
}

const Ability* FindAbility(int number) {
  // Searched one by one, since ReadTables doesn't require ability numbers to be in order or
  // without gaps.
  for (const Ability& a : Data().abilities)
    if (a.number == number) return &a;
  return nullptr;
}

std::vector<const Place*> Places(GameVersion version, TableKind kind) {
  std::vector<const Place*> out;
  // Keeps the order of the embedded text and points into the stored places.
  for (const PlaceData& p : Version(version).places)
    if (p.tables[static_cast<size_t>(kind)]) out.push_back(&p.place);
  return out;
}

const Place* FindPlace(GameVersion version, int id) {
  const PlaceData* p = FindPlaceData(version, id);
  return p == nullptr ? nullptr : &p->place;
}

const EncounterTable* PlaceTable(GameVersion version, int id, TableKind kind) {
  const PlaceData* p = FindPlaceData(version, id);
  if (p == nullptr || !p->tables[static_cast<size_t>(kind)]) return nullptr;
  // The address of the stored table itself, without any replacement applied.
  return &*p->tables[static_cast<size_t>(kind)];
}

std::optional<EncounterTable> ResolvedTable(GameVersion version, int id, TableKind kind, const Conditions& conditions) {
  const PlaceData* p = FindPlaceData(version, id);
  if (p == nullptr || !p->tables[static_cast<size_t>(kind)]) return std::nullopt;
  // A copy, because the stored table is shared by all callers and threads and must keep its
  // original species.
  EncounterTable t = *p->tables[static_cast<size_t>(kind)];
  // Tested first, since IsFourthGeneration is true for these two as well. Third-generation tables
  // pass through unchanged.
  if (version == GameVersion::HeartGold || version == GameVersion::SoulSilver)
    ResolveJohto(*p, kind, conditions, t);
  else if (IsFourthGeneration(version))
    ResolveSinnoh(*p, kind, conditions, t);
  return t;
}

std::vector<const StaticEncounter*> StaticEncounters(GameVersion version) {
  std::vector<const StaticEncounter*> out;
  for (const StaticEncounter& e : Data().statics[static_cast<size_t>(version)]) out.push_back(&e);
  return out;
}

}  // namespace engine
