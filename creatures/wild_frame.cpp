#include "creatures/wild_frame.h"

#include <algorithm>
#include <span>

#include "core/rng.h"
#include "creatures/game_data.h"

namespace engine {

namespace {

// The calls of one frame, drawn the game's way.
class Calls {
 public:
  Calls(uint32_t frameSeed, bool methodK) : state_(frameSeed), methodK_(methodK) {}

  // One call: its value, the upper 16 bits of the state after it.
  uint32_t Next() {
    state_ = rng::PrngNext(state_);
    return state_ >> 16;
  }
  // A number below n: Method J divides the value by 0xFFFF / n + 1, Method K takes it modulo n.
  uint32_t Draw(uint32_t n) { return WildDraw(Next(), n, methodK_); }
  // A number below n taken modulo n in both methods.
  uint32_t Mod(uint32_t n) { return Next() % n; }

 private:
  uint32_t state_;
  bool methodK_;
};

// The upper bounds of the slots' shares of 100, by kind and method.
constexpr uint8_t kGrassBounds[] = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
constexpr uint8_t kSurfBounds[] = {60, 90, 95, 99, 100};
constexpr uint8_t kOldRodBoundsJ[] = {60, 90, 95, 99, 100};
constexpr uint8_t kRodBoundsJ[] = {40, 80, 95, 99, 100};  // いいつりざお, すごいつりざお
constexpr uint8_t kRodBoundsK[] = {40, 70, 85, 95, 100};  // every rod
constexpr uint8_t kRockSmashBounds[] = {80, 100};

std::span<const uint8_t> SlotBounds(WildKind kind, bool methodK) {
  switch (kind) {
    case WildKind::Static:
      return {};
    case WildKind::Grass:
      return kGrassBounds;
    case WildKind::Surf:
      return kSurfBounds;
    case WildKind::OldRod:
      return methodK ? std::span<const uint8_t>(kRodBoundsK) : std::span<const uint8_t>(kOldRodBoundsJ);
    case WildKind::GoodRod:
    case WildKind::SuperRod:
      return methodK ? std::span<const uint8_t>(kRodBoundsK) : std::span<const uint8_t>(kRodBoundsJ);
    case WildKind::RockSmash:
      return kRockSmashBounds;
  }
  return {};
}

bool IsRod(WildKind kind) {
  return kind == WildKind::OldRod || kind == WildKind::GoodRod || kind == WildKind::SuperRod;
}

// The lead that acts for this kind and game; a lead that does nothing here acts as none.
WildLead ActingLead(const WildSettings& s) {
  const bool k = IsMethodK(s.game);
  switch (s.lead) {
    case WildLead::None:
      return s.lead;
    case WildLead::Synchronize:
      return s.method1 ? WildLead::None : s.lead;  // Method 1 draws no nature
    case WildLead::CuteCharmFemale:
    case WildLead::CuteCharmMale:
      if (s.placed) {
        // With a place it acts on the slots whose species has both genders.
        const size_t n = s.kind == WildKind::Static ? 1 : static_cast<size_t>(WildSlotCount(s.kind));
        for (size_t i = 0; i < n; ++i)
          if (HasTwoGenders(s.slots[i].genderRatio)) return s.method1 ? WildLead::None : s.lead;
        return WildLead::None;
      }
      return s.ratio != kFixedRatio ? s.lead : WildLead::None;
    case WildLead::Pressure:
    case WildLead::CompoundEyes:
      return s.kind != WildKind::Static ? s.lead : WildLead::None;
    case WildLead::SuctionCups:
      return k && IsRod(s.kind) ? s.lead : WildLead::None;
    case WildLead::ArenaTrap:
      return k && s.kind == WildKind::RockSmash ? s.lead : WildLead::None;
  }
  return WildLead::None;
}

}  // namespace

int32_t WildSlotCount(WildKind kind) { return static_cast<int32_t>(SlotBounds(kind, true).size()); }

int32_t WildSlotShare(WildKind kind, bool methodK, int32_t slot) {
  const std::span<const uint8_t> bounds = SlotBounds(kind, methodK);
  if (slot < 0 || static_cast<size_t>(slot) >= bounds.size()) return 0;
  return bounds[static_cast<size_t>(slot)] - (slot == 0 ? 0 : bounds[static_cast<size_t>(slot) - 1]);
}

int32_t WildEncounterRate(const WildSettings& s) {
  const WildLead lead = ActingLead(s);
  const bool doubled = lead == WildLead::SuctionCups || lead == WildLead::ArenaTrap;
  // FieldSystem_GetFishingEncounterRate adds the bonus to a rate the place has.
  const int32_t bonus = IsMethodK(s.game) && IsRod(s.kind) && s.rate > 0 ? s.followBonus : 0;
  return std::min(100, (s.rate + bonus) * (doubled ? 2 : 1));
}

namespace {

void FillSlot(WildSlot& slot, int species, int minLevel, int maxLevel) {
  slot.species = static_cast<uint16_t>(species);
  slot.minLevel = static_cast<uint8_t>(minLevel);
  slot.maxLevel = static_cast<uint8_t>(maxLevel);
  slot.info = FindSpecies(species);
  slot.genderRatio = slot.info != nullptr ? slot.info->genderRatio : 255;
  const std::array<int, 2> abilities = slot.info != nullptr ? slot.info->abilities4 : std::array<int, 2>{};
  slot.abilities = {FindAbility(abilities[0]), FindAbility(abilities[1] != 0 ? abilities[1] : abilities[0])};
}

}  // namespace

void PlaceWildTable(WildSettings& s, const EncounterTable& table) {
  s.placed = true;
  s.method1 = false;
  s.slots = {};
  s.rate = table.rate;
  const size_t n = std::min(table.slots.size(), s.slots.size());
  for (size_t i = 0; i < n; ++i) FillSlot(s.slots[i], table.slots[i].species, table.slots[i].minLevel, table.slots[i].maxLevel);
  // プレッシャー on grass moves to the first slot of the same species with its highest level, as
  // the games' TryFindHigherLevelSlot / ApplyAbilityEffectToSlotLevel walk the table.
  for (size_t i = 0; i < n; ++i) {
    size_t best = i;
    for (size_t j = 0; j < n; ++j)
      if (s.slots[j].species == s.slots[i].species && s.slots[j].maxLevel > s.slots[best].maxLevel) best = j;
    s.slots[i].highestSlot = static_cast<uint8_t>(best);
  }
}

void PlaceWildStatic(WildSettings& s, int species, int level, bool method1) {
  s.placed = true;
  s.method1 = method1;
  s.slots = {};
  FillSlot(s.slots[0], species, level, level);
}

WildFrame GenerateWildFrame(uint32_t frameSeed, const WildSettings& s) {
  const bool methodK = IsMethodK(s.game);
  const WildLead lead = ActingLead(s);
  Calls calls(frameSeed, methodK);
  WildFrame w;
  w.firstCall = rng::Output(rng::PrngNext(frameSeed));

  if (s.kind != WildKind::Static) {
    // The bite of a rod, or whether いわくだき finds one; the frame goes on either way.
    if (IsRod(s.kind) || s.kind == WildKind::RockSmash) {
      const uint32_t rate = static_cast<uint32_t>(WildEncounterRate(s));
      w.encounter = (methodK ? calls.Mod(100) : calls.Draw(100)) < rate;
    }
    const std::span<const uint8_t> bounds = SlotBounds(s.kind, methodK);
    const uint32_t share = calls.Draw(100);
    w.slot = 0;
    while (share >= bounds[static_cast<size_t>(w.slot)]) ++w.slot;
    if (s.kind == WildKind::Grass) {
      // Each grass slot has its own level; the lead may raise it to the species' highest here.
      const bool highest = lead == WildLead::Pressure && calls.Draw(2) != 0;
      if (s.placed) {
        if (highest) w.slot = s.slots[static_cast<size_t>(w.slot)].highestSlot;
        w.level = s.slots[static_cast<size_t>(w.slot)].maxLevel;
      } else if (highest) {
        w.level = 0;
      }
    } else {
      const WildSlot& slot = s.slots[static_cast<size_t>(w.slot)];
      const int32_t least = s.placed ? slot.minLevel : s.levelMin, most = s.placed ? slot.maxLevel : s.levelMax;
      const uint32_t span = static_cast<uint32_t>(most - least + 1);
      w.level = least + static_cast<int32_t>(calls.Mod(span));
      if (lead == WildLead::Pressure && calls.Draw(2) != 0) w.level = most;
    }
  }
  uint32_t ratio = s.ratio;
  bool cuteCharm = lead == WildLead::CuteCharmFemale || lead == WildLead::CuteCharmMale;
  if (s.placed) {
    const WildSlot& slot = s.slots[static_cast<size_t>(std::max(w.slot, 0))];
    w.species = slot.species;
    w.genderRatio = slot.genderRatio;
    ratio = slot.genderRatio;
    cuteCharm = cuteCharm && HasTwoGenders(slot.genderRatio);
    if (s.kind == WildKind::Static) w.level = slot.minLevel;
  }

  if (s.method1) {
    // Method 1: the PID's low half, its high half, then the IVs; no lead acts.
    const uint32_t low = calls.Next();
    w.pid = calls.Next() << 16 | low;
    w.nature = rng::NatureIndex(w.pid);
    const uint32_t first = calls.Next();
    w.ivWord = rng::MakeIvWord(first, calls.Next());
    return w;
  }

  // メロメロボディ: two times in three the creature takes the gender opposite to the lead's, its
  // PID made from the nature without a call.
  const bool charmed = cuteCharm && calls.Draw(3) != 0;
  if (charmed) {
    w.nature = calls.Draw(25);
    const uint32_t buffer = lead == WildLead::CuteCharmFemale ? 25 * (ratio / 25 + 1) : 0;
    w.pid = buffer + w.nature;
  } else {
    if (lead == WildLead::Synchronize && calls.Draw(2) == 0) {
      w.nature = s.syncNature;
    } else {
      w.nature = calls.Draw(25);
    }
    do {
      const uint32_t low = calls.Next();
      const uint32_t high = calls.Next();
      w.pid = high << 16 | low;
    } while (rng::NatureIndex(w.pid) != w.nature);
  }
  const uint32_t first = calls.Next();
  w.ivWord = rng::MakeIvWord(first, calls.Next());

  if (s.kind != WildKind::Static) {
    const uint32_t item = calls.Mod(100);
    const bool eyes = lead == WildLead::CompoundEyes;
    w.itemDrawn = true;
    w.item = item < (eyes ? 20u : 45u)   ? WildItem::None
             : item < (eyes ? 80u : 95u) ? WildItem::Half
                                         : WildItem::Twentieth;
  }
  return w;
}

bool WildFramePasses(const FrameFilter& filter, const WildFrame& w, const WildSettings& s) {
  if (!s.placed) return filter.Passes(w.encounter, w.slot, w.pid, w.ivWord);
  if (!w.encounter || !filter.SlotPasses(w.slot)) return false;
  if (filter.species != 0 && w.species != filter.species) return false;
  if (filter.gender != FrameGender::None && GenderOfSpecies(w.pid, w.genderRatio) != filter.gender) return false;
  return filter.PidPassesBesidesGender(w.pid) && filter.IvWordPasses(w.ivWord);
}

FrameRowCells WildRowCells(uint32_t frame, const WildFrame& w, const WildSettings& s, const RowWords& words) {
  FrameRowCells c{.frame = frame,
          .encounter = w.encounter,
          .slot = w.slot,
          .level = w.level,
          .pid = w.pid,
          .ivWord = w.ivWord,
          .item = w.itemDrawn ? words.items[static_cast<size_t>(w.item)] : "-",
          .firstCall = w.firstCall};
  if (s.placed) {
    const WildSlot& slot = s.slots[static_cast<size_t>(std::max(w.slot, 0))];
    const bool english = words.language == rng::Language::English;
    c.speciesRatio = slot.genderRatio;
    if (slot.info != nullptr) c.species = english ? slot.info->en : slot.info->ja;
    if (const Ability* a = slot.abilities[w.pid & 1u]) c.ability = english ? a->en : a->ja;
  }
  return c;
}

FrameRowShape WildRowShape(const WildSettings& s) {
  return {.ratio = s.ratio, .tid = s.tid, .sid = s.sid, .wildColumns = true, .speciesColumns = s.placed};
}

WildLead WildActingLead(const WildSettings& s) { return ActingLead(s); }

}  // namespace engine
