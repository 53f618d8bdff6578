#include "timing/encounter.h"

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"

namespace engine {

std::optional<Terrain> TerrainFromText(std::string_view text) {
  if (text == rng::Tr(kSurfingText)) return Terrain::Surfing;
  if (text == rng::Tr(kGrassText)) return Terrain::Grass;
  return std::nullopt;
}

namespace {

// The third roll must be below this on surfing to cost one call more.
constexpr uint32_t kSurfingThreshold = 60;
// The early roll that opens the gate, and how many checks after a third roll it matters.
constexpr uint32_t kEarlyRoll = 5;
constexpr uint32_t kEarlyChecks = 7;

}  // namespace

// How often a long run asks whether to stop: every 2^22 checks (a few milliseconds).
constexpr uint64_t kPollMask = (uint64_t{1} << 22) - 1;

EncounterPlan PlanEncounterChecks(uint32_t seed, uint32_t target, const EncounterSettings& settings,
                                  rng::LineSink& out, rng::Progress* progress) {
  if (target >= settings.party) {
    out.Line(rng::Format(
        rng::Tr("目標回数は%d 回ですが、最後に128歩歩いて調整する必要があるので 目標から手持ち分の%dを引いた値 %d を目標値とします。"),
        static_cast<int32_t>(target), static_cast<int32_t>(settings.party),
        static_cast<int32_t>(target - settings.party)));
    target -= settings.party;
  }

  const bool surfing = settings.terrain == Terrain::Surfing;
  uint64_t checks = 0, position = 0;
  uint32_t sinceThird = 0;  // checks since the last third roll, held at kEarlyChecks once reached
  const auto draw = [&] {
    seed = rng::PrngNext(seed);
    ++position;
    return Roll(seed);
  };
  while (position < target) {
    if ((checks & kPollMask) == kPollMask && progress) {
      if (progress->Stopped()) return {target, checks, position, true};
      progress->Advance(position, target);
    }
    ++checks;
    uint32_t r = draw();
    bool open;
    if (sinceThird < kEarlyChecks) {
      open = r < kEarlyRoll;
      if (open) r = draw();
    } else {
      open = true;
    }
    bool third = false;
    if (open && r < settings.mystery) {
      const uint32_t rate = draw();
      if (rate < settings.rate) {
        third = true;
        // On grass the third roll's threshold (20) decides nothing: no call follows it.
        if (draw() < kSurfingThreshold && surfing) draw();
      }
    }
    sinceThird = third ? 0 : (sinceThird < kEarlyChecks ? sinceThird + 1 : kEarlyChecks);
  }

  // The counts go through unsigned long long: one format for every platform, so the catalogue has it.
  if (position == target)
    out.Line(rng::Format(rng::Tr("発生させるエンカウント判定回数 : %llu回"), static_cast<unsigned long long>(checks)));
  else
    out.Line(rng::Format(
        rng::Tr("乱数が目標を飛び越えてしまいます。値を小さめに設定して歩数で調整してみてください : 判定%llu回　乱数位置%llu"),
        static_cast<unsigned long long>(checks), static_cast<unsigned long long>(position)));
  return {target, checks, position};
}

}  // namespace engine
