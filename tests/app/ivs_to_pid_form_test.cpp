#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_form.h"

namespace app {
namespace {

size_t CountContaining(const std::vector<std::string>& lines, std::string_view text) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

TEST(IvsToPidForm, StartUpTextsGiveHeaderAndSixteenLines) {
  HeadlessForm form;
  form.Click("Vorlisk");
  const auto lines = form.MemoLines("CheckMemo");
  ASSERT_EQ(lines.size(), 17u);
  // Six IVs of 31, packed 5 bits each, give 30 set bits, 3FFFFFFF.
  EXPECT_EQ(lines[0], "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31 ");
  // Matches the line up to the seed, whose value is left open.
  EXPECT_EQ(lines[8].rfind("性格値:2034429810 , 性格:0A(おくびょう) , 特性１ , 性別値:114 , Normal D/P or GBA - シード ", 0), 0u)
      << lines[8];
  EXPECT_EQ(lines[8].back(), ' ');
  // Two of pattern 1, four of pattern 3, four of pattern 1, six of pattern 2, in this order.
  const std::vector<std::string_view> order = {"Normal D/P", "Normal D/P", "Normal-GBA", "Normal-GBA", "Normal-GBA",
                                               "Normal-GBA", "Normal D/P", "Normal D/P", "Normal D/P", "Normal D/P",
                                               "Non-Event", "Non-Event", "Non-Event", "Non-Event", "Non-Event",
                                               "Non-Event"};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_NE(lines[i + 1].find(order[i]), std::string::npos) << i + 1;
}

TEST(IvsToPidForm, SettingsRecalculateAndFilter) {
  HeadlessForm form;
  form.Click("Button3");  // ticks all eight, recalculates once
  EXPECT_EQ(form.MemoLines("CheckMemo").size(), 53u);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(form.Checked("Check" + std::to_string(i)));

  form.Type("GenderValue", "256");  // low 8 bits: 0, no gender filter
  EXPECT_EQ(form.MemoLines("CheckMemo").size(), 53u);
  form.Type("GenderValue", "-1");  // 255: only gender value 255 passes
  for (size_t i = 1; i < form.MemoLines("CheckMemo").size(); ++i)
    EXPECT_NE(form.MemoLines("CheckMemo")[i].find("性別値:255"), std::string::npos);
  form.Type("GenderValue", "abc");  // no integer: no filter
  EXPECT_EQ(form.MemoLines("CheckMemo").size(), 53u);

  form.Type("NatureList", "おくびょう");
  auto lines = form.MemoLines("CheckMemo");
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(CountContaining(lines, "おくびょう"), lines.size() - 1);
  form.Type("NatureList", "");  // an empty text occurs in no line
  EXPECT_EQ(form.MemoLines("CheckMemo").size(), 1u);
  form.Pick("NatureList", 0);  // 指定無し
  form.Pick("AblityList", 2);  // 特性２
  lines = form.MemoLines("CheckMemo");
  EXPECT_EQ(CountContaining(lines, "特性２"), lines.size() - 1);
  form.Pick("AblityList", 0);

  form.Click("Check2");  // untick: only the pattern 2 lines go
  lines = form.MemoLines("CheckMemo");
  EXPECT_EQ(CountContaining(lines, "Non-Event"), 0u);
  // The six pattern 2 lines of the start-up test drop out of 53, leaving 47.
  EXPECT_EQ(lines.size(), 53u - 6u);
}

TEST(IvsToPidForm, AllBoxesTickedAlreadyRecalculatesOnceWithoutBoxEvents) {
  HeadlessForm form;
  form.Click("Button3");
  form.MemoClear("CheckMemo");
  // The marker has to be gone afterwards: the button recalculates even though no box changes
  // state.
  form.MemoAppend("CheckMemo", "marker");
  form.Click("Button3");
  const auto lines = form.MemoLines("CheckMemo");
  EXPECT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0].rfind("個体値 = ", 0), 0u);
}

TEST(IvsToPidForm, BadIvFieldShowsErrorAfterClearingTheMemo) {
  HeadlessForm form;
  // Both fields are bad, but reading stops at the first failure, so one click gives one error; the
  // second shows up once the first is repaired.
  form.Preset("GIVAgi", "x");
  form.Preset("GIVSAtk", "");
  form.Click("Vorlisk");
  // The fields are read HP, Atk, Def, Spe, SpA, SpD: the Spe field fails first.
  ASSERT_EQ(form.Errors().size(), 1u);
  EXPECT_EQ(form.Errors()[0], "'x' は整数ではありません.");
  EXPECT_TRUE(form.MemoLines("CheckMemo").empty());
  form.Preset("GIVAgi", "31");
  form.Click("Vorlisk");
  EXPECT_EQ(form.Errors().back(), "'' は整数ではありません.");
}

TEST(IvsToPidForm, OutOfRangeIvsCarryAndBits30And31LeaveTheHeaderAlone) {
  HeadlessForm form;
  // SpD sits at bit 25, above five fields of 5 bits. 32 << 25 is 40000000 and the five 31s add
  // 1FFFFFF, so the value spills into bit 30 and no candidate line follows the header.
  form.Preset("GIVSDef", "32");
  form.Click("Vorlisk");
  const auto lines = form.MemoLines("CheckMemo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "個体値 = 41FFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 32, 素早さ 31 ");
}

TEST(StartUp, FieldsAfterStartUp) {
  HeadlessForm form;
  EXPECT_EQ(form.Text("r4value"), "0x25A");
  EXPECT_EQ(form.ItemIndex("ListIVNature"), 0);
  EXPECT_EQ(form.Text("ListIVNature"), "がんばりや");
  EXPECT_EQ(form.ItemIndex("ListSync"), 13);
  EXPECT_EQ(form.Text("ListSync"), "ようき");
  // ようき is set here as text with no item selected, while ListSync shows the same text through item
  // 13.
  EXPECT_EQ(form.ItemIndex("ListNatureFilter"), -1);
  EXPECT_EQ(form.Text("ListNatureFilter"), "ようき");
  EXPECT_EQ(form.Text("Edityy").size(), 4u);
  for (const char* f : {"Editmm", "Editdd", "Edithh", "Editnn", "Editss"}) EXPECT_EQ(form.Text(f).size(), 2u) << f;
  EXPECT_EQ(form.MemoLines("CheckMemo"), std::vector<std::string>{"pkmファイルを放り込むとチェックします"});
  EXPECT_EQ(form.MemoLines("ListMemo"), std::vector<std::string>{"ListMemo"});
}

}  // namespace
}  // namespace app
