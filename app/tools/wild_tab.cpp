#include "app/tools/wild_tab.h"

#include <string>

#include "app/readers.h"
#include "core/rng.h"

namespace app {

namespace {

// Whether `text` names the item in Japanese or in English (a name the page or the command line
// kept from either language).
bool Names(std::string_view text, std::string_view japanese, std::string_view english) {
  return text == japanese || text == english;
}

// The position in the game's version pair of a version named in either language; -1 for none.
// A name of the other game's pair stands for the same position, so the list's text stays
// meaningful when the game changes.
int VersionPosition(std::string_view text) {
  for (const auto& pair : engine::kWildVersionNames)
    for (size_t i = 0; i < pair.size(); ++i)
      if (Names(text, pair[i], rng::TrIn(rng::Language::English, pair[i]))) return static_cast<int>(i);
  return -1;
}

// Reads one of a combo's items by its selection, where the setting applies.
template <size_t N>
int32_t ReadItem(Form& f, const Field& field, const std::array<std::string_view, N>& items, std::string_view box,
                 bool used) {
  const int32_t index = ReadIndex(f, field);
  if (!used) return 0;
  if (index < 0 || static_cast<size_t>(index) >= items.size()) EndWithBox(f, box);
  return index;
}

// The place of the settings, by its name in either language, among the game's places of the kind.
const engine::Place* FindPlaceNamed(engine::GameVersion version, engine::TableKind kind, std::string_view name) {
  for (const engine::Place* p : engine::Places(version, kind))
    if (name == p->ja || name == p->en) return p;
  return nullptr;
}

}  // namespace

engine::WildSettings ReadWildSettings(Form& f) {
  engine::WildSettings s;
  s.game = static_cast<engine::WildGame>(ReadIndex(f, kWildGameField));
  s.kind = static_cast<engine::WildKind>(ReadIndex(f, kWildKindField));
  if (!engine::WildKindInGame(s.game, s.kind)) EndWithBox(f, kRockSmashGameBox);
  const bool isStatic = s.kind == engine::WildKind::Static;

  // The place (or the static encounter), and the version whose tables hold it.
  const std::string versionText = ReadTextField(f, kWildVersionField);
  const std::string placeText = ReadTextField(f, kWildPlaceField);
  const std::string staticText = ReadTextField(f, kWildStaticField);
  const std::string& chosen = isStatic ? staticText : placeText;
  const bool manual =
      Names(chosen, engine::kWildManualName, rng::TrIn(rng::Language::English, engine::kWildManualName));
  int position = 0;
  if (!manual && s.game != engine::WildGame::Platinum) {
    position = VersionPosition(versionText);
    if (position < 0) EndWithBox(f, kWildVersionBox);
  }
  const engine::GameVersion version = engine::WildGameVersion(s.game, position == 1);
  const engine::StaticEncounter* encounter = nullptr;
  const engine::Place* place = nullptr;
  if (!manual && isStatic) {
    for (const engine::StaticEncounter* e : engine::WildStatics(version))
      if (Names(chosen, engine::StaticName(*e, rng::Language::Japanese), engine::StaticName(*e, rng::Language::English)))
        encounter = e;
    if (encounter == nullptr) EndWithBox(f, kWildStaticBox);
  } else if (!manual) {
    place = FindPlaceNamed(version, engine::WildTableKind(s.kind), chosen);
    if (place == nullptr) EndWithBox(f, kWildPlaceBox);
  }

  // The place's conditions, each where the game reads it for the kind.
  const engine::WildConditionUse use =
      place != nullptr ? engine::WildConditionsUsed(s.game, s.kind) : engine::WildConditionUse{};
  engine::Conditions c;
  c.time = static_cast<engine::TimeOfDay>(ReadItem(f, kWildTimeField, engine::kWildTimeNames, kWildTimeBox, use.time));
  const bool swarm = ReadChecked(f, kWildSwarmField), radar = ReadChecked(f, kWildRadarField);
  c.swarm = use.swarm && swarm;
  c.radar = use.radar && radar;
  c.secondSlot = static_cast<engine::SecondSlot>(
      ReadItem(f, kWildSecondSlotField, engine::kWildSecondSlotNames, kWildSecondSlotBox, use.secondSlot));
  c.radio = static_cast<engine::Radio>(ReadItem(f, kWildRadioField, engine::kWildRadioNames, kWildRadioBox, use.radio));

  if (encounter != nullptr) {
    engine::PlaceWildStatic(s, encounter->species, encounter->level, encounter->way == engine::StaticWay::Method1);
  } else if (place != nullptr) {
    engine::PlaceWildTable(s, *engine::ResolvedTable(version, place->id, engine::WildTableKind(s.kind), c));
  }

  // The lead, and the typed values where no place gives them.
  s.lead = static_cast<engine::WildLead>(ReadIndex(f, kWildLeadField));
  const int32_t sync = ReadIndex(f, kWildSyncNatureField);
  if (engine::WildActingLead(s) == engine::WildLead::Synchronize) {
    if (sync < 0 || sync >= static_cast<int32_t>(rng::kNatureNames.size())) EndWithBox(f, kWildSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, kWildGenderRatioField))];
  const std::string levelMin = ReadTextField(f, kWildLevelMinField), levelMax = ReadTextField(f, kWildLevelMaxField);
  if (!s.placed && engine::WildDrawsLevel(s.kind)) {
    s.levelMin = ReadInt(levelMin);
    s.levelMax = ReadInt(levelMax);
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kWildLevelBox);
  }
  const std::string rate = ReadTextField(f, kWildRateField);
  if (!s.placed && engine::WildHasRate(s.kind)) {
    s.rate = ReadInt(rate);
    if (s.rate < 0 || s.rate > 100) EndWithBox(f, kWildRateBox);
  }
  s.tid = static_cast<uint32_t>(ReadField(f, kWildTidField));
  s.sid = static_cast<uint32_t>(ReadField(f, kWildSidField));
  return s;
}

WildTabInput ReadWildTab(Form& f) {
  WildTabInput in;
  engine::WildSettings& s = in.settings;
  s = ReadWildSettings(f);
  in.filter = ReadFrameFilter(f, kWildFilterFields, engine::WildSlotCount(s.kind));
  const std::string species = ReadTextField(f, kWildSpeciesField);
  if (s.placed && !Names(species, "指定無し", rng::TrIn(rng::Language::English, "指定無し"))) {
    for (const int n : engine::WildSpeciesOf(s))
      if (Names(species, engine::SpeciesName(n, rng::Language::Japanese), engine::SpeciesName(n, rng::Language::English)))
        in.filter.species = n;
    if (in.filter.species == 0) EndWithBox(f, kWildSpeciesBox);
  }
  // With a place the gender is judged by each frame's species.
  in.filter.ratio = s.placed ? engine::kFixedRatio : s.ratio;
  in.filter.tid = s.tid;
  in.filter.sid = s.sid;
  return in;
}

}  // namespace app
