#include "app/tools/wild_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/events.h"
#include "app/readers.h"
#include "core/rng.h"

namespace app {

namespace {

// Whether `text` names the item in Japanese or in English (a name the page or the command line
// kept from either language), exactly or with punctuation and blanks folded as the combos' items
// are (FoldedItemText).
bool Names(std::string_view text, std::string_view japanese, std::string_view english) {
  if (text == japanese || text == english) return true;
  const std::string folded = FoldedItemText(text);
  return !folded.empty() && (folded == FoldedItemText(japanese) || folded == FoldedItemText(english));
}

// The index of the entry `text` names among `count` entries whose names `nameIn(i, language)`
// gives: one it names exactly first, else one it names with punctuation and blanks folded; -1 for
// none.
template <typename NameIn>
int NamedIndex(std::string_view text, size_t count, NameIn nameIn) {
  for (size_t i = 0; i < count; ++i)
    if (text == nameIn(i, rng::Language::Japanese) || text == nameIn(i, rng::Language::English)) return static_cast<int>(i);
  for (size_t i = 0; i < count; ++i)
    if (Names(text, nameIn(i, rng::Language::Japanese), nameIn(i, rng::Language::English))) return static_cast<int>(i);
  return -1;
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
  if (index < 0 || static_cast<size_t>(index) >= items.size()) EndWithItemBox(f, field, box);
  return index;
}

// The place of the settings, by its name in either language, among the game's places of the kind.
const engine::Place* FindPlaceNamed(engine::GameVersion version, engine::TableKind kind, std::string_view name) {
  const std::vector<const engine::Place*> places = engine::Places(version, kind);
  const int i = NamedIndex(name, places.size(), [&](size_t k, rng::Language language) {
    return engine::PlaceName(*places[k], language);
  });
  return i >= 0 ? places[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

bool NamesManual(std::string_view text) {
  return Names(text, engine::kWildManualName, rng::TrIn(rng::Language::English, engine::kWildManualName));
}

engine::WildSettings ReadWildSettings(Form& f) {
  engine::WildSettings s;
  s.game = static_cast<engine::WildGame>(ReadIndex(f, kWildGameField));
  s.kind = static_cast<engine::WildKind>(ReadIndex(f, kWildKindField));
  if (!engine::WildKindInGame(s.game, s.kind)) EndWithBox(f, kRockSmashGameBox);
  const bool isStatic = s.kind == engine::WildKind::Static;

  // The version of a game with two, the place (or the static encounter) and its table.
  const std::string versionText = ReadTextField(f, kWildVersionField);
  const std::string placeText = ReadTextField(f, kWildPlaceField);
  const std::string staticText = ReadTextField(f, kWildStaticField);
  const std::string& chosen = isStatic ? staticText : placeText;
  const bool manual = NamesManual(chosen);
  int position = 0;
  if (!manual && s.game != engine::WildGame::Platinum) {
    position = VersionPosition(versionText);
    if (position < 0) EndWithBox(f, kWildVersionBox);
  }
  const engine::GameVersion version = engine::WildGameVersion(s.game, position == 1);
  const engine::StaticEncounter* encounter = nullptr;
  const engine::Place* place = nullptr;
  if (!manual && isStatic) {
    const std::vector<const engine::StaticEncounter*> statics = engine::WildStatics(version);
    const int i = NamedIndex(chosen, statics.size(), [&](size_t k, rng::Language language) {
      return engine::StaticName(*statics[k], language);
    });
    if (i < 0) EndWithBox(f, kWildStaticBox);
    encounter = statics[static_cast<size_t>(i)];
  } else if (!manual) {
    place = FindPlaceNamed(version, engine::WildTableKind(s.kind), chosen);
    if (place == nullptr) EndWithBox(f, kWildPlaceBox);
  }

  // The place's conditions, each where the game reads it for the kind (the rules of
  // app/setting_use.cpp ask the same WildConditionsUsed).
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
  const int32_t follower = ReadItem(f, kWildFollowerField, engine::kWildFollowerNames, kWildFollowerBox, use.follower);

  if (encounter != nullptr) {
    engine::PlaceWildStatic(s, encounter->species, encounter->level, encounter->way == engine::StaticWay::Method1);
  } else if (place != nullptr) {
    engine::PlaceWildTable(s, *engine::ResolvedTable(version, place->id, engine::WildTableKind(s.kind), c));
  }
  s.followBonus = engine::kWildFollowerBonus[static_cast<size_t>(follower)];

  // The lead, and the typed values where no place gives them.
  s.lead = static_cast<engine::WildLead>(ReadIndex(f, kWildLeadField));
  const int32_t sync = ReadIndex(f, kWildSyncNatureField);
  if (s.lead == engine::WildLead::Synchronize) {
    if (sync < 0 || sync >= static_cast<int32_t>(rng::kNatureNames.size())) EndWithItemBox(f, kWildSyncNatureField, kWildSyncBox);
    s.syncNature = static_cast<uint32_t>(sync);
  }
  // The gender ratio, taken (and its range checked) with 手入力 only: a place's species have their
  // own. Read all the same, as every setting is.
  if (s.placed) static_cast<void>(f.ItemIndex(kWildGenderRatioField.control));
  else s.ratio = engine::kGenderRatios[static_cast<size_t>(ReadIndex(f, kWildGenderRatioField))];
  const std::string levelMin = ReadTextField(f, kWildLevelMinField), levelMax = ReadTextField(f, kWildLevelMaxField);
  if (!s.placed && engine::WildDrawsLevel(s.kind)) {
    s.levelMin = IntOfText(f, kWildLevelMinField, levelMin, kWildLevelBox);
    s.levelMax = IntOfText(f, kWildLevelMaxField, levelMax, kWildLevelBox);
    if (s.levelMin < 1 || s.levelMin > s.levelMax || s.levelMax > 100) EndWithBox(f, kWildLevelBox);
  }
  const std::string rate = ReadTextField(f, kWildRateField);
  if (!s.placed && engine::WildHasRate(s.kind)) {
    s.rate = IntOfText(f, kWildRateField, rate, kWildRateBox);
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
  // With a place the gender filter judges each frame by its species' ratio, one-gender species too.
  in.filter = ReadFrameFilter(f, kWildFilterFields, engine::WildSlotCount(s.kind), s.placed || s.ratio != engine::kFixedRatio);
  const std::string species = ReadTextField(f, kWildSpeciesField);
  if (s.placed && !Names(species, rng::kAny, rng::TrIn(rng::Language::English, rng::kAny))) {
    const std::vector<int> list = engine::WildSpeciesOf(s);
    const int i = NamedIndex(species, list.size(), [&](size_t k, rng::Language language) {
      return engine::SpeciesName(list[k], language);
    });
    if (i < 0) EndWithBox(f, kWildSpeciesBox);
    in.filter.species = list[static_cast<size_t>(i)];
  }
  // With a place the gender is judged by each frame's species.
  in.filter.ratio = s.placed ? engine::kFixedRatio : s.ratio;
  in.filter.tid = s.tid;
  in.filter.sid = s.sid;
  return in;
}

namespace {

// Gives a combo its list and selects the item `text` names in either language (the names in
// `ja` and `en`, the shown ones in `items`), else item `fallback`.
void SetList(Form& f, std::string_view control, const std::vector<std::string>& items,
             const std::vector<std::string>& ja, const std::vector<std::string>& en, size_t fallback) {
  const std::string text = f.Text(control);
  const int named = NamedIndex(text, items.size(), [&](size_t k, rng::Language language) -> std::string_view {
    return language == rng::Language::English ? en[k] : ja[k];
  });
  const size_t index = named >= 0 ? static_cast<size_t>(named) : fallback;
  f.SetItems(control, items);
  if (index < items.size()) f.SetItemIndex(control, static_cast<int>(index));
}

// A list's names in Japanese, English and the current language, after its first item.
struct NameList {
  std::vector<std::string> shown, ja, en;
  void Add(std::string_view japanese, std::string_view english) {
    ja.emplace_back(japanese);
    en.emplace_back(english);
    shown.emplace_back(rng::CurrentLanguage() == rng::Language::English ? english : japanese);
  }
};

int32_t ItemOf(Form& f, std::string_view control, size_t count) {
  const int32_t i = f.ItemIndex(control);
  return i >= 0 && static_cast<size_t>(i) < count ? i : 0;
}

}  // namespace

void RefreshWildTab(Form& f) {
  const int32_t gameIndex = f.ItemIndex(kWildGameField.control), kindIndex = f.ItemIndex(kWildKindField.control);
  if (gameIndex < 0 || gameIndex >= static_cast<int32_t>(engine::kWildGameNames.size()) || kindIndex < 0 ||
      kindIndex >= static_cast<int32_t>(engine::kWildKindNames.size()))
    return;
  const auto game = static_cast<engine::WildGame>(gameIndex);
  const auto kind = static_cast<engine::WildKind>(kindIndex);
  const bool isStatic = kind == engine::WildKind::Static;

  // The version list: the game's two versions (Platinum: none, the list stays as it is).
  if (game != engine::WildGame::Platinum) {
    NameList versions;
    for (const std::string_view v : engine::kWildVersionNames[static_cast<size_t>(gameIndex)])
      versions.Add(v, rng::TrIn(rng::Language::English, v));
    SetList(f, kWildVersionField.control, versions.shown, versions.ja, versions.en,
            static_cast<size_t>(std::max(VersionPosition(f.Text(kWildVersionField.control)), 0)));
  }
  const engine::GameVersion version = engine::WildGameVersion(game, f.ItemIndex(kWildVersionField.control) == 1);

  // The place (or the static encounter) chosen, kept where the new list still has it.
  NameList places, statics;
  places.Add(engine::kWildManualName, rng::TrIn(rng::Language::English, engine::kWildManualName));
  statics.Add(engine::kWildManualName, rng::TrIn(rng::Language::English, engine::kWildManualName));
  std::vector<const engine::Place*> placeList;
  std::vector<const engine::StaticEncounter*> staticList;
  // Both lists are filled whatever the kind (固定シンボル keeps the grass places, unused).
  if (engine::WildKindInGame(game, kind)) {
    placeList = engine::Places(version, engine::WildTableKind(kind));
    for (const engine::Place* p : placeList) places.Add(p->ja, p->en);
  }
  staticList = engine::WildStatics(version);
  for (const engine::StaticEncounter* e : staticList)
    statics.Add(engine::StaticName(*e, rng::Language::Japanese), engine::StaticName(*e, rng::Language::English));
  SetList(f, kWildPlaceField.control, places.shown, places.ja, places.en, places.shown.size() > 1 ? 1 : 0);
  SetList(f, kWildStaticField.control, statics.shown, statics.ja, statics.en, 0);

  // The species of the resolved table, for the filter.
  engine::WildSettings s;
  s.game = game;
  s.kind = kind;
  const int32_t placeIndex = f.ItemIndex(isStatic ? kWildStaticField.control : kWildPlaceField.control);
  engine::Conditions c;
  c.time = static_cast<engine::TimeOfDay>(ItemOf(f, kWildTimeField.control, engine::kWildTimeNames.size()));
  c.swarm = f.Checked(kWildSwarmField.control);
  c.radar = f.Checked(kWildRadarField.control);
  c.secondSlot =
      static_cast<engine::SecondSlot>(ItemOf(f, kWildSecondSlotField.control, engine::kWildSecondSlotNames.size()));
  c.radio = static_cast<engine::Radio>(ItemOf(f, kWildRadioField.control, engine::kWildRadioNames.size()));
  if (placeIndex > 0 && isStatic) {
    const engine::StaticEncounter& e = *staticList[static_cast<size_t>(placeIndex) - 1];
    engine::PlaceWildStatic(s, e.species, e.level, e.way == engine::StaticWay::Method1);
  } else if (placeIndex > 0) {
    const engine::Place& p = *placeList[static_cast<size_t>(placeIndex) - 1];
    engine::PlaceWildTable(s, *engine::ResolvedTable(version, p.id, engine::WildTableKind(kind), c));
  }
  NameList species;
  species.Add(rng::kAny, rng::TrIn(rng::Language::English, rng::kAny));
  for (const int n : engine::WildSpeciesOf(s))
    species.Add(engine::SpeciesName(n, rng::Language::Japanese), engine::SpeciesName(n, rng::Language::English));
  SetList(f, kWildSpeciesField.control, species.shown, species.ja, species.en, 0);
}

void RefreshWildTabEvent(Context& ctx) { RefreshWildTab(ctx.form); }

}  // namespace app
