#include "creatures/chain_shiny.h"

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

namespace {

// The PID that the run ending with `s16` (the seed of call 16) was built with.
uint32_t RebuildPid(uint32_t s16, uint32_t tsv) {
  uint32_t seeds[17];  // seeds[k]: the seed of call k
  seeds[16] = s16;
  for (int k = 15; k >= 1; --k) seeds[k] = rng::PrngPrev(seeds[k + 1]);
  uint32_t low = rng::Output(seeds[1]) & 7u;
  uint32_t high = rng::Output(seeds[2]) & 7u;
  for (int i = 3; i <= 15; ++i) {
    const uint32_t r = rng::Output(seeds[i]) & 1u;
    low |= r << i;
    high |= (r ^ ((tsv >> i) & 1u)) << i;
  }
  return (high << 16) | low;
}

}  // namespace

bool ChainShinyScan(uint32_t iv1, uint32_t iv2, int32_t tid, int32_t sid, uint32_t pid, ChainShinyMode mode,
                    rng::LineSink* out) {
  const uint32_t tsv = static_cast<uint32_t>(tid) ^ static_cast<uint32_t>(sid);
  // Seeds of call 16 have iv1 as their upper half (bit 31 may stay clear: it reaches neither an
  // IV half nor a PID bit). A second half above 15 bits can never match; FindHalf gives none.
  const rng::LcgStep next = rng::Jump(1);
  const uint32_t hi = iv1 & 0xFFFFu;  // iv1 * 65536 in 32 bits
  for (const uint16_t c : rng::TableFor(next).FindHalf(hi, next, iv2)) {
    const uint32_t found = RebuildPid((hi << 16) | c, tsv);
    if (mode == ChainShinyMode::Test) {
      if (found == pid) return true;
    } else if (out) {
      out->Line(ChainShinyLine(found));
    }
  }
  return false;
}

std::string ChainShinyLine(uint32_t pid) {
  const std::string nature = rng::NatureText(pid, rng::NatureForm::Coded);
  const std::string_view ability = rng::Tr(rng::AbilityText(pid));
  return rng::Format(rng::Tr("性格値:%010u , 性格:%s , %.*s , 性別値:%03d , Chain Shiny"), pid, nature.c_str(),
                     static_cast<int>(ability.size()), ability.data(), static_cast<int>(rng::GenderValue(pid)));
}

std::string ChainShinyHeader(uint32_t ivWord, int32_t hp, int32_t atk, int32_t def, int32_t spa, int32_t spd,
                             int32_t spe, int32_t tid, int32_t sid) {
  return rng::Format(rng::Tr("個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d, ID:%04X  裏ID:%04X"),
                     ivWord, hp, atk, def, spa, spd, spe, static_cast<unsigned>(tid), static_cast<unsigned>(sid));
}

}  // namespace engine
