/*
 * Splits the IV word into two halves, tries them with the PID against the generation patterns, and
 * tests for a Chain Shiny only when none fits.
 */
#include "pkm/check.h"

#include "core/format.h"
#include "core/lang.h"
#include "creatures/chain_shiny.h"
#include "pkm/pattern.h"

namespace pkm {

std::string ValuesLine(uint32_t ivWord, uint32_t pid) {
  return rng::Format(rng::Tr("個体値 = %08X , 性格値 = %08X"), ivWord, pid);
}

void CheckCreature(uint32_t pid, uint32_t ivWord, const std::function<IdPair()>& ids, rng::LineSink& out) {
  out.Line(ValuesLine(ivWord, pid));
  const uint32_t first = ivWord & 0x7FFFu;
  // The mask drops bits 30 and 31: 0xC0008001 gives first 1 and second 1.
  const uint32_t second = (ivWord >> 15) & 0x7FFFu;
  const std::string pattern = IdentifyPattern(pid, first, second);
  // Compared by text, so no placement label may equal kNoMatch.
  if (pattern != kNoMatch) {
    out.Line(pattern);
    return;
  }
  const IdPair id = ids();
  out.Line(engine::IsChainShiny(first, second, id.tid, id.sid, pid) ? kChainShinyVerdict : rng::Tr(kNoCombination));
}

}  // namespace pkm
