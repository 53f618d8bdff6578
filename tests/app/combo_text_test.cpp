// A combo's text typed on the command line (or into the window's editable combo) outside the
// established tabs: an item of either language, with ASCII or full-width punctuation and any
// blanks, selects that item; a text that names none gets a box quoting it with the items.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/control_table.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;

class ComboText : public testing_support::InTempFolder {};

TEST_F(ComboText, AnItemOfEitherLanguageWithOtherPunctuationOrBlanksIsThatItem) {
  const struct {
    std::vector<std::string_view> typed, exact;
  } cases[] = {
      {{"--lang", "en", "wild-list", "--set", "WildCount=60", "--set", "WildNatureFilter=ようき"},
       {"--lang", "en", "wild-list", "--set", "WildCount=60", "--set", "WildNatureFilter=Jolly"}},
      {{"wild-list", "--set", "WildCount=60", "--set", "WildNatureFilter=jolly"},
       {"wild-list", "--set", "WildCount=60", "--set", "WildNatureFilter=ようき"}},
      // The typed gender ratio and a kind of no start-up place: with 手入力.
      {{"wild-list", "--set", "WildCount=60", "--set", "WildPlace=手入力", "--set", "WildGenderRatio=♂1:♀3"},
       {"wild-list", "--set", "WildCount=60", "--set", "WildPlace=手入力", "--set", "WildGenderRatio=♂1：♀3"}},
      {{"wild-list", "--set", "WildCount=60", "--set", "WildPlace=手入力", "--set", "WildGame=platinum", "--set",
        "WildKind=なみのり"},
       {"wild-list", "--set", "WildCount=60", "--set", "WildPlace=手入力", "--set", "WildGame=プラチナ", "--set",
        "WildKind=なみのり"}},
      {{"call-check", "--set", "CalCallAnswers=2通り(E K)", "--set", "CalCalls=EKKE"},
       {"call-check", "--set", "CalCallAnswers=2通り（E K）", "--set", "CalCalls=EKKE"}},
      {{"gba-list", "--set", "GbaGame=ルビー ・ サファイア", "--set", "GbaCount=5"},
       {"gba-list", "--set", "GbaGame=ルビー・サファイア", "--set", "GbaCount=5"}},
  };
  for (const auto& c : cases) {
    const CliResult typed = Cli(c.typed), exact = Cli(c.exact);
    EXPECT_EQ(typed.code, 0) << c.typed.back() << ": " << typed.err;
    EXPECT_EQ(typed.out, exact.out) << c.typed.back();
    EXPECT_EQ(typed.err, "");
  }
  // A text that named no item would end the run with a box (exit 1): each was read as its item.
}

TEST_F(ComboText, ATextThatNamesNoItemIsQuotedWithTheItems) {
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"wild-list", "--set", "WildGame=Platnum"},
       "'Platnum' はゲームの項目にありません（ダイヤモンド・パール / プラチナ / ハートゴールド・ソウルシルバー）\n"},
      {{"--lang", "en", "wild-list", "--set", "WildGame=Platnum"},
       "'Platnum' is not an item of Game (Diamond/Pearl / Platinum / HeartGold/SoulSilver)\n"},
      {{"call-check", "--set", "CalCallAnswers=3"},
       "'3' はCalCallAnswersの項目にありません（3通り（E K P） / 2通り（E K））\n"},
      {{"egg-pid", "--set", "EggAbilityFilter=特性3"}, "'特性3' は特性の項目にありません（指定無し / 特性１ / 特性２）\n"},
      // A nature for シンクロ, which its lead reads.
      {{"gba-list", "--set", "GbaGame=エメラルド", "--set", "GbaLead=シンクロ", "--set", "GbaSyncNature=ようきな"},
       "'ようきな' はシンクロの項目にありません（がんばりや / さみしがり / ゆうかん / いじっぱり / やんちゃ / ずぶとい / "
       "すなお / のんき / わんぱく / のうてんき / おくびょう / せっかち / まじめ / ようき / むじゃき / ひかえめ / "
       "おっとり / れいせい / てれや / うっかりや / おだやか / おとなしい / なまいき / しんちょう / きまぐれ）\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, 1) << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
    EXPECT_EQ(r.out, "") << c.args.back();
  }
}

// Folding never makes two items of one combo (in either language) one text, and every item of
// every language is read back as itself.
TEST(ComboItems, NoTwoItemsFoldAlike) {
  for (const ControlSpec& row : ControlTable()) {
    if (row.kind != Kind::Combo || OnEstablishedTab(row.name)) continue;
    for (size_t i = 0; i < row.items.size(); ++i) {
      for (const rng::Language language : {rng::Language::Japanese, rng::Language::English}) {
        const std::string mine = FoldedItemText(ItemTextIn(language, row, i));
        for (size_t j = 0; j < row.items.size(); ++j) {
          if (j == i) continue;
          for (const rng::Language other : {rng::Language::Japanese, rng::Language::English})
            EXPECT_NE(mine, FoldedItemText(ItemTextIn(other, row, j))) << row.name << " " << i << " " << j;
        }
        const rng::ScopedLanguage shown(language);
        EXPECT_EQ(ItemOfText(row, ItemTextIn(language, row, i)), static_cast<int>(i)) << row.name << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace app
