// When a setting is used. Most fields of a tab are read by every run of its tools; some only under
// some kinds, games or leads (the level range by the kinds that draw a level, the synchronize
// nature with シンクロ, the lead in Emerald). Each such field has one rule here: the controls its
// use depends on and the test of their state. The window and the page disable the field while the
// test fails (and test again whenever one of those controls changes), the tools do not take its
// value then, and the command line says on stderr that it ignored a value given for it.
//
// A rule is one row of kUseRules (app/setting_use.cpp): the field, the controls the test reads
// (declared, so that the page knows which changes to ask about; a test checks the test reads no
// other) and the test, which asks the engines' traits, so that the tool's reading and the rule
// agree (tests/app/setting_use_test.cpp runs every tool that reads the field with a bad value in
// it, under every state of those controls: refused where the rule says used, untouched elsewhere).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"

namespace app {

struct UseRule {
  std::string_view control;                 // the field that is not always used
  std::span<const std::string_view> on;     // the controls whose state `used` reads
  bool (*used)(const Form& form);           // whether the tools use the field in this state
};

// Every rule, one per field, in the control table's order of the fields.
std::span<const UseRule> UseRules();
const UseRule* FindUseRule(std::string_view control);
// Whether the tools use the field in the form's present state (true for a field without a rule).
bool SettingUsed(const Form& form, std::string_view control);
// Whether a change of `control` may change whether some field is used.
bool DecidesUse(std::string_view control);

// The line the command line writes on stderr for a value given to a field that the other settings
// leave unused: "NAME は ON の今の選択では使われないため、無視しました" (ON: the controls the rule reads, joined by "、"), in the current language.
std::string IgnoredSettingText(const UseRule& rule);

}  // namespace app
