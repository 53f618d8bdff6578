#include "creatures/pid_to_ivs.h"

#include <array>
#include <cstdio>

#include "core/cp932.h"
#include "core/format.h"
#include "core/hidden_power.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

namespace {

struct IvLayout {
  int firstCall;
  int secondCall;
  std::string_view label;
};

// The layouts a run is listed under, in the order of its five lines.
constexpr std::array<IvLayout, 5> kNormalLayouts = {{{3, 4, "Normal GBA/DP"},
                                                     {3, 5, "Normal GBA"},
                                                     {4, 5, "Non-Event D/P or GBA"},
                                                     {4, 6, "Rare GBA"},
                                                     {5, 6, "Ultra Rare GBA"}}};
constexpr std::array<IvLayout, 5> kReversedLayouts = {{{3, 4, "Uncommon GBA Event"},
                                                       {3, 5, "Rare GBA Event"},
                                                       {4, 5, "Rare GBA Event"},
                                                       {4, 6, "Rare GBA Event"},
                                                       {5, 6, "Ultra Rare GBA Event"}}};

// The five lines of one run, from the seed of its call 2.
void EmitRun(uint32_t s2, const std::array<IvLayout, 5>& layouts, std::string_view restricted, rng::LineSink& out) {
  std::array<uint32_t, 7> s{};
  s[2] = s2;
  for (int k = 3; k <= 6; ++k) s[static_cast<size_t>(k)] = rng::PrngNext(s[static_cast<size_t>(k - 1)]);
  for (const IvLayout& l : layouts) {
    const uint32_t word = rng::MakeIvWord(s[static_cast<size_t>(l.firstCall)] >> 16,
                                          s[static_cast<size_t>(l.secondCall)] >> 16);
    out.Line(PidToIvsLine(word, l.label, restricted));
  }
}

}  // namespace

std::string PidToIvsHeader(uint32_t pid) {
  const std::string nature = rng::NatureText(pid, rng::NatureForm::Coded);
  const std::string_view ability = rng::Tr(rng::AbilityText(pid));
  return rng::Format(rng::Tr("性格値 %10u , %s  ,%.*s , 性別値 %3d"), pid, nature.c_str(),
                     static_cast<int>(ability.size()), ability.data(), static_cast<int>(rng::GenderValue(pid)));
}

std::string PidToIvsLine(uint32_t ivWord, std::string_view label, std::string_view restricted) {
  const rng::Ivs v = rng::UnpackIvs(ivWord);
  const rng::strMezapa m = rng::GetMezapa(v);
  const std::string type = rng::PadCp932(rng::Tr(m.type), 4, false);
  std::string line =
      rng::Format(rng::Tr("HP %02d 攻撃 %02d 防御 %02d 特攻 %02d 特防 %02d 素早さ %02d , めざめるパワー:%s %d , "),
                  v.hp, v.atk, v.def, v.spa, v.spd, v.spe, type.c_str(), m.power);
  line += label;
  line += restricted;
  return line;
}

std::string_view PidToIvsRestricted(uint32_t originSeed) {
  return rng::IsRestricted(originSeed) ? "(Restricted)" : "(UnRestricted)";
}

void ReversePidToIvs(uint32_t pid, rng::LineSink& out) {
  const uint32_t high = pid >> 16, low = pid & 0xFFFFu;
  // A run is known by the seed of call 2: its upper half is one PID half, and one step back
  // must give the other half. The table gives those low halves, ascending.
  const rng::LcgStep back = rng::Jump(-1);
  const rng::RecoveryTable& table = rng::TableFor(back);

  // Normal order: call 1 gives the low half, call 2 the high half.
  for (const uint16_t i : table.Find(high, back, low)) EmitRun((high << 16) | i, kNormalLayouts, "", out);

  // Reversed order: call 1 gives the high half, call 2 the low half.
  for (const uint16_t j : table.Find(low, back, high)) {
    const uint32_t s2 = (low << 16) | j;
    const uint32_t origin = rng::PrngPrev(rng::PrngPrev(s2));
    EmitRun(s2, kReversedLayouts, PidToIvsRestricted(origin), out);
  }
}

std::string IvWordText(uint32_t ivWord) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", ivWord);
  return buf;
}

}  // namespace engine
