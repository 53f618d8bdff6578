#include "app/setting_use.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

#include "core/find_row.h"
#include "core/format.h"
#include "core/lang.h"
#include "creatures/egg.h"
#include "creatures/frame_filter.h"
#include "creatures/gba_frame.h"
#include "creatures/wild_frame.h"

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
bool WildKindDrawsLevel(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || engine::WildDrawsLevel(*kind);
}
bool WildKindHasRate(const Form& f) {
  const auto kind = WildKind(f);
  return !kind || engine::WildHasRate(*kind);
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
bool WildGenderVaries(const Form& f) { return GenderVaries(f, "WildGenderRatio", engine::kGenderRatios); }
bool GbaGenderVaries(const Form& f) { return GenderVaries(f, "GbaGenderRatio", engine::kGenderRatios); }
bool EggGenderVaries(const Form& f) { return GenderVaries(f, "EggGenderRatio", engine::kEggGenderRatios); }

// ---- The rules ---------------------------------------------------------------------------------

constexpr std::string_view kOnWildLead[] = {"WildLead"};
constexpr std::string_view kOnWildKind[] = {"WildKind"};
constexpr std::string_view kOnGbaGame[] = {"GbaGame"};
constexpr std::string_view kOnGbaKind[] = {"GbaKind"};
constexpr std::string_view kOnGbaGameLead[] = {"GbaGame", "GbaLead"};
constexpr std::string_view kOnGbaGameKind[] = {"GbaGame", "GbaKind"};
constexpr std::string_view kOnWildRatio[] = {"WildGenderRatio"};
constexpr std::string_view kOnGbaRatio[] = {"GbaGenderRatio"};
constexpr std::string_view kOnEggRatio[] = {"EggGenderRatio"};

constexpr UseRule kUseRules[] = {
    // The "wild" tab: the synchronize nature with シンクロ; the level range by the kinds that draw
    // a level; the rate by the rods and いわくだき; the gender filter where the species' gender
    // ratio lets the gender vary (on each of the frame tabs); the slots by the kinds with slots.
    {"WildSyncNature", kOnWildLead, WildLeadSynchronizes},
    {"WildLevelMin", kOnWildKind, WildKindDrawsLevel},
    {"WildLevelMax", kOnWildKind, WildKindDrawsLevel},
    {"WildRate", kOnWildKind, WildKindHasRate},
    {"WildGenderFilter", kOnWildRatio, WildGenderVaries},
    {"WildSlots", kOnWildKind, WildKindHasSlots},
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
