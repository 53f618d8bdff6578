#include "app/setting_use.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

#include "app/tools/wild_tab.h"
#include "core/find_row.h"
#include "core/format.h"
#include "core/lang.h"
#include "creatures/egg.h"
#include "creatures/frame_filter.h"
#include "creatures/gba_frame.h"
#include "creatures/wild_frame.h"
#include "creatures/wild_places.h"

namespace app {

namespace {

// The chosen item of a combo with `count` items as the enum of its list; none when no item is
// chosen (then every field it decides counts as used: the tool's own box asks for a choice).
template <typename E>
std::optional<E> Chosen(const Form& f, std::string_view combo, size_t count) {
  const int index = f.ItemIndex(combo);
  if (index < 0 || static_cast<size_t>(index) >= count) return std::nullopt;
  return static_cast<E>(index);
}

std::optional<engine::WildGame> WildGame(const Form& f) {
  return Chosen<engine::WildGame>(f, "WildGame", engine::kWildGameNames.size());
}
std::optional<engine::WildKind> WildKind(const Form& f) {
  return Chosen<engine::WildKind>(f, "WildKind", engine::kWildKindNames.size());
}
std::optional<engine::GbaGame> GbaGame(const Form& f) {
  return Chosen<engine::GbaGame>(f, "GbaGame", engine::kGbaGameNames.size());
}
std::optional<engine::GbaKind> GbaKind(const Form& f) {
  return Chosen<engine::GbaKind>(f, "GbaKind", engine::kGbaKindNames.size());
}

// ---- The tests ---------------------------------------------------------------------------------

bool WildLeadSynchronizes(const Form& f) {
  const auto lead = Chosen<engine::WildLead>(f, "WildLead", engine::kWildLeadNames.size());
  return !lead || *lead == engine::WildLead::Synchronize;
}
// The "wild" tab reads a place's table (or a static encounter) where the kind's list, WildPlace
// (WildStatic for 固定シンボル), names something other than 手入力; none without a kind.
std::optional<bool> WildPlaced(const Form& f) {
  const auto kind = WildKind(f);
  if (!kind) return std::nullopt;
  return !NamesManual(f.Text(*kind == engine::WildKind::Static ? "WildStatic" : "WildPlace"));
}
// The typed levels and rate: with 手入力, by the kinds that draw a level or have a rate (neither
// is 固定シンボル, so only WildPlace is read).
bool WildKindDrawsLevel(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || (engine::WildDrawsLevel(*kind) && NamesManual(f.Text("WildPlace")));
}
bool WildKindHasRate(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || (engine::WildHasRate(*kind) && NamesManual(f.Text("WildPlace")));
}
// The version where the game has two, with a place or a static encounter (their tables).
bool WildVersionApplies(const Form& f) {
  const auto game = WildGame(f);
  if (!game) return true;
  if (*game == engine::WildGame::Platinum) return false;
  const auto placed = WildPlaced(f);
  return !placed || *placed;
}
// The place's list by the kinds met at a place, the static encounters' by 固定シンボル.
bool WildKindHasPlaces(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || *kind != engine::WildKind::Static;
}
bool WildKindIsStatic(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || *kind == engine::WildKind::Static;
}
// A condition of a place's table where the game reads it for the kind (WildConditionsUsed, as
// the tools read them); none with 手入力 or 固定シンボル.
template <bool engine::WildConditionUse::*condition>
bool WildConditionApplies(const Form& f) {
  const auto game = WildGame(f);
  const auto kind = WildKind(f);
  if (!game || !kind) return true;
  if (*kind == engine::WildKind::Static || NamesManual(f.Text("WildPlace"))) return false;
  return engine::WildConditionsUsed(*game, *kind).*condition;
}
// The typed gender ratio with 手入力 only; the filter's species with a place only.
bool WildRatioTyped(const Form& f) {
  const auto placed = WildPlaced(f);
  return !placed || !*placed;
}
bool WildHasPlace(const Form& f) {
  const auto placed = WildPlaced(f);
  return !placed || *placed;
}
bool WildKindHasSlots(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || engine::WildSlotCount(*kind) > 0;
}

bool GbaLeadsAct(const Form& f) {
  const auto game = GbaGame(f);
  return !game || engine::GbaTraits(*game).leadsAct;
}
bool GbaLeadSynchronizes(const Form& f) {
  if (!GbaLeadsAct(f)) return false;
  const auto lead = Chosen<engine::GbaLead>(f, "GbaLead", engine::kGbaLeadNames.size());
  return !lead || engine::GbaTraits(*lead).synchronize;
}
bool GbaKindIsWild(const Form& f) {
  const auto kind = GbaKind(f);
  return !kind || engine::GbaIsWild(*kind);
}
bool GbaDrawsRockRate(const Form& f) {
  const auto game = GbaGame(f);
  const auto kind = GbaKind(f);
  if (kind && !engine::GbaTraits(*kind).rockSmash) return false;
  return !game || !kind || engine::GbaDrawsRockRate(*game, *kind);
}
bool GbaStartupSeedVaries(const Form& f) {
  const auto game = GbaGame(f);
  return !game || !engine::GbaTraits(*game).fixedStartupSeed;
}
bool GbaIdsFromStartupSeed(const Form& f) {
  const auto game = GbaGame(f);
  return !game || engine::GbaTraits(*game).idsFromStartupSeed;
}

// The gender filter, unless the species has one gender (or none) on every frame.
template <size_t N>
bool GenderVaries(const Form& f, std::string_view ratioCombo, const std::array<uint32_t, N>& ratios) {
  const auto ratio = Chosen<size_t>(f, ratioCombo, N);
  return !ratio || ratios[*ratio] != engine::kFixedRatio;
}
// With a place the gender filter judges each frame by its species' ratio, one-gender species too.
bool WildGenderVaries(const Form& f) {
  if (const auto placed = WildPlaced(f); placed && *placed) return true;
  return GenderVaries(f, "WildGenderRatio", engine::kGenderRatios);
}
bool GbaGenderVaries(const Form& f) { return GenderVaries(f, "GbaGenderRatio", engine::kGenderRatios); }
bool EggGenderVaries(const Form& f) { return GenderVaries(f, "EggGenderRatio", engine::kEggGenderRatios); }

// ---- The rules ---------------------------------------------------------------------------------

constexpr std::string_view kOnWildLead[] = {"WildLead"};
constexpr std::string_view kOnWildGamePlace[] = {"WildGame", "WildKind", "WildPlace", "WildStatic"};
constexpr std::string_view kOnWildKind[] = {"WildKind"};
constexpr std::string_view kOnWildKindPlace[] = {"WildKind", "WildPlace"};
constexpr std::string_view kOnWildPlaceOrStatic[] = {"WildKind", "WildPlace", "WildStatic"};
constexpr std::string_view kOnWildGameKindPlace[] = {"WildGame", "WildKind", "WildPlace"};
constexpr std::string_view kOnWildRatioOrPlace[] = {"WildKind", "WildPlace", "WildStatic", "WildGenderRatio"};
constexpr std::string_view kOnGbaGame[] = {"GbaGame"};
constexpr std::string_view kOnGbaKind[] = {"GbaKind"};
constexpr std::string_view kOnGbaGameLead[] = {"GbaGame", "GbaLead"};
constexpr std::string_view kOnGbaGameKind[] = {"GbaGame", "GbaKind"};
constexpr std::string_view kOnGbaRatio[] = {"GbaGenderRatio"};
constexpr std::string_view kOnEggRatio[] = {"EggGenderRatio"};

constexpr UseRule kUseRules[] = {
    // The "wild" tab: the synchronize nature with シンクロ; with 手入力 the typed gender ratio, the
    // level range by the kinds that draw a level and the rate by the rods and いわくだき; the
    // version in the games with two where a place or static encounter is chosen; the places by the kinds met at a place, the static
    // encounters by 固定シンボル; a place's conditions where the game reads them for the kind; the
    // gender filter with a place or where the typed ratio lets the gender vary (on each of the
    // frame tabs); the slots by the kinds with slots; the filter's species with a place.
    {"WildSyncNature", kOnWildLead, WildLeadSynchronizes},
    {"WildGenderRatio", kOnWildPlaceOrStatic, WildRatioTyped},
    {"WildLevelMin", kOnWildKindPlace, WildKindDrawsLevel},
    {"WildLevelMax", kOnWildKindPlace, WildKindDrawsLevel},
    {"WildRate", kOnWildKindPlace, WildKindHasRate},
    {"WildVersion", kOnWildGamePlace, WildVersionApplies},
    {"WildPlace", kOnWildKind, WildKindHasPlaces},
    {"WildStatic", kOnWildKind, WildKindIsStatic},
    {"WildFollower", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::follower>},
    {"WildTime", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::time>},
    {"WildSwarm", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::swarm>},
    {"WildRadar", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::radar>},
    {"WildSecondSlot", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::secondSlot>},
    {"WildRadio", kOnWildGameKindPlace, WildConditionApplies<&engine::WildConditionUse::radio>},
    {"WildGenderFilter", kOnWildRatioOrPlace, WildGenderVaries},
    {"WildSlots", kOnWildKind, WildKindHasSlots},
    {"WildSpecies", kOnWildPlaceOrStatic, WildHasPlace},
    // The "gba" tab: the lead where leads act (Emerald), the synchronize nature there with
    // シンクロ; the level range and the slots by the wild kinds; いわくだき's rate where it draws
    // one; the start-up seeds of the search where the game has no fixed one; the IDs' start-up
    // seed and the wanted ID where both IDs come from that seed (Ruby/Sapphire).
    {"GbaLead", kOnGbaGame, GbaLeadsAct},
    {"GbaSyncNature", kOnGbaGameLead, GbaLeadSynchronizes},
    {"GbaLevelMin", kOnGbaKind, GbaKindIsWild},
    {"GbaLevelMax", kOnGbaKind, GbaKindIsWild},
    {"GbaRockRate", kOnGbaGameKind, GbaDrawsRockRate},
    {"GbaGenderFilter", kOnGbaRatio, GbaGenderVaries},
    {"GbaSlots", kOnGbaKind, GbaKindIsWild},
    {"GbaSeedMin", kOnGbaGame, GbaStartupSeedVaries},
    {"GbaSeedMax", kOnGbaGame, GbaStartupSeedVaries},
    {"GbaIdSeed", kOnGbaGame, GbaIdsFromStartupSeed},
    {"GbaIdWantTID", kOnGbaGame, GbaIdsFromStartupSeed},
    // The "egg" tab: the held egg's gender filter, as above.
    {"EggGenderFilter", kOnEggRatio, EggGenderVaries},
};

}  // namespace

std::span<const UseRule> UseRules() { return kUseRules; }

const UseRule* FindUseRule(std::string_view control) {
  return rng::FindRow(std::span<const UseRule>(kUseRules), &UseRule::control, control);
}

bool SettingUsed(const Form& form, std::string_view control) {
  const UseRule* rule = FindUseRule(control);
  return !rule || rule->used(form);
}

bool DecidesUse(std::string_view control) {
  return std::any_of(std::begin(kUseRules), std::end(kUseRules), [control](const UseRule& rule) {
    return std::find(rule.on.begin(), rule.on.end(), control) != rule.on.end();
  });
}

std::string IgnoredSettingText(const UseRule& rule) {
  std::string on;
  for (const std::string_view name : rule.on) {
    if (!on.empty()) on += rng::Tr("、");
    on += name;
  }
  return rng::Format(rng::Tr("%s は %s の今の選択では使われないため、無視しました"), std::string(rule.control).c_str(),
                     on.c_str());
}

}  // namespace app
