/*
 * Drives the PID tab through a headless form: the tests preset fields, click buttons or drop
 * files, then compare the memo, the error texts and the fields written. A PID comes from GPID or a
 * file; the IVs come from six fields, or from one word with five bits per value that Button1
 * unpacks and Button15 packs. Button9 and z empty the memo before they write, while checkIV and
 * dropped files add to it. The handlers also differ in how they read numbers and in which fields
 * they read, which ReadLog records in order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "core/rng.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A headless form that notes every field a handler reads, in order.
class ReadLog : public HeadlessForm {
 public:
  // Handlers reach this override through the virtual call. A test that wants a value without
  // adding to the log calls HeadlessForm::Text by its qualified name.
  std::string Text(std::string_view control) const override {
    reads.emplace_back(control);
    return HeadlessForm::Text(control);
  }
  // Mutable because Text is const and still has to add to the log.
  mutable std::vector<std::string> reads;
};

// The memo holds this line before anything is done, so it stays first after handlers that append
// and is gone after those that clear.
const std::string kStartLine = "pkmファイルを放り込むとチェックします";

// ---- PID to IVs ----

TEST(PidToIvsForm, ClearsTheMemoThenWritesHeaderAndRuns) {
  ReadLog form;
  form.Click("Button9");
  EXPECT_EQ(form.reads, std::vector<std::string>{"GPID"});
  const auto lines = form.MemoLines("CheckMemo");
  ASSERT_EQ(lines.size(), 16u);
  // 2034429810 is 0x7942EF72: mod 25 it is 10 (0A), it is even (特性１), and its low byte 0x72 is
  // 114.
  EXPECT_EQ(lines[0], "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114");
  EXPECT_EQ(lines[6], "HP 31 攻撃 31 防御 31 特攻 31 特防 31 素早さ 31 , めざめるパワー:あく 70 , Normal GBA/DP");
}

// Button9 reads the text as a floating-point number and cuts off the fraction, so 2034429810.9 is
// not rounded up and blanks or an exponent are accepted. -1 wraps to 4294967295. Hexadecimal is
// refused here, though checkIV takes it.
TEST(PidToIvsForm, GpidIsReadAsADecimalNumber) {
  const struct {
    const char* text;
    const char* header;  // first line, or "" when the text is refused
  } cases[] = {
      {"4294967295", "性格値 4294967295 , 14(おだやか)  ,特性２ , 性別値 255"},
      {"-1", "性格値 4294967295 , 14(おだやか)  ,特性２ , 性別値 255"},
      {"2034429810.9", "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114"},
      {" 2.0344298109e9 ", "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114"},
      {"1e19", "性格値          0 , 00(がんばりや)  ,特性１ , 性別値   0"},  // past the 64-bit range
      {"0x7942EF72", ""},
  };
  for (const auto& c : cases) {
    HeadlessForm form;
    form.Preset("GPID", c.text);
    form.Click("Button9");
    const auto lines = form.MemoLines("CheckMemo");
    // An empty expected header marks a text that must be refused: the error quotes the text as
    // typed.
    if (*c.header) {
      EXPECT_TRUE(form.Errors().empty()) << c.text;
      ASSERT_FALSE(lines.empty()) << c.text;
      EXPECT_EQ(lines[0], c.header) << c.text;
    } else {
      EXPECT_EQ(form.Errors(), std::vector<std::string>{std::string("'") + c.text + "' は浮動小数点数ではありません."});
      EXPECT_EQ(form.Text("CheckMemo"), "");  // cleared before the read failed
    }
  }
}

// ---- the IV word ----

const std::vector<std::string> kIvFields = {"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"};

// The qualified call skips the virtual override, so reading the results from a ReadLog does not
// add to its reads.
std::vector<std::string> IvTexts(const HeadlessForm& form) {
  std::vector<std::string> out;
  for (const std::string& f : kIvFields) out.push_back(form.HeadlessForm::Text(f));
  return out;
}

// Button1 unpacks five bits at a time from the low end. 1000 is 0x3E8: the low five bits give HP
// 8, the next five give Atk 31, and the rest are 0. Both 0x and $ introduce hexadecimal.
TEST(IvWordForm, WordToFields) {
  const struct {
    const char* word;
    std::vector<std::string> ivs;  // HP, Atk, Def, Spe, SpA, SpD
  } cases[] = {
      {"0x3FFFFFFF", {"31", "31", "31", "31", "31", "31"}},
      {"0xFFFFFFFF", {"31", "31", "31", "31", "31", "31"}},  // bits 30 and 31 ignored
      {"1000", {"8", "31", "0", "0", "0", "0"}},
      {"$8000", {"0", "0", "0", "1", "0", "0"}},  // bit 15 is the first bit of Spe
  };
  for (const auto& c : cases) {
    ReadLog form;
    // 7 is in none of the expected results, so a field the handler failed to write would be
    // noticed.
    for (const std::string& f : kIvFields) form.Preset(f, "7");
    form.Preset("Edit1", c.word);
    // Empties the record of writes after the presets, so the check below sees the handler's own
    // writes and their order.
    form.ClearWrites();
    form.Click("Button1");
    EXPECT_EQ(form.reads, std::vector<std::string>{"Edit1"});
    EXPECT_EQ(IvTexts(form), c.ivs) << c.word;
    EXPECT_EQ(form.Writes(), kIvFields);
  }
  HeadlessForm bad;
  // This value needs 33 bits and is refused. The six fields keep their starting value 31, which
  // shows that nothing is written on a failed read.
  bad.Preset("Edit1", "0x1FFFFFFFF");
  bad.Click("Button1");
  EXPECT_EQ(bad.Errors(), std::vector<std::string>{"'0x1FFFFFFFF' は整数ではありません."});
  EXPECT_EQ(IvTexts(bad), std::vector<std::string>(6, "31"));
}

// Button15 shifts the values by 0, 5, 10, 15, 20 and 25 bits and adds them: 1, 2, 3, 4, 5, 6 gives
// 0x0C520C41. Since nothing is masked, 32 in the last field becomes 0x40000000, and -1 in the
// first fills the word.
TEST(IvWordForm, FieldsToWord) {
  const struct {
    std::vector<std::string> ivs;  // HP, Atk, Def, Spe, SpA, SpD
    const char* word;
  } cases[] = {
      {{"31", "31", "31", "31", "31", "31"}, "0x3FFFFFFF"},
      {{"0", "0", "0", "0", "0", "32"}, "0x40000000"},  // no range check: carries into bit 30
      {{"1", "2", "3", "4", "5", "6"}, "0x0C520C41"},
      {{"-1", "0", "0", "0", "0", "0"}, "0xFFFFFFFF"},
  };
  for (const auto& c : cases) {
    ReadLog form;
    for (size_t i = 0; i < 6; ++i) form.Preset(kIvFields[i], c.ivs[i]);
    form.Click("Button15");
    EXPECT_EQ(form.reads, kIvFields);
    EXPECT_EQ(form.HeadlessForm::Text("Edit1"), c.word);
  }
  // Read in field order: the first bad field in that order is the one named.
  HeadlessForm bad;
  bad.Preset("GIVSAtk", "a");
  bad.Preset("GIVAgi", "b");
  bad.Click("Button15");
  EXPECT_EQ(bad.Errors(), std::vector<std::string>{"'b' は整数ではありません."});
  // The word keeps its starting value because the failed read comes before the write.
  EXPECT_EQ(bad.Text("Edit1"), "0x3FFFFFFF");
}

TEST(IvWordForm, RoundTripRestoresInRangeFields) {
  HeadlessForm form;
  const std::vector<std::string> ivs = {"0", "17", "31", "5", "30", "1"};
  for (size_t i = 0; i < 6; ++i) form.Preset(kIvFields[i], ivs[i]);
  form.Click("Button15");
  // Overwrites the fields between packing and unpacking, so the values compared can have come only
  // from the word in Edit1.
  for (const std::string& f : kIvFields) form.Preset(f, "9");
  form.Click("Button1");
  EXPECT_EQ(IvTexts(form), ivs);
}

// ---- Chain Shiny ----

TEST(ChainShinyForm, StartUpFields) {
  ReadLog form;
  form.Click("z");
  EXPECT_EQ(form.reads, (std::vector<std::string>{"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef",
                                                  "TIDEdit", "SIDEdit"}));
  const auto lines = form.MemoLines("CheckMemo");
  ASSERT_EQ(lines.size(), 4u);
  // The IDs appear in hexadecimal: the starting values 34132 and 20589 are 8554 and 506D.
  EXPECT_EQ(lines[0], "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31, ID:8554  裏ID:506D");
  // 2433238071 is 0x91084437. Its halves give 0x9108 ^ 0x4437 = 0xD53F, the IDs give 0x8554 ^
  // 0x506D = 0xD539, and the two differ by 6, below the shiny limit of 8.
  EXPECT_EQ(lines[1], "性格値:2433238071 , 性格:15(おとなしい) , 特性２ , 性別値:055 , Chain Shiny");
  EXPECT_EQ(lines[3], "性格値:1188205549 , 性格:18(きまぐれ) , 特性２ , 性別値:237 , Chain Shiny");
}

TEST(ChainShinyForm, IdsAndOutOfRangeIvs) {
  HeadlessForm defaults;
  defaults.Click("z");
  const auto base = defaults.MemoLines("CheckMemo");

  HeadlessForm wide;  // IDs above 65535: another header, the same PIDs
  wide.Preset("TIDEdit", std::to_string(34132 + 0x30000));
  wide.Click("z");
  auto lines = wide.MemoLines("CheckMemo");
  EXPECT_EQ(lines[0], "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31, ID:38554  裏ID:506D");
  // The first line is left out because the wider ID changes it. The PIDs agree since the added
  // 0x30000 lies above the low 16 bits.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), std::vector<std::string>(base.begin() + 1, base.end()));

  HeadlessForm noId;  // a field that is no integer reads as 1, silently
  noId.Preset("SIDEdit", "abc");
  noId.Click("z");
  EXPECT_TRUE(noId.Errors().empty());
  EXPECT_NE(noId.MemoLines("CheckMemo")[0].find("ID:8554  裏ID:0001"), std::string::npos);

  HeadlessForm spill;  // SpD 32 pushes the second half past 15 bits: the header only
  spill.Preset("GIVSDef", "32");
  spill.Click("z");
  EXPECT_EQ(spill.MemoLines("CheckMemo"),
            std::vector<std::string>{"個体値 = 41FFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 32, 素早さ 31, ID:8554  裏ID:506D"});

  HeadlessForm bad;
  bad.Preset("GIVDef", "3.0");
  bad.Click("z");
  EXPECT_EQ(bad.Errors(), std::vector<std::string>{"'3.0' は整数ではありません."});
  // Even the starting line is gone, so the memo is emptied before the IV fields are read. Unlike
  // an ID, an IV that is no integer stops the run with an error.
  EXPECT_EQ(bad.Text("CheckMemo"), "");
}

// ---- checkIV ----

TEST(CheckIvForm, PatternLabelWithoutReadingTheIds) {
  // The same PID in decimal and in hexadecimal; checkIV reads GPID as an integer and accepts both.
  for (const char* gpid : {"2034429810", "0x7942EF72"}) {
    ReadLog form;
    // An ID that cannot be read would matter only if it were read. For this PID the pattern is
    // found without the IDs, as the list of reads shows.
    form.Preset("SIDEdit", "not a number");
    form.Click("checkIV");
    EXPECT_EQ(form.reads, (std::vector<std::string>{"GPID", "GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk",
                                                    "GIVSDef"}))
        << gpid;
    EXPECT_TRUE(form.Errors().empty());
    EXPECT_EQ(form.MemoLines("CheckMemo"),
              (std::vector<std::string>{kStartLine, "個体値 = 3FFFFFFF , 性格値 = 7942EF72", " Normal GBA/DP"}));
  }
}

TEST(CheckIvForm, ChainShinyVerdictReadsTheIds) {
  ReadLog form;
  form.Preset("GPID", "2433238071");
  form.Click("checkIV");
  // This PID needs the IDs for its verdict, so they are read last, TID before SID.
  EXPECT_EQ(form.reads.back(), "SIDEdit");
  EXPECT_EQ(form.reads[form.reads.size() - 2], "TIDEdit");
  auto lines = form.MemoLines("CheckMemo");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"個体値 = 3FFFFFFF , 性格値 = 91084437", "Chain Shiny"}));

  // Flipping this bit changes the XOR of the PID halves and IDs from 6 to 14, which is past the
  // shiny limit of 8, so the verdict turns into no match.
  form.Preset("GPID", std::to_string(2433238071u ^ (1u << 19)));  // bit 3 of the high half
  form.Click("checkIV");
  lines = form.MemoLines("CheckMemo");
  EXPECT_EQ(lines.back(), "一致する組み合わせは見つかりませんでした");
  // The starting line plus two lines for each of the two checks.
  EXPECT_EQ(lines.size(), 5u);  // the memo is not emptied between checks
}

TEST(CheckIvForm, GpidThatIsNoIntegerAddsNothing) {
  // Integer reading is stricter than that of Button9: even a fraction of .0 is refused. The memo
  // keeps its starting line, as nothing is cleared or added.
  for (const char* gpid : {"2034429810.0", "abc", ""}) {
    HeadlessForm form;
    form.Preset("GPID", gpid);
    form.Click("checkIV");
    EXPECT_EQ(form.Errors(), std::vector<std::string>{std::string("'") + gpid + "' は整数ではありません."});
    EXPECT_EQ(form.MemoLines("CheckMemo"), std::vector<std::string>{kStartLine});
  }
  HeadlessForm wide;  // a 64-bit text keeps its low 32 bits
  wide.Preset("GPID", std::to_string(0x100000000ull + 2034429810u));
  wide.Click("checkIV");
  EXPECT_EQ(wide.MemoLines("CheckMemo").back(), " Normal GBA/DP");
}

// ---- dropped pkm files ----

class DropForm : public testing_support::FilesInTempFolder {
 protected:
  // A record with the given fields and every other byte 0.
  std::string Record(const std::string& name, uint32_t pid, uint32_t ivWord, uint16_t tid = 0, uint16_t sid = 0) {
    // The record is 136 bytes, with the PID at 0, the IDs at 12 and 14 and the IV word at 56. A
    // test sets just these, and the rest stays 0.
    std::string bytes(136, '\0');
    const auto put = [&](size_t at, uint32_t v, int n) {
      // Writes the lowest byte first: 0x7942EF72 becomes 72 EF 42 79, the same four bytes the
      // short file below is made of.
      for (int i = 0; i < n; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, pid, 4);
    put(12, tid, 2);
    put(14, sid, 2);
    put(56, ivWord, 4);
    return Raw(name, bytes);
  }
  // Returns the path as text, which is both what Drop is given and the line expected in the memo.
  std::string Raw(const std::string& name, const std::string& bytes) { return Write(name, bytes); }
};

TEST_F(DropForm, EachFileAddsPathValuesAndVerdict) {
  // Generating the PID and IV word together from the first pattern gives a pair that must be
  // recognised, so no values have to be copied by hand.
  const rng::Creature one = rng::Generate(0, rng::kPatternCatalogue[0]);
  const std::string a = Record("pattern1.pkm", one.pid, one.ivWord);
  const std::string b = Record("two bits 'set' ポケモン.pkm", one.pid, one.ivWord | 0xC0000000u);  // bits 30, 31: shown only
  const std::string c = Record("chain.pkm", 2433238071u, 0x3FFFFFFF, 34132, 20589);
  const std::string empty = Raw("empty.pkm", "");
  // Only a PID: the IV word past the end reads as FFFFFFFF, all six IVs 31.
  const std::string shortFile = Raw("short.pkm", std::string("\x72\xEF\x42\x79", 4));
  HeadlessForm form;
  // One drop with five files: each adds its path, its values and its verdict, in the order given.
  // The empty file reads as FFFFFFFF for both words and matches nothing.
  form.Drop({a, b, c, empty, shortFile});
  char values[64];
  std::snprintf(values, sizeof values, "個体値 = %08X , 性格値 = %08X", one.ivWord, one.pid);
  char values2[64];
  std::snprintf(values2, sizeof values2, "個体値 = %08X , 性格値 = %08X", one.ivWord | 0xC0000000u, one.pid);
  EXPECT_EQ(form.MemoLines("CheckMemo"),
            (std::vector<std::string>{kStartLine, a, values, " Normal GBA/DP", b, values2, " Normal GBA/DP", c,
                                      "個体値 = 3FFFFFFF , 性格値 = 91084437", "Chain Shiny", empty,
                                      "個体値 = FFFFFFFF , 性格値 = FFFFFFFF", "一致する組み合わせは見つかりませんでした",
                                      shortFile, "個体値 = FFFFFFFF , 性格値 = 7942EF72", " Normal GBA/DP"}));
  EXPECT_TRUE(form.Boxes().empty());
}

TEST_F(DropForm, AFileThatCannotBeOpenedIsSaidAndTheDropGoesOn) {
  const rng::Creature one = rng::Generate(0, rng::kPatternCatalogue[0]);
  const std::string first = Record("first.pkm", one.pid, one.ivWord);
  const std::string third = Record("third.pkm", one.pid, one.ivWord);
  const std::string folder = (dir_ / "a folder.pkm").string();
  // A folder has an existing path but cannot be read as a file, while the vanished path does not
  // exist at all. Both must give the same message.
  fs::create_directory(folder);
  const std::string vanished = (dir_ / "vanished.pkm").string();
  HeadlessForm form;
  form.Drop({first, folder, third, vanished});
  const auto lines = form.MemoLines("CheckMemo");
  // The starting line, three lines for each of the two readable files and two for each of the two
  // that cannot be opened: 1 + 3 + 2 + 3 + 2.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], first);
  EXPECT_EQ(lines[3], " Normal GBA/DP");
  EXPECT_EQ(lines[4], folder);
  EXPECT_EQ(lines[5], "ファイルを開けませんでした");
  EXPECT_EQ(lines[6], third);
  EXPECT_EQ(lines[8], " Normal GBA/DP");
  EXPECT_EQ(lines[9], vanished);
  EXPECT_EQ(lines[10], "ファイルを開けませんでした");
  EXPECT_TRUE(form.Boxes().empty());
}

TEST_F(DropForm, DropsAccumulateAndTheMemoCanBeCopiedAndCleared) {
  const rng::Creature one = rng::Generate(0, rng::kPatternCatalogue[0]);
  const std::string a = Record("same.pkm", one.pid, one.ivWord);
  HeadlessForm form;
  form.Drop({a});
  form.Drop({a});
  const auto lines = form.MemoLines("CheckMemo");
  ASSERT_EQ(lines.size(), 7u);
  // The second drop of the same file repeats its three lines in full; duplicates are not merged.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
            std::vector<std::string>(lines.begin() + 4, lines.end()));
  form.Click("Button4");
  EXPECT_EQ(form.Clipboard(), form.Text("CheckMemo"));
  EXPECT_EQ(form.Clipboard().rfind(kStartLine + "\n" + a + "\n", 0), 0u);
  form.Click("Button7");
  EXPECT_EQ(form.Text("CheckMemo"), "");
  // Copying an emptied memo replaces the earlier clipboard text with an empty one instead of
  // leaving it there.
  form.Click("Button4");
  EXPECT_EQ(form.Clipboard(), "");
}

}  // namespace
}  // namespace app
