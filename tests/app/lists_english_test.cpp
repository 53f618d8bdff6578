// The list, pid and gomi tools run in English: every memo line, box, written file name and file
// content holds no Japanese script, a few lines read exactly as intended, and the numbers are
// those of the same run in Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_form.h"
#include "core/cp932.h"
#include "core/hidden_power.h"
#include "core/lang.h"
#include "core/rng.h"
#include "tests/support/japanese_script.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using rng::Language;
using rng::ScopedLanguage;
using testing_support::FirstJapaneseLine;
using Lines = std::vector<std::string>;


// Binary mode keeps the carriage returns, which the header checks below compare. The bytes are
// then converted from CP932, so the text can be matched with this source's literals. A file that
// cannot be opened raises no error here: the conversion simply gets an empty string.
std::string ReadDecoded(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return rng::FromCp932(s.str());
}

// Takes CRLF and LF endings alike by dropping one trailing carriage return per line. A final line
// break adds no empty entry, so "a\r\nb\r\n" gives two lines, while blank lines in the middle are
// kept and counted.
Lines SplitLines(const std::string& text) {
  Lines out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Puts a line break after the last line too, so {"a"} becomes "a\n" and an empty list becomes an
// empty string. The searches for a message ending in "\n" rely on this.
std::string Joined(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Strips ASCII blanks at both ends and leaves inner ones alone; a cell of blanks becomes empty.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at every position and the loop
// would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// A cell of a Japanese file as the English file should hold it: the names put in English, the
// counter's "回目" dropped, the padding trimmed.
std::string EnglishCell(std::string cell) {
  ReplaceAll(cell, "回目", "");
  // TrIn is told the language outright because the rows are compared after the ToolRun that wrote
  // them, and its language scope, are gone.
  for (std::string_view name : rng::kNatureNames) ReplaceAll(cell, name, rng::TrIn(Language::English, name));
  for (std::string_view name : rng::kHiddenPowerTypes) ReplaceAll(cell, name, rng::TrIn(Language::English, name));
  for (std::string_view name : {rng::kAbility1, rng::kAbility2})
    ReplaceAll(cell, name, rng::TrIn(Language::English, name));
  return Trimmed(cell);
}

// Every line after the header holds the same cells in both languages, names aside.
void ExpectSameRows(const std::string& japanese, const std::string& english) {
  // The size check comes first because the loop indexes both lists with the same i. A failed
  // ASSERT leaves this helper but not the calling test, which goes on with its next statement.
  const Lines ja = SplitLines(japanese), en = SplitLines(english);
  ASSERT_EQ(ja.size(), en.size());
  for (size_t i = 1; i < ja.size(); ++i) {
    std::vector<std::string> jaCells, enCells;
    std::istringstream a(ja[i]), b(en[i]);
    // Just the Japanese cells are translated. The English ones are merely trimmed, so a name left
    // in Japanese in the English file shows up as a difference.
    for (std::string c; std::getline(a, c, ',');) jaCells.push_back(EnglishCell(c));
    for (std::string c; std::getline(b, c, ',');) enCells.push_back(Trimmed(c));
    ASSERT_EQ(jaCells, enCells) << "line " << i << ": " << ja[i] << " / " << en[i];
  }
}

// The runs of ASCII digits of a line.
Lines Numbers(const std::string& line) {
  Lines out;
  std::string run;
  // The added blank ends a run that reaches the end of the line; without it "checks : 1477" would
  // give no number. Any other character is a separator, so signs are lost and "0x1F" gives "0" and
  // "1".
  for (const char c : line + " ") {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      out.push_back(run);
      run.clear();
    }
  }
  return out;
}

// A form that keeps every memo line it is given, in order, with its memo.
struct ToolRun {
  // The callback holds this, so a ToolRun must stay where it was built and not be copied or moved.
  // It is attached after the form is constructed, so lines the form puts in a memo during its
  // construction are not recorded.
  explicit ToolRun(Language language) : language(language) {
    form.onMemoAppend = [this](std::string_view memo, std::string_view line) {
      shown.push_back(std::string(memo) + ": " + std::string(line));
      lines.emplace_back(line);
    };
  }
  // Declared before the form so that the language is already set while the form is built and is
  // still in force while it is destroyed.
  ScopedLanguage language;
  HeadlessForm form;
  // The same lines twice: shown has the memo's name in front, lines has the bare text for exact
  // comparison. Both keep lines that a memo has since been emptied of.
  Lines shown, lines;
  // Everything the user reads of the run: memo lines and boxes.
  std::string Read() const { return Joined(shown) + Joined(form.Boxes()); }
};

class ListsInEnglish : public testing_support::InTempFolder {
 protected:
  // The order of a directory_iterator is unspecified, so the names are sorted to allow comparison
  // with a fixed list. Folders are listed as well as files.
  Lines FilesHere() const {
    Lines out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(ListsInEnglish, SeedFromIvsAndSecretId) {
  ToolRun run(Language::English);
  HeadlessForm& f = run.form;
  for (const auto& [name, value] :
       {std::pair{"ListHP", "12"}, {"ListAtk", "18"}, {"ListDef", "25"}, {"ListSAtk", "18"}, {"ListSDef", "10"},
        {"ListAgi", "29"}})
    f.Preset(name, value);
  f.Pick("ListIVNature", 12);  // Serious
  f.Click("Button19");
  // The IV word packs five bits per value from the low end in the order HP, Atk, Def, Spe, SpA,
  // SpD: 12, 18, 25, 29, 18, 10 gives 152ee64c. The PID agrees with the rest of its line:
  // 0xAE75BAE1 mod 25 is 12 (Serious), it is odd (ability 2), and its low byte 0xE1 is 225.
  EXPECT_EQ(run.lines, (Lines{"IVs 152ee64c , 0C",
                              "Candidate 1 = 0x5C26D271 , PID = 0xAE75BAE1 Serious, ability = 2 gender value = 225",
                              "------------------------------------------------------------"}));
  EXPECT_EQ(f.Text("ListSeed"), "0x5C26D271");

  // The nature picked above stays in place. The field still holds the seed of the first search, so
  // the check after the click also shows that a failed search overwrites it.
  for (const char* iv : {"ListHP", "ListAtk", "ListDef", "ListSAtk", "ListSDef", "ListAgi"}) f.Preset(iv, "0");
  f.Click("Button19");  // no seed gives these IVs with that nature
  EXPECT_EQ(f.Text("ListSeed"), "not found");

  f.Preset("ListShinyTID", "12345");
  f.Preset("ListShinyPID", "0xAE75BAE1");
  f.Click("ListGetSID");
  // The PID halves give 0xAE75 ^ 0xBAE1 = 0x1494, and with the trainer ID 0x3039 that makes
  // 0x24AD, or 9389. A PID is shiny when the XOR of its halves and both IDs is below 8, so the low
  // three bits are free: 0x24A8 to 0x24AF, printed as 09384-09391.
  EXPECT_EQ(run.lines.back(), "Done: the secret ID is 09384-09391 ");
  EXPECT_EQ(FirstJapaneseLine(run.Read()), "");
}

TEST_F(ListsInEnglish, EncounterReadsTheEnglishTerrainAndKeepsItsNumbers) {
  // Builds a fresh form for each call, so no setting carries over between languages, and returns a
  // copy of the bare lines because the run ends with the lambda.
  const auto plan = [](Language language, const char* terrain) {
    ToolRun run(language);
    run.form.Preset("ListEncountTarget", "2000");
    run.form.Preset("ListEncountType", terrain);
    run.form.Click("Button14");
    return run.lines;
  };
  EXPECT_EQ(plan(Language::English, "Grass/Cave"),
            (Lines{"The target is 2000 calls; the 128-step walk at the end takes the party size 3 off it, so the aim "
                   "is 1997.",
                   "Encounter checks to make : 1477"}));
  EXPECT_EQ(plan(Language::Japanese, "草むら・ダンジョン")[1], "発生させるエンカウント判定回数 : 1477回");
  // Surfing: the same numbers as in Japanese.
  const Lines surf = plan(Language::English, "Surf"), surfJa = plan(Language::Japanese, "なみのり");
  ASSERT_EQ(surf.size(), 2u);
  ASSERT_EQ(surfJa.size(), 2u);
  // The wording differs between the languages, so just the digit runs of the result line are
  // compared. The size checks above make index 1 valid.
  EXPECT_EQ(Numbers(surf[1]), Numbers(surfJa[1]));
  EXPECT_EQ(FirstJapaneseLine(Joined(surf)), "");
  // In English the Japanese item is no terrain.
  EXPECT_EQ(plan(Language::English, "草むら・ダンジョン"), Lines{"Error"});
}

TEST_F(ListsInEnglish, IvListFilesAndNotes) {
  // Runs the same list with the same seed and count in either language; the items are passed in
  // because each form reads them in its own language. The memo text and opened files are returned
  // by value, as the form is gone afterwards.
  const auto write = [](Language language, const char* type, const char* nature, const char* any) {
    ToolRun run(language);
    HeadlessForm& f = run.form;
    f.Preset("ListCount", "400");
    f.Preset("ListSeed", "0x5C26D271");
    f.Pick("ListSync", 13);  // Jolly
    f.Preset("ListType", type);
    f.Preset("ListNatureFilter", nature);
    f.Preset("ListAbilityFilter", any);
    f.Preset("ListHiddenTypeFilter", any);
    for (const char* iv : {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVAgiFilter",
                           "ListIVSAtkFilter", "ListIVSDefFilter"})
      f.Preset(iv, "0");
    f.Click("Button16");
    return std::make_pair(run.Read(), f.Opened());
  };
  // Both runs write into the same temporary folder. Their file names differ by language, so
  // neither overwrites the other's and the pairs can be compared below.
  const auto [jaRead, jaOpened] = write(Language::Japanese, "シンクロ有り", "ようき", "指定無し");
  const auto [enRead, enOpened] = write(Language::English, "Sync", "Jolly", "Any");
  EXPECT_EQ(FirstJapaneseLine(enRead), "");
  // Three files are written per run, but the filtered list is the one that gets opened.
  EXPECT_EQ(enOpened, Lines{"Filter.txt"});
  // Each English file beside its Japanese one.
  const std::pair<std::string, std::string> files[] = {
      {"Filter.txt", "フィルタ.txt"},
      {"Synchronize (13 - Jolly) Normal-DP + 0.txt", "シンクロ有り(13 - ようき) Normal-DP + 0.txt"},
      {"Uncorrected list Normal-DP.txt", "補正無しリスト Normal-DP.txt"},
  };
  Lines all;
  for (const auto& [en, ja] : files) all.insert(all.end(), {en, ja});
  std::sort(all.begin(), all.end());
  // The whole folder must match, so a stray file fails the test just as an absent one does.
  // Sorting the expected names puts them in the order FilesHere returns.
  ASSERT_EQ(FilesHere(), all);
  for (const auto& [name, ja] : files) {
    SCOPED_TRACE(name);
    const std::string en = ReadDecoded(name);
    EXPECT_EQ(FirstJapaneseLine(en), "");
    // Without a line break find gives npos, npos + 1 wraps to 0 and the text compared is empty, so
    // the check fails instead of matching a partial header.
    EXPECT_EQ(en.substr(0, en.find('\n') + 1),
              "Frame,HP,Atk,Def,SpA,SpD,Spe,Nature,Hidden Power,Power,Ability,Gender value\r\n");
    // An unfiltered file has a header and 400 rows, 401 lines. How many rows pass the filter is
    // not fixed here; more than 20 lines makes sure the row comparison below has something to
    // compare.
    EXPECT_GT(SplitLines(en).size(), name == "Filter.txt" ? 20u : 400u);
    ExpectSameRows(ReadDecoded(ja), en);
  }
  const Lines firstRow = SplitLines(ReadDecoded(files[1].first));
  EXPECT_EQ(firstRow[1].rfind("00000,", 0), 0u) << firstRow[1];
}

TEST_F(ListsInEnglish, IvListEveryNatureAndItsNotes) {
  ToolRun run(Language::English);
  HeadlessForm& f = run.form;
  f.Preset("ListCount", "20000000");  // set down to 1000000, with a note
  f.Preset("ListOffsetB", "-1");      // refused, with a note, before anything is written
  f.Click("Button16");
  EXPECT_EQ(f.MemoLines("ListMemo"), (Lines{"The count is too large to be safe, so it is set to 1000000",
                                           "Enter a number of 0 or more in the Unused field"}));
  f.Preset("ListOffsetB", "0");
  f.Preset("ListType", "シンクロ有り");  // a Japanese item is no type in English
  f.Click("Button16");
  EXPECT_EQ(run.lines.back(), "Failed");
  // The refused click and the failed click must both leave the folder empty; otherwise the file
  // count after the third click would not be that click's own.
  EXPECT_TRUE(FilesHere().empty());

  f.Preset("ListCount", "3");
  f.Preset("ListType", "Sync");
  f.Preset("ListNatureFilter", "Any");
  f.Pick("ListSync", 25);  // every nature
  f.Click("Button16");
  // One corrected list for each of the 25 natures, plus the filter file and the uncorrected list.
  EXPECT_EQ(FilesHere().size(), 25u + 2u);
  EXPECT_EQ(FirstJapaneseLine(run.Read()), "");
  const std::string filter = ReadDecoded("Filter.txt");
  EXPECT_EQ(FirstJapaneseLine(filter), "");
  // The text before the first column header is the heading of the first nature, so the filter file
  // has a section per nature, starting at Hardy.
  EXPECT_EQ(filter.substr(0, filter.find("Frame")), "Synchronize Hardy \r\n\r\n");
  EXPECT_NE(filter.find("Synchronize Quirky \r\n"), std::string::npos);
  // The natures are numbered 0 to 24, which makes 24 the last file; the picked item 25 stands for
  // all of them.
  EXPECT_TRUE(fs::exists("Synchronize (24 - Quirky) Normal-DP + 0.txt"));
}

TEST_F(ListsInEnglish, SeedDumpFileAndItsBox) {
  ToolRun run(Language::English);
  run.form.Preset("ListSeed", "0");
  run.form.Click("Button10");
  ASSERT_EQ(FilesHere(), Lines{"seed_dump.txt"});
  const std::string dump = ReadDecoded("seed_dump.txt");
  EXPECT_EQ(FirstJapaneseLine(dump), "");
  const Lines lines = SplitLines(dump);
  // The dump counts from 0 to 65536 with both ends included, hence 65537 lines; the last index is
  // checked below.
  ASSERT_EQ(lines.size(), 65537u);
  EXPECT_EQ(lines[0], "0000000,00000000,PID 0x00000000,30,11,26,19,20,17,(2938E97E)");
  EXPECT_EQ(lines[65536].rfind("0065536,", 0), 0u) << lines[65536];

  // The dump written above has to go first, since a folder cannot be created under the name of an
  // existing file.
  fs::remove("seed_dump.txt");
  fs::create_directory("seed_dump.txt");  // a folder in the file's place: it cannot be created
  run.form.Click("Button10");
  EXPECT_EQ(run.form.Boxes(), Lines{"Cannot create the output file \"seed_dump.txt\" in the folder \"" +
                                    fs::current_path().string() + "\": a folder of that name is in the way"});
}

TEST_F(ListsInEnglish, PidTabMemoLines) {
  ToolRun run(Language::English);
  HeadlessForm& f = run.form;
  f.Preset("NatureList", "Timid");
  f.Preset("AblityList", "Any");
  f.Click("Button3");  // every pattern on, then the calculation
  const Lines timid = f.MemoLines("CheckMemo");
  ASSERT_GE(timid.size(), 3u);
  EXPECT_EQ(timid[0], "IVs = 3FFFFFFF, HP 31, Atk 31, Def 31, SpA 31, SpD 31, Spe 31 ");
  // Matches whole lines, trailing blank included, so a change in spacing fails as well as a change
  // in value.
  const auto has = [&](const std::string& line) { return std::find(timid.begin(), timid.end(), line) != timid.end(); };
  EXPECT_TRUE(has("PID:0948350085 , Nature:0A(Timid) , Ability 2 , Gender value:133 , Normal-GBA"));
  EXPECT_TRUE(has("PID:2034429810 , Nature:0A(Timid) , Ability 1 , Gender value:114 , Normal D/P or GBA - seed 3332356152 "));
  EXPECT_TRUE(has("PID:0296314960 , Nature:0A(Timid) , Ability 1 , Gender value:080 , UncommonGBAEvent : UnRestricted"));
  {
    // The same lines as in Japanese.
    ToolRun ja(Language::Japanese);
    ja.form.Preset("NatureList", "おくびょう");
    ja.form.Click("Button3");
    // Names differ between the languages, so the number of lines is what is compared. This inner
    // run switches to Japanese while the outer form is alive; English has to be back when the
    // block ends, as the items preset next are English.
    EXPECT_EQ(ja.form.MemoLines("CheckMemo").size(), timid.size());
  }
  // The ability filter reads the English item; a Japanese nature passes nothing.
  f.Preset("AblityList", "Ability 1");
  f.Click("Button3");
  EXPECT_EQ(f.MemoLines("CheckMemo")[1].find("Ability 2"), std::string::npos);
  f.Preset("NatureList", "おくびょう");
  f.Click("Button3");
  // Just the IV header is left when no result passes the nature filter.
  EXPECT_EQ(f.MemoLines("CheckMemo").size(), 1u);

  f.Preset("GPID", "948350085");
  f.Click("Button9");  // PID to IVs
  const Lines ivs = f.MemoLines("CheckMemo");
  ASSERT_GE(ivs.size(), 2u);
  // The fields follow from the number: 948350085 mod 25 is 10 (0A, Timid), it is odd (ability 2),
  // and its low byte is 133.
  EXPECT_EQ(ivs[0], "PID  948350085 , 0A(Timid)  ,Ability 2 , Gender value 133");
  EXPECT_NE(ivs[1].find(", Hidden Power:"), std::string::npos) << ivs[1];

  f.Preset("TIDEdit", "12345");
  f.Preset("SIDEdit", "54321");
  f.Click("z");  // Chain Shiny
  // The IDs are printed in hexadecimal: 12345 is 3039 and 54321 is D431.
  EXPECT_EQ(f.MemoLines("CheckMemo")[0],
            "IVs = 3FFFFFFF, HP 31, Atk 31, Def 31, SpA 31, SpD 31, Spe 31, ID:3039  SID:D431");

  f.Click("checkIV");
  // The verdict is the last line, so the values stand one before it. GPID still holds 948350085
  // from above, which is 3886AC85.
  EXPECT_EQ(run.lines[run.lines.size() - 2], "IVs = 3FFFFFFF , PID = 3886AC85");
  f.Preset("GPID", "1");
  f.Click("checkIV");
  EXPECT_EQ(run.lines.back(), "No combination matches");
  // This file was not created, so the drop has to report it in the memo.
  f.Drop({(dir_ / "none.pkm").string()});
  EXPECT_EQ(run.lines.back(), "The file could not be opened");
  EXPECT_EQ(FirstJapaneseLine(run.Read()), "");
}

TEST_F(ListsInEnglish, ShinyAndRestrictedSearches) {
  // Ticks the same three pattern boxes for either search and language, so that the files differ in
  // wording alone. It returns everything shown during the run next to what the memo holds at the
  // end.
  const auto search = [](Language language, const char* nature, const char* any, const char* button) {
    ToolRun run(language);
    HeadlessForm& f = run.form;
    f.Preset("ShinyNatureFilter", nature);
    f.Preset("ShinyAbilityFilter", any);
    f.Preset("ShinyIVHiddenPowerTypeFilter", any);
    for (const char* box : {"ShinyCheck4", "ShinyCheck7", "ShinyCheck8"}) f.PresetChecked(box, true);
    f.Click(button);
    return std::make_pair(run.Read(), f.MemoLines("CheckMemo"));
  };
  const auto [shiny, shinyEnd] = search(Language::English, "Jolly", "Any", "Button5");
  EXPECT_EQ(FirstJapaneseLine(shiny), "");
  // The memo ends with this single line although progress was shown before it. Progress can
  // therefore be checked only in the recorded text, as below.
  EXPECT_EQ(shinyEnd, Lines{"Shiny PID and IV search done. The results are in shiny_search.csv."});
  EXPECT_NE(shiny.find("Searching with ID:34132 SID:20589.\nThis takes a long time. Start the search?"),
            std::string::npos);
  EXPECT_NE(shiny.find("CheckMemo: About 98% done\n"), std::string::npos);
  // The return value is dropped: this run is made for its out.csv, which is compared with the
  // English file further down.
  search(Language::Japanese, "ようき", "指定無し", "Button5");

  const auto [restricted, restrictedEnd] = search(Language::English, "Jolly", "Any", "Button8");
  EXPECT_EQ(FirstJapaneseLine(restricted), "");
  EXPECT_EQ(restrictedEnd, Lines{"Restricted search done. The results are in restricted_search.csv."});
  search(Language::Japanese, "ようき", "指定無し", "Button8");

  // Sorting goes by byte value, so the capital R comes before the lower-case names.
  ASSERT_EQ(FilesHere(), (Lines{"Restricted.csv", "out.csv", "restricted_search.csv", "shiny_search.csv"}));
  for (const auto& [ja, en] : {std::pair{"out.csv", "shiny_search.csv"}, {"Restricted.csv", "restricted_search.csv"}}) {
    SCOPED_TRACE(en);
    const std::string text = ReadDecoded(en);
    EXPECT_EQ(FirstJapaneseLine(text), "");
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "PID,Nature,Gender value,Ability,HP,Atk,Def,SpA,SpD,Spe,Hidden Power,Power,Pattern,etc\r\n");
    EXPECT_GT(SplitLines(text).size(), 10u);
    ExpectSameRows(ReadDecoded(ja), text);
  }

  ToolRun caution(Language::English);
  caution.form.Click("Button6");
  ASSERT_EQ(caution.form.Boxes().size(), 1u);
  EXPECT_EQ(FirstJapaneseLine(caution.form.Boxes()[0]), "");
  ToolRun badIds(Language::English);
  // One past the largest 16-bit ID. The full list of boxes is compared, so the refusal must be the
  // one box shown.
  badIds.form.Preset("TIDEdit", "65536");
  badIds.form.Click("Button5");
  EXPECT_EQ(badIds.form.Boxes(), Lines{"Enter a TID and SID from 0 to 65535"});
}

}  // namespace
}  // namespace app
