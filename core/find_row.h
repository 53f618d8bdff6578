// The row of a table whose key field is the given name, as the tables of controls and of their
// uses are looked up.
#pragma once

#include <span>
#include <string_view>

namespace rng {

// The first row of rows whose key is name, or nullptr.
template <class Row>
const Row* FindRow(std::span<const Row> rows, std::string_view Row::*key, std::string_view name) {
  for (const Row& row : rows)
    if (row.*key == name) return &row;
  return nullptr;
}

}  // namespace rng
