#include "creatures/wild_frame.h"

#include <span>

#include "core/rng.h"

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
    case WildLead::Synchronize:
      return s.lead;
    case WildLead::CuteCharmFemale:
    case WildLead::CuteCharmMale:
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

WildFrame GenerateWildFrame(uint32_t frameSeed, const WildSettings& s) {
  const bool methodK = IsMethodK(s.game);
  const WildLead lead = ActingLead(s);
  const bool cuteCharm = lead == WildLead::CuteCharmFemale || lead == WildLead::CuteCharmMale;
  Calls calls(frameSeed, methodK);
  WildFrame w;
  w.firstCall = rng::Output(rng::PrngNext(frameSeed));

  if (s.kind != WildKind::Static) {
    // The bite of a rod, or whether いわくだき finds one; the frame goes on either way.
    if (IsRod(s.kind) || s.kind == WildKind::RockSmash) {
      const bool doubled = lead == WildLead::SuctionCups || lead == WildLead::ArenaTrap;
      const uint32_t rate = static_cast<uint32_t>(s.rate) * (doubled ? 2u : 1u);
      w.encounter = (methodK ? calls.Mod(100) : calls.Draw(100)) < rate;
    }
    const std::span<const uint8_t> bounds = SlotBounds(s.kind, methodK);
    const uint32_t share = calls.Draw(100);
    w.slot = 0;
    while (share >= bounds[static_cast<size_t>(w.slot)]) ++w.slot;
    if (s.kind == WildKind::Grass) {
      // Each grass slot has its own level; the lead may raise it to the species' highest here.
      if (lead == WildLead::Pressure && calls.Draw(2) != 0) w.level = 0;
    } else {
      const uint32_t span = static_cast<uint32_t>(s.levelMax - s.levelMin + 1);
      w.level = s.levelMin + static_cast<int32_t>(calls.Mod(span));
      if (lead == WildLead::Pressure && calls.Draw(2) != 0) w.level = s.levelMax;
    }
  }

  // メロメロボディ: two times in three the creature takes the gender opposite to the lead's, its
  // PID made from the nature without a call.
  const bool charmed = cuteCharm && calls.Draw(3) != 0;
  if (charmed) {
    w.nature = calls.Draw(25);
    const uint32_t buffer = lead == WildLead::CuteCharmFemale ? 25 * (s.ratio / 25 + 1) : 0;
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

FrameRowCells WildRowCells(uint32_t frame, const WildFrame& w, const RowWords& words) {
  return {.frame = frame,
          .encounter = w.encounter,
          .slot = w.slot,
          .level = w.level,
          .pid = w.pid,
          .ivWord = w.ivWord,
          .item = w.itemDrawn ? words.items[static_cast<size_t>(w.item)] : "-",
          .firstCall = w.firstCall};
}

FrameRowShape WildRowShape(const WildSettings& s) {
  return {.ratio = s.ratio, .tid = s.tid, .sid = s.sid, .wildColumns = true};
}

WildLead WildActingLead(const WildSettings& s) { return ActingLead(s); }

}  // namespace engine
