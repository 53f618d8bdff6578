#include "core/rng.h"

#include <cstdio>

#include "core/lang.h"

namespace rng {

// Gives a PID's nature as its translated name, alone or in brackets after the two-digit
// hexadecimal index: index 10 starts "0A(".
std::string NatureText(uint32_t pid, NatureForm form) {
  const uint32_t index = NatureIndex(pid);
  const std::string_view name = Tr(kNatureNames[index]);
  if (form == NatureForm::Plain) return std::string(name);
  char code[4];
  std::snprintf(code, sizeof code, "%02X", index);
  std::string out(code);
  out += '(';
  out += name;
  out += ')';
  return out;
}

}  // namespace rng
