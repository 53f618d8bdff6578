// Settings a test gives the controls before a click: an edit's or combo's text, or a check box's
// state ("1" ticked, anything else clear), as the command line's --set, --check and --uncheck do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/control_table.h"
#include "app/headless_form.h"
#include "core/rng.h"

namespace app::testing_support {

using Settings = std::vector<std::pair<std::string, std::string>>;

inline void Apply(HeadlessForm& form, const Settings& settings) {
  for (const auto& [name, text] : settings) {
    const ControlSpec* row = FindControl(name);
    if (row && row->kind == Kind::Check)
      form.PresetChecked(name, text == "1");
    else
      form.Preset(name, text);
  }
}

// The form with the "wild" tab's place at 手入力: the typed levels, ratio and rate of the tab
// before it knew the games' places.
struct ManualForm : HeadlessForm {
  ManualForm() { Preset("WildPlace", "手入力"); }
};

// The memo `memo` holding an earlier line, the settings applied, then `button` clicked: how the
// tests see what a setting does to a tool that empties its memo first.
inline void ClickAfterAnEarlierLine(HeadlessForm& form, std::string_view memo, const Settings& settings,
                                    std::string_view button) {
  form.MemoAppend(memo, "an earlier line");
  Apply(form, settings);
  form.Click(button);
}

// Types each (field, text) of `fields` and clicks `button`; returns the button and the fields as
// "button field=text ...", to name the case in a failure message.
template <class Fields>
std::string PresetAndClick(HeadlessForm& form, const std::string& button, const Fields& fields) {
  std::string where = button;
  for (const auto& [name, text] : fields) {
    form.Preset(name, text);
    where += std::string(" ") + name + "=" + text;
  }
  form.Click(button);
  return where;
}

// Types the six IVs of a packed IV word into the fields named prefix + HP, Atk, Def, Agi, SAtk, SDef.
inline void PresetIvs(HeadlessForm& form, std::string_view prefix, uint32_t ivWord) {
  const rng::Ivs v = rng::UnpackIvs(ivWord);
  const std::string p(prefix);
  form.Preset(p + "HP", std::to_string(v.hp));
  form.Preset(p + "Atk", std::to_string(v.atk));
  form.Preset(p + "Def", std::to_string(v.def));
  form.Preset(p + "Agi", std::to_string(v.spe));
  form.Preset(p + "SAtk", std::to_string(v.spa));
  form.Preset(p + "SDef", std::to_string(v.spd));
}

}  // namespace app::testing_support
