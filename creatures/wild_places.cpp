/*
 * Links the wild tab's choices to the game tables. Some functions turn a game and kind into the
 * version, table kind and conditions that apply; others pick the names and static encounters to
 * show. ListWildTable works on settings whose slots are already filled, and takes its shares and
 * effective rate from the functions declared beside the frame generator.
 */
#include "creatures/wild_places.h"

#include <algorithm>

#include "core/format.h"
#include "core/rng.h"

namespace engine {

GameVersion WildGameVersion(WildGame game, bool second) {
  switch (game) {
    case WildGame::DiamondPearl:
      return second ? GameVersion::Pearl : GameVersion::Diamond;
    case WildGame::Platinum:
      return GameVersion::Platinum;
    case WildGame::HeartGoldSoulSilver:
      return second ? GameVersion::SoulSilver : GameVersion::HeartGold;
  }
  // The switch has no default, so a compiler can warn when an enumerator is added; this return
  // serves only values outside the enum.
  return GameVersion::Platinum;
}

TableKind WildTableKind(WildKind kind) {
  switch (kind) {
    case WildKind::Static:
    case WildKind::Grass:
      return TableKind::Grass;
    case WildKind::Surf:
      return TableKind::Surf;
    case WildKind::OldRod:
      return TableKind::OldRod;
    case WildKind::GoodRod:
      return TableKind::GoodRod;
    case WildKind::SuperRod:
      return TableKind::SuperRod;
    case WildKind::RockSmash:
      return TableKind::RockSmash;
  }
  return TableKind::Grass;
}

WildConditionUse WildConditionsUsed(WildGame game, WildKind kind) {
  // As ResolvedTable applies them (creatures/game_data.h).
  if (!IsMethodK(game)) {
    // Empty braces leave every flag false, so in these games surfing and the rods report no
    // conditions.
    if (kind != WildKind::Grass) return {};
    return {.time = true, .swarm = true, .radar = true, .secondSlot = true};
  }
  // The follower flag goes with the three rods alone, as only their bite rate takes the bonus.
  switch (kind) {
    case WildKind::Grass:
      return {.time = true, .swarm = true, .radio = true};
    case WildKind::Surf:
      return {.swarm = true};
    case WildKind::OldRod:
      return {.swarm = true, .follower = true};
    case WildKind::GoodRod:
    case WildKind::SuperRod:
      return {.time = true, .swarm = true, .follower = true};
    case WildKind::Static:
    case WildKind::RockSmash:
      return {};
  }
  return {};
}

std::string_view PlaceName(const Place& p, rng::Language language) {
  return language == rng::Language::English ? p.en : p.ja;
}

std::string_view SpeciesName(int species, rng::Language language) {
  const Species* s = FindSpecies(species);
  // An unknown number yields an empty name, not a failure.
  if (s == nullptr) return {};
  return language == rng::Language::English ? s->en : s->ja;
}

std::string StaticName(const StaticEncounter& e, rng::Language language) {
  const std::string_view place = language == rng::Language::English ? e.placeEn : e.placeJa;
  std::string name(SpeciesName(e.species, language));
  name += " (";
  if (!place.empty()) {
    name += place;
    name += ", ";
  }
  name += "Lv. ";
  name += std::to_string(e.level);
  name += ')';
  return name;
}

std::vector<const StaticEncounter*> WildStatics(GameVersion version) {
  std::vector<const StaticEncounter*> out;
  for (const StaticEncounter* e : StaticEncounters(version))
    if (e->way == StaticWay::Field || e->way == StaticWay::Method1) out.push_back(e);
  return out;
}

std::vector<int> WildSpeciesOf(const WildSettings& s) {
  std::vector<int> out;
  if (!s.placed) return out;
  // Static has a slot count of 0, yet its encounter sits in slot 0, so it counts as 1 here.
  const size_t n = s.kind == WildKind::Static ? 1 : static_cast<size_t>(WildSlotCount(s.kind));
  // The linear search keeps slot order, which sorting would lose: species 396, 399, 396 give 396,
  // 399.
  for (size_t i = 0; i < n; ++i)
    if (std::find(out.begin(), out.end(), s.slots[i].species) == out.end()) out.push_back(s.slots[i].species);
  return out;
}

void ListWildTable(const WildSettings& s, rng::LineSink& out) {
  const rng::Language language = rng::CurrentLanguage();
  out.Line(rng::Tr("スロット,確率,ポケモン,レベル"));
  const int32_t n = WildSlotCount(s.kind);
  for (int32_t i = 0; i < n; ++i) {
    const WildSlot& slot = s.slots[static_cast<size_t>(i)];
    std::string line = std::to_string(i) + ',' + std::to_string(WildSlotShare(s.kind, IsMethodK(s.game), i)) + "%,";
    line += SpeciesName(slot.species, language);
    line += ',' + std::to_string(slot.minLevel);
    if (slot.maxLevel != slot.minLevel) line += '-' + std::to_string(slot.maxLevel);
    out.Line(line);
  }
  // Without a bite or いわくだき rate, the place's rate is shown as it is and no effective rate
  // follows.
  if (!WildHasRate(s.kind)) {
    out.Line(rng::Format(rng::Tr("エンカウント率 %d"), s.rate));
    return;
  }
  out.Line(s.kind == WildKind::RockSmash ? rng::Format(rng::Tr("いわくだきで出る確率 %d%%"), s.rate)
                                         : rng::Format(rng::Tr("釣れる確率 %d%%"), s.rate));
  const int32_t rate = WildEncounterRate(s);
  // In HeartGold/SoulSilver a rod rate of 25 with bonus 20 and a doubling lead gives (25 + 20) * 2
  // = 90, so another line follows; a rate already at 100 stays there and adds none.
  if (rate == s.rate) return;
  out.Line(s.followBonus > 0 ? rng::Format(rng::Tr("連れ歩きのポケモンと先頭のポケモンの特性で %d%%"), rate)
                             : rng::Format(rng::Tr("先頭のポケモンの特性で %d%%"), rate));
}

}  // namespace engine
