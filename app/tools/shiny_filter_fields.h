// The filter groups of the "pid" tab's searches and of STEP-2 on the "list" tab, read the same way
// into the filter record: nature, ability, gender value, the six IV minimums (HP, 攻撃, 防御, 素早,
// 特攻, 特防), hidden power type and power. The controls are named by the group.
#pragma once

#include <array>
#include <string_view>

#include "app/form.h"
#include "app/tool.h"
#include "core/shiny_filter.h"

namespace app {

struct ShinyFilterNames {
  std::string_view nature, ability, gender;
  std::array<std::string_view, 6> ivMin;  // packing order: H A B S C D
  std::string_view hiddenType, hiddenPower;
};

struct ShinyFilterFields {
  Field nature, ability, gender;
  std::array<Field, 6> ivMin;
  Field hiddenType, hiddenPower;

  // The fields in reading order, for a tool's record.
  constexpr std::array<Field, 11> All() const {
    return {nature,   ability,  gender,   ivMin[0],   ivMin[1],   ivMin[2],
            ivMin[3], ivMin[4], ivMin[5], hiddenType, hiddenPower};
  }
};

// `genderNote`: how the group's gender value is compared.
constexpr ShinyFilterFields MakeShinyFilterFields(const ShinyFilterNames& n, std::string_view genderNote) {
  ShinyFilterFields f{
      .nature = {.control = n.nature, .reader = Reader::Text},
      .ability = {.control = n.ability, .reader = Reader::Text},
      .gender = {.control = n.gender, .reader = Reader::IntDef, .note = genderNote},
      .ivMin = {},
      .hiddenType = {.control = n.hiddenType, .reader = Reader::Text},
      .hiddenPower = {.control = n.hiddenPower, .reader = Reader::IntDef, .note = "a hidden power at least this passes"},
  };
  for (size_t k = 0; k < 6; ++k)
    f.ivMin[k] = {.control = n.ivMin[k], .reader = Reader::IntDef, .def = 16,
                  .note = "low 8 bits; an IV at least this passes"};
  return f;
}

// Reads the group in its order into the record's nature, ability, gender, IV minimums and hidden
// power (the gender value and the IVs as their low 8 bits).
void ReadShinyFilterFields(Form& f, const ShinyFilterFields& fields, rng::strShinyFilter& filter);

}  // namespace app
