// The rules of when a field is used (app/setting_use.h) against the tools that read the fields:
// under every state of the controls a rule reads, a bad value in the field is refused where the
// rule says the field is used and changes nothing where it says not; and the command line's line
// for a value it ignored.
#include "app/setting_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/headless_form.h"
#include "app/tool.h"
#include "core/lang.h"
#include "tests/support/cli_run.h"
#include "tests/support/read_log.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::ReadLog;
using Lines = std::vector<std::string>;


void Set(HeadlessForm& form, const std::vector<std::pair<std::string_view, int>>& state);

// Every state of the controls a rule reads: each combo's items and no item, each check box both
// ways. A combo whose list follows other settings (the "wild" tab's places and static encounters)
// takes no item and the first two of its list as the form gives it under the state of the
// controls before it (手入力 and the first place). Each state is a list of {control, item} (the
// item -1 for none; 0 or 1 for a check box).
std::vector<std::vector<std::pair<std::string_view, int>>> StatesOf(const UseRule& rule) {
  std::vector<std::vector<std::pair<std::string_view, int>>> states = {{}};
  for (const std::string_view name : rule.on) {
    const ControlSpec* row = FindControl(name);
    const int first = row->kind == Kind::Check ? 0 : -1;
    std::vector<std::vector<std::pair<std::string_view, int>>> more;
    for (const auto& state : states) {
      int last = row->kind == Kind::Check ? 1 : static_cast<int>(row->items.size()) - 1;
      if (row->kind == Kind::Combo && row->items.empty()) {
        HeadlessForm form;
        Set(form, state);
        last = std::min(static_cast<int>(form.Items(name).size()), 2) - 1;
      }
      for (int item = first; item <= last; ++item) {
        more.push_back(state);
        more.back().emplace_back(name, item);
      }
    }
    states = std::move(more);
  }
  return states;
}

void Set(HeadlessForm& form, const std::vector<std::pair<std::string_view, int>>& state) {
  for (const auto& [name, item] : state) {
    if (FindControl(name)->kind == Kind::Check) form.PresetChecked(name, item != 0);
    else if (item < 0) form.Preset(name, "-");
    else form.Pick(name, item);
  }
}

std::string Describe(const UseRule& rule, const std::vector<std::pair<std::string_view, int>>& state) {
  std::string out(rule.control);
  for (const auto& [name, item] : state) {
    out += ' ';
    out += name;
    out += '=';
    out += std::to_string(item);
  }
  return out;
}

TEST(SettingUse, EachRuleNamesAFieldOnceAndReadsOnlyTheControlsItDeclares) {
  std::set<std::string_view> fields;
  for (const UseRule& rule : UseRules()) {
    ASSERT_NE(FindControl(rule.control), nullptr) << rule.control;
    EXPECT_TRUE(fields.insert(rule.control).second) << rule.control << " has two rules";
    for (const std::string_view name : rule.on) {
      const ControlSpec* row = FindControl(name);
      ASSERT_NE(row, nullptr) << name;
      EXPECT_TRUE(row->kind == Kind::Combo || row->kind == Kind::Check || row->kind == Kind::Edit) << name;
      EXPECT_TRUE(DecidesUse(name));
    }
    for (const auto& state : StatesOf(rule)) {
      ReadLog form;
      Set(form, state);
      form.reads.clear();
      rule.used(form);
      for (const std::string& name : form.reads)
        EXPECT_NE(std::ranges::find(rule.on, name), rule.on.end()) << Describe(rule, state) << " reads " << name;
    }
  }
  EXPECT_FALSE(DecidesUse("WildLevelMin"));
  EXPECT_TRUE(SettingUsed(HeadlessForm(), "WildTID"));  // no rule: always used
}

class SettingUseRuns : public testing_support::InTempFolder {};

// What a run left: its boxes and error boxes, and its memos' lines.
struct Outcome {
  Lines boxes, memo;
  bool operator==(const Outcome&) const = default;
};

// `bad`: the field holding it (a check box: ticked the other way).
Outcome RunWith(const Tool& tool, const std::vector<std::pair<std::string_view, int>>& state, std::string_view field,
            const std::string* bad) {
  HeadlessForm form;
  form.stopRequested = [] { return true; };  // the long searches stop at once
  form.onConfirm = [](std::string_view) { return true; };
  Set(form, state);
  if (bad && FindControl(field)->kind == Kind::Check) form.PresetChecked(field, !form.Checked(field));
  else if (bad) form.Preset(field, *bad);
  form.Click(tool.button);
  Outcome o{form.Boxes(), {}};
  for (const std::string& e : form.Errors()) o.boxes.push_back("error: " + e);
  for (const ControlSpec& row : ControlTable())
    if (row.kind == Kind::Memo)
      for (const std::string& line : form.MemoLines(row.name)) o.memo.push_back(line);
  return o;
}

// A check box has no bad value: ticked the other way it changes nothing where its rule says unused,
// and something in some state where it says used.
TEST_F(SettingUseRuns, AToolRefusesABadValueOfAFieldWhereItsRuleSaysUsedAndIgnoresItElsewhere) {
  for (const UseRule& rule : UseRules()) {
    // A text that no reader takes: no integer, no hexadecimal seed, no item.
    const std::string bad = "xyz";
    const bool check = FindControl(rule.control)->kind == Kind::Check;
    int used = 0, unused = 0;
    for (const Tool* tool : AllTools()) {
      if (std::ranges::none_of(tool->fields, [&](const Field& f) { return f.control == rule.control; })) continue;
      for (const auto& state : StatesOf(rule)) {
        HeadlessForm decided;
        Set(decided, state);
        const bool isUsed = rule.used(decided);
        const Outcome plain = RunWith(*tool, state, rule.control, nullptr);
        const Outcome withBad = RunWith(*tool, state, rule.control, &bad);
        const std::string where = std::string(tool->name) + " " + Describe(rule, state);
        if (!isUsed) {
          ++unused;
          EXPECT_EQ(withBad, plain) << where;
        } else if (check) {
          used += withBad != plain;
        } else if (plain.boxes.empty()) {
          ++used;
          EXPECT_FALSE(withBad.boxes.empty()) << where;
        }
      }
    }
    // Each rule leaves its field used in some state and unused in another.
    EXPECT_GT(used, 0) << rule.control;
    EXPECT_GT(unused, 0) << rule.control;
  }
}

TEST_F(SettingUseRuns, OutsideEmeraldTheLeadActsAsNoneWhateverIsChosen) {
  for (const std::string_view game : {"ルビー・サファイア", "ファイアレッド・リーフグリーン"}) {
    HeadlessForm none, sync;
    for (HeadlessForm* form : {&none, &sync}) {
      form->Preset("GbaGame", game);
      form->Preset("GbaCount", "50");
    }
    sync.Preset("GbaLead", "シンクロ");
    sync.Preset("GbaSyncNature", "abc");  // not read either
    none.Click("GbaListButton");
    sync.Click("GbaListButton");
    EXPECT_TRUE(sync.Boxes().empty()) << game;
    EXPECT_EQ(sync.MemoLines("GbaMemo"), none.MemoLines("GbaMemo")) << game;
    EXPECT_FALSE(none.MemoLines("GbaMemo").empty());
  }
}

TEST_F(SettingUseRuns, TheCommandLineSaysOnceOnStderrWhichValueItIgnoredAndRunsAsWithout) {
  struct Case {
    std::vector<std::string_view> args;
    std::string ignored;  // the stderr line, "" for none
  };
  const std::vector<Case> cases = {
      // 草むら draws no level and no rate; the last of two values for one field is the one said.
      {{"wild-list", "--set", "WildCount=20", "--set", "WildRate=5", "--set", "WildRate=7"},
       "rngcalc: WildRate は WildKind、WildPlace の今の選択では使われないため、無視しました\n"},
      {{"wild-list", "--set", "WildCount=20", "--set", "WildPlace=手入力", "--set", "WildKind=なみのり", "--set",
        "WildLevelMin=3"},
       ""},
      // A place's species have their gender ratios: the typed one is not read.
      {{"wild-list", "--set", "WildCount=20", "--set", "WildGenderRatio=♂7：♀1"},
       "rngcalc: WildGenderRatio は WildKind、WildPlace、WildStatic の今の選択では使われないため、無視しました\n"},
      {{"gba-list", "--set", "GbaCount=20", "--set", "GbaGame=ルビー・サファイア", "--set", "GbaLead=シンクロ"},
       "rngcalc: GbaLead は GbaGame の今の選択では使われないため、無視しました\n"},
      {{"gba-ids", "--set", "GbaIdWantTID=5"},
       "rngcalc: GbaIdWantTID は GbaGame の今の選択では使われないため、無視しました\n"},
      {{"gba-ids", "--set", "GbaIdFrameMax=5", "--set", "GbaLevelMin=3"}, ""},  // a field gba-ids does not read
      {{"--lang", "en", "gba-list", "--set", "GbaCount=20", "--set", "GbaSyncNature=Adamant"},
       "rngcalc: GbaSyncNature is not used with the present choice of GbaGame, GbaLead, so it was ignored\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.args);
    // The same run without the values of the field said to be ignored.
    std::vector<std::string_view> without;
    for (size_t i = 0; i < c.args.size(); ++i) {
      const bool ignoredSet = !c.ignored.empty() && c.args[i] == "--set" &&
                              c.ignored.starts_with(std::string("rngcalc: ").append(c.args[i + 1].substr(0, c.args[i + 1].find('='))).append(" "));
      if (ignoredSet) ++i;
      else without.push_back(c.args[i]);
    }
    const auto plain = Cli(without);
    EXPECT_EQ(r.err, c.ignored) << c.args[0];
    EXPECT_EQ(r.code, plain.code) << c.args[0];
    EXPECT_EQ(r.out, plain.out) << c.args[0];
    EXPECT_FALSE(r.out.empty()) << c.args[0];
  }
}

}  // namespace
}  // namespace app
