// Settings a test gives the controls before a click: an edit's or combo's text, or a check box's
// state ("1" ticked, anything else clear), as the command line's --set, --check and --uncheck do.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/control_table.h"
#include "app/headless_form.h"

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

}  // namespace app::testing_support
