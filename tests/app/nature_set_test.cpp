// The nature filter of the "wild", "egg" and "gba" tabs takes several natures as text: natures
// separated by blanks or commas (full-width too), each named as a combo item is (either language,
// folded); a frame passes when it has any of them. A search with several natures finds exactly the
// rows of the searches with each nature alone, each in its own order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;

class NatureSet : public testing_support::InTempFolder {};

std::vector<std::string_view> With(std::vector<std::string_view> args, std::string_view set) {
  args.push_back("--set");
  args.push_back(set);
  return args;
}

// The printed rows whose nature column is `nature`, in the order printed.
std::vector<std::string> RowsOf(const std::string& out, const std::string& nature) {
  std::vector<std::string> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');)
      if (field == nature) {
        rows.push_back(line);
        break;
      }
  }
  return rows;
}

TEST_F(NatureSet, SeveralNaturesTypedAnyWayReadAsTheSameSet) {
  const std::vector<std::string_view> list = {"wild-list", "--set", "WildCount=300"};
  const CliResult want = Cli(With(list, "WildNatureFilter=ようき いじっぱり"));
  ASSERT_EQ(want.code, 0) << want.err;
  ASSERT_FALSE(RowsOf(want.out, "ようき").empty());
  ASSERT_FALSE(RowsOf(want.out, "いじっぱり").empty());
  const std::string_view typed[] = {
      "WildNatureFilter=いじっぱり,ようき",          // either order
      "WildNatureFilter=ようき　いじっぱり",          // the ideographic space
      "WildNatureFilter=ようき，いじっぱり",          // the full-width comma
      "WildNatureFilter=ようき、 いじっぱり",         // the ideographic comma and a blank
      "WildNatureFilter=Jolly, adamant",            // English, any case
      "WildNatureFilter=ＪＯＬＬＹ いじっぱり",        // full-width letters
      "WildNatureFilter=ようき ようき いじっぱり",     // a duplicate
      "WildNatureFilter=指定無し ようき いじっぱり",  // 指定無し adds none
  };
  for (const std::string_view set : typed) {
    const CliResult got = Cli(With(list, set));
    EXPECT_EQ(got.code, 0) << set << ": " << got.err;
    EXPECT_EQ(got.out, want.out) << set;
  }
  // In English the rows name the natures in English; the Japanese names are read too.
  const std::vector<std::string_view> english = {"--lang", "en", "wild-list", "--set", "WildCount=300"};
  const CliResult en = Cli(With(english, "WildNatureFilter=Jolly Adamant"));
  EXPECT_EQ(Cli(With(english, "WildNatureFilter=いじっぱり ようき")).out, en.out);
  EXPECT_EQ(RowsOf(en.out, "Jolly").size(), RowsOf(want.out, "ようき").size());
}

TEST_F(NatureSet, AWordThatNamesNoNatureIsQuotedWithTheItems) {
  const std::string japaneseItems =
      "（指定無し / がんばりや / さみしがり / ゆうかん / いじっぱり / やんちゃ / ずぶとい / すなお / のんき / "
      "わんぱく / のうてんき / おくびょう / せっかち / まじめ / ようき / むじゃき / ひかえめ / おっとり / れいせい / "
      "てれや / うっかりや / おだやか / おとなしい / なまいき / しんちょう / きまぐれ）\n";
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"wild-list", "--set", "WildNatureFilter=ようき ゆうき"}, "'ゆうき' は性格の項目にありません" + japaneseItems},
      {{"egg-pid", "--set", "EggNatureFilter=ようき,,3"}, "'3' は性格の項目にありません" + japaneseItems},
      {{"gba-list", "--set", "GbaNatureFilter=ようきな いじっぱり"}, "'ようきな' は性格の項目にありません" + japaneseItems},
      {{"--lang", "en", "wild-list", "--set", "WildNatureFilter=Jolly Brave2"},
       "'Brave2' is not an item of Nat. (Any / Hardy / Lonely / Brave / Adamant / Naughty / Bold / Docile / Relaxed / "
       "Impish / Lax / Timid / Hasty / Serious / Jolly / Naive / Modest / Mild / Quiet / Bashful / Rash / Calm / "
       "Gentle / Sassy / Careful / Quirky)\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, 1) << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
    EXPECT_EQ(r.out, "") << c.args.back();
  }
}

// Each tab's search and list with three natures against the same run with each nature alone: the
// rows of one nature are that run's rows in its order, and no other row is printed. Every range is
// small enough that all rows are printed.
TEST_F(NatureSet, SeveralNaturesFindTheRowsOfEachNatureAlone) {
  const std::vector<std::string> natures = {"ようき", "いじっぱり", "がんばりや"};
  const struct {
    std::vector<std::string_view> args;
    std::string_view field;
  } cases[] = {
      {{"wild-search", "--set", "WildSearchYear=2010", "--set", "WildSearchDelayMin=600", "--set",
        "WildSearchDelayMax=600", "--set", "WildSearchFrameMax=10", "--set", "WildHPMin=20", "--set", "WildAtkMin=26"},
       "WildNatureFilter"},
      {{"wild-list", "--set", "WildCount=400"}, "WildNatureFilter"},
      {{"egg-search", "--set", "EggSearchDelayMin=600", "--set", "EggSearchDelayMax=600", "--set",
        "EggSearchFrameMax=2", "--set", "EggAbilityFilter=特性１", "--set", "EggGenderFilter=♂"},
       "EggNatureFilter"},
      {{"egg-pid"}, "EggNatureFilter"},
      {{"gba-search", "--set", "GbaFrameMax=3000"}, "GbaNatureFilter"},
      {{"gba-list", "--set", "GbaCount=400"}, "GbaNatureFilter"},
  };
  for (const auto& c : cases) {
    const std::string what(c.args.front());
    const std::string all = std::string(c.field) + "=" + natures[0] + " " + natures[1] + " " + natures[2];
    const CliResult several = Cli(With(c.args, all));
    ASSERT_EQ(several.code, 0) << what << ": " << several.err;
    EXPECT_EQ(several.out.find("先頭"), std::string::npos) << what << ": every row is printed";
    size_t rows = 0;
    for (const std::string& nature : natures) {
      const std::string one = std::string(c.field) + "=" + nature;
      const CliResult alone = Cli(With(c.args, one));
      ASSERT_EQ(alone.code, 0) << what << " " << nature << ": " << alone.err;
      const std::vector<std::string> want = RowsOf(alone.out, nature);
      EXPECT_FALSE(want.empty()) << what << " " << nature;
      EXPECT_EQ(RowsOf(several.out, nature), want) << what << " " << nature;
      rows += want.size();
    }
    // No row of another nature: every printed line with a comma is the header or one of those rows.
    size_t printed = 0;
    std::istringstream lines(several.out);
    for (std::string line; std::getline(lines, line);) printed += line.find(',') != std::string::npos;
    const bool header = several.out.find("性格値") != std::string::npos;
    EXPECT_EQ(printed, rows + (header ? 1 : 0)) << what;
  }
}

}  // namespace
}  // namespace app
