// The headless form in English: start-up texts and items come from the catalogue, and a combo's
// text is matched against the items of the language chosen.
#include <gtest/gtest.h>

#include <string>

#include "app/control_table.h"
#include "app/headless_form.h"
#include "core/lang.h"
#include "tests/support/japanese_script.h"

namespace app {
namespace {

using rng::Language;
using testing_support::FirstJapaneseLine;

// The language is chosen before the form is built, because the start-up texts are already in place
// once it is constructed. Comparing with an empty string, not a flag, makes a failure print the
// line that was found, along with the control's name.
TEST(HeadlessLanguage, EnglishHasNoJapaneseScriptInAnyCaptionItemOrStartUpText) {
  const rng::ScopedLanguage en(Language::English);
  const HeadlessForm form;
  for (const ControlSpec& row : ControlTable()) {
    EXPECT_EQ(FirstJapaneseLine(CaptionText(row)), "") << row.name;
    for (size_t i = 0; i < row.items.size(); ++i) EXPECT_EQ(FirstJapaneseLine(ItemText(row, i)), "") << row.name;
    // Text is read back from the form for these three kinds; the other controls are covered by
    // their caption and items.
    if (row.kind == Kind::Edit || row.kind == Kind::Combo || row.kind == Kind::Memo) {
      EXPECT_EQ(FirstJapaneseLine(form.Text(row.name)), "") << row.name;
    }
  }
  // Start-up texts, whether the table's or set by the start-up actions.
  EXPECT_EQ(form.Text("ListType"), "Sync");
  EXPECT_EQ(form.Text("ListSync"), "Jolly");
  EXPECT_EQ(form.Text("WildGame"), "Platinum");
  EXPECT_EQ(form.Text("CheckMemo"), "Drop pkm files here to check them");
}

TEST(HeadlessLanguage, ACombosTextSelectsTheItemOfTheLanguageChosen) {
  struct Case {
    Language language;
    const char* combo;
    const char* text;
    int item;
  };
  // The index is a position, so Jolly and ようき are both 13, each in its own language. NatureList
  // has one entry ahead of the natures, which is why Timid, nature 10, is item 11 there. Matching
  // is exact down to the case of letters, and no match gives -1.
  const Case cases[] = {
      {Language::English, "ListIVNature", "Jolly", 13},
      {Language::English, "NatureList", "Timid", 11},
      {Language::English, "WildLead", "Cute Charm (lead ♀)", 2},
      {Language::English, "CalCallAnswers", "2 kinds (E K)", 1},
      {Language::English, "ListIVNature", "ようき", -1},  // the other language's name is no item
      {Language::English, "ListIVNature", "jolly", -1},
      {Language::Japanese, "ListIVNature", "ようき", 13},
      {Language::Japanese, "ListIVNature", "Jolly", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.combo) + " " + c.text);
    const rng::ScopedLanguage language(c.language);
    HeadlessForm form;
    form.Preset(c.combo, c.text);
    EXPECT_EQ(form.ItemIndex(c.combo), c.item);
    // The text stays as it was set even when no item matches and the index is -1.
    EXPECT_EQ(form.Text(c.combo), c.text);
  }
}

TEST(HeadlessLanguage, SelectingAnItemByCodeShowsItsTextInTheLanguageChosen) {
  const rng::ScopedLanguage en(Language::English);
  HeadlessForm form;
  form.SetItemIndex("GbaGame", 2);
  EXPECT_EQ(form.Text("GbaGame"), "FireRed/LeafGreen");
  form.SetItemIndex("TimerConsole", 3);
  EXPECT_EQ(form.Text("TimerConsole"), "Custom");
  form.Pick("ListAbilityFilter", 2);
  EXPECT_EQ(form.Text("ListAbilityFilter"), "Ability 2");
}

}  // namespace
}  // namespace app
