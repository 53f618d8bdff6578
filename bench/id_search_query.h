// The ID search's benchmark query, shared by the native benchmark and the WebAssembly one: year 2009,
// one ID (12345), the delays given.
#pragma once

#include <cstdint>

#include "searches/id_search.h"

namespace bench {

inline engine::IdSearchSettings OneId(int32_t delayMin, int32_t delayMax) {
  engine::IdSearchSettings s;
  s.year = 2009;
  s.delayMin = delayMin;
  s.delayMax = delayMax;
  s.tid = 12345;
  return s;
}

}  // namespace bench
