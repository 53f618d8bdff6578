// The filter record shared by the shiny search, the Restricted search and the IV list. Each
// tool refills every field it reads from its own controls before it starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rng {

struct strShinyFilter {
  std::string natureText;             // a nature name, or "指定無し"
  std::string abilityText;            // "特性１", "特性２" or "指定無し"
  uint8_t gender = 0;                 // searches: minimum; list: maximum (PID & 0xFF)
  std::array<uint8_t, 6> ivMin{};     // HP, Atk, Def, Spe, SpA, SpD
  std::string hiddenPowerType;        // a type name, or "指定無し"
  int32_t hiddenPowerMin = 0;
  std::array<bool, 9> patternOn{};    // searches only: by pattern id 1..8
  bool shinyOnly = false;             // list only
  int32_t idPair = 0;                 // list only: TID xor SID
};

}  // namespace rng
