// The whole command line in English: --help, the manual page, and runs of every tool that reach
// their memo lines, boxes (ranges, conversion errors, confirmations, files that cannot be made)
// and files. Nothing the user reads may hold Japanese script: not stdout, not stderr, not a file's
// name, not a file's text (decoded from code page 932 as the program writes it).
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/cli.h"
#include "app/tool.h"
#include "core/cp932.h"
#include "core/lang.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/japanese_script.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::FirstJapaneseLine;

// What English shows for a text of the program: a combo item typed with --set, a file name.
std::string En(std::string_view japanese) { return std::string(rng::TrIn(rng::Language::English, japanese)); }

struct Outcome {
  int code = -1;
  std::string out, err;
  std::map<std::string, std::string> files;  // every file the run left in the folder: name, bytes
};

// `rngcalc --lang en ARGS...` in the current folder, `input` on stdin; with `stop`, a signal has
// already asked the run to stop.
Outcome RunEnglish(const std::vector<std::string>& args, const std::string& input = "",
                   const std::atomic<int>* stop = nullptr) {
  std::vector<std::string_view> argv = {"rngcalc", "--lang", "en"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::ostringstream out, err;
  std::istringstream in(input);
  Outcome o;
  o.code = RunCli(argv, out, err, in, stop);
  o.out = out.str();
  o.err = err.str();
  o.files = testing_support::FilesIn(fs::current_path());
  return o;
}

// Each place of a run's output that holds Japanese script, with the first such line; "" when none.
// The files must still be whole code-page-932 lines with CR LF ends.
std::string Faults(const Outcome& o) {
  std::string found;
  const auto look = [&found](const std::string& where, std::string_view text) {
    const std::string line = FirstJapaneseLine(text);
    if (!line.empty()) found += "\n  " + where + ": " + line;
  };
  look("stdout", o.out);
  look("stderr", o.err);
  for (const auto& [name, bytes] : o.files) {
    look("file name", name);
    look("file " + name, rng::FromCp932(bytes));
    const std::string lines = testing_support::LinesFault(bytes);
    if (!lines.empty()) found += "\n  file " + name + ": " + lines;
  }
  return found;
}

std::string Joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
  return out;
}

struct Row {
  std::vector<std::string> args;  // the tool's name first
  int code = 0;                   // the exit code the run ends with
  std::string input = {};         // stdin: the answer to a confirmation
  bool writes = true;             // a tool that writes files writes them (when the run ends well)
};

// Every tool at least once, with small ranges; the combos set by their English items. Rows that
// end in a box say so by their exit code 1.
std::vector<Row> Runs() {
  const auto set = [](std::string_view control, std::string_view text) {
    return std::vector<std::string>{"--set", std::string(control) + "=" + std::string(text)};
  };
  const auto with = [](std::vector<std::string> args, std::initializer_list<std::vector<std::string>> options) {
    for (const std::vector<std::string>& o : options) args.insert(args.end(), o.begin(), o.end());
    return args;
  };
  const std::vector<std::string> smallIvList = with({"iv-list"}, {set("ListCount", "5")});
  const std::vector<std::string> smallTarget =
      with({"target-search"}, {set("SearchDelayMin", "600"), set("SearchDelayMax", "604"), set("SearchFrameMax", "30")});
  const std::vector<std::string> smallWild = with(
      {"wild-search"}, {set("WildSearchDelayMin", "600"), set("WildSearchDelayMax", "604"), set("WildSearchFrameMax", "30")});
  const std::vector<std::string> smallEgg = {"--set", "EggSearchDelayMin=600", "--set", "EggSearchDelayMax=604"};
  return {
      {{"ivs-to-pid"}},
      {with({"ivs-to-pid"}, {set("NatureList", En("おくびょう")), {"--check", "Check4"}})},
      {{"secret-id"}},
      {{"encounter"}},
      {{"date-seed"}},
      {{"now-seed"}},
      {{"seed-dump"}},
      {{"pid-to-ivs"}},
      {with({"pid-to-ivs"}, {set("GPID", "0x10")}), 1},
      {{"ivs-to-word"}},
      {{"word-to-ivs"}},
      {{"chain-shiny"}},
      {{"check"}},
      {{"check", "given.bin", "missing.pkm"}},
      {{"seed-from-ivs"}},
      {with({"seed-from-ivs"}, {set("ListIVNature", En("まじめ")), set("ListHP", "12")})},
      {smallIvList},
      {with(smallIvList, {set("ListSync", En("全て出力"))})},
      {with(smallIvList, {set("ListType", En("シンクロ無し"))})},
      {with(smallIvList, {set("ListType", En("徘徊")), set("ListNatureFilter", En("ようき"))})},
      {with(smallIvList, {set("ListType", "x")}), 0, "", false},
      {{"shiny-search", "--yes"}},
      {{"shiny-search"}, 0, "n\n"},
      {{"restricted-search", "--yes"}},
      {{"restricted-search"}, 0, "n\n"},
      {{"seed-times"}},
      {{"calibrate"}},
      {with({"calibrate"}, {set("CalFoundSeed", "0x43090266")})},
      {smallTarget},
      {with(smallTarget, {set("ListType", En("シンクロ無し")), set("ListHiddenTypeFilter", En("ほのお"))})},
      {{"timer4"}},
      {with({"timer4"}, {set("TimerConsole", En("カスタム")), set("TimerFps", "59.8")})},
      {with({"timer4"}, {set("TimerConsole", "x")}), 1},
      {{"timer4-calibrate"}, 1},
      {with({"timer4-calibrate"}, {set("TimerDelayHit", "610")})},
      {{"timer3"}},
      {{"timer3-calibrate"}, 1},
      {with({"timer3-calibrate"}, {set("TimerFrameHit", "1000")})},
      {{"coin-check"}},
      {with({"coin-check"}, {set("CalFlips", "H T H")})},
      {with({"call-check"}, {set("CalCalls", "E K P")})},
      // A creature of the Platinum grass (Manual) at 2010/05/17 12:30:00, delay 600, frame 22: found,
      // then checked as met in HeartGold/SoulSilver, where the lines say what would match.
      {with({"hit-check"}, {set("CalYear", "2010"), set("CalMonth", "5"), set("CalDay", "17"), set("CalHour", "12"),
                            set("CalMinute", "30"), set("CalSecond", "0"), set("HitFrame", "20"),
                            set("HitNature", En("ずぶとい")), set("HitHP", "17"), set("HitAtk", "23"), set("HitDef", "1"),
                            set("HitSAtk", "24"), set("HitSDef", "31"), set("HitSpe", "28"), set("WildPlace", "Manual")})},
      {with({"hit-check"}, {set("CalYear", "2010"), set("CalMonth", "5"), set("CalDay", "17"), set("CalHour", "12"),
                            set("CalMinute", "30"), set("CalSecond", "0"), set("HitFrame", "20"),
                            set("HitNature", En("ずぶとい")), set("HitHP", "17"), set("HitAtk", "23"), set("HitDef", "1"),
                            set("HitSAtk", "24"), set("HitSDef", "31"), set("HitSpe", "28"),
                            set("WildGame", En("ハートゴールド・ソウルシルバー")), set("HitGender", "♂"),
                            set("WildPlace", "Manual")})},
      // Row 8 of STEP-2's list (シンクロ有り, ようき) of the same seed, checked as 徘徊.
      {with({"hit-check"}, {set("CalYear", "2010"), set("CalMonth", "5"), set("CalDay", "17"), set("CalHour", "12"),
                            set("CalMinute", "30"), set("CalSecond", "0"), set("HitFrame", "10"),
                            set("HitNature", En("ようき")), set("HitHP", "23"), set("HitAtk", "21"), set("HitDef", "23"),
                            set("HitSAtk", "22"), set("HitSDef", "13"), set("HitSpe", "19"),
                            set("HitSource", En("listタブ（STEP-2）")), set("ListType", En("徘徊"))})},
      {with({"call-check"}, {set("CalCallAnswers", En("2通り（E K）")), set("CalCalls", "E K")})},
      {{"chatot"}},
      {with({"chatot"}, {set("ChatotPitches", "L M H")})},
      {{"id-of-seed"}},
      {{"id-search"}, 1},
      {with({"id-search"}, {set("IdDelayMin", "5000"), set("IdDelayMax", "5004"), set("IdTID", "12345")})},
      {{"wild-list"}},
      {with({"wild-list"}, {set("WildGame", En("ハートゴールド・ソウルシルバー")), set("WildKind", En("いわくだき")),
                            set("WildLead", En("シンクロ")), set("WildPlace", En("手入力"))})},
      {with({"wild-list"}, {set("WildGame", En("ダイヤモンド・パール")), set("WildKind", En("固定シンボル")),
                            set("WildLead", En("メロメロボディ（先頭♀）")), set("WildGenderRatio", En("♂7：♀1"))})},
      {with({"wild-list"}, {set("WildKind", En("すごいつりざお")), set("WildLead", En("きゅうばん・ねんちゃく")),
                            set("WildHiddenType", En("こおり")), set("WildPlace", En("手入力"))})},
      {with({"wild-list"}, {set("WildGame", En("ハートゴールド・ソウルシルバー")), set("WildVersion", "SoulSilver"),
                            set("WildKind", En("草むら")), set("WildPlace", "Route 32"), set("WildTime", En("夜")),
                            set("WildRadio", En("シンオウのおと")), set("WildSpecies", "Wooper")})},
      {with({"wild-list"}, {set("WildKind", En("固定シンボル")), set("WildStatic", "Giratina (Turnback Cave, Lv. 47)")})},
      {{"wild-table"}},
      {with({"wild-table"}, {set("WildGame", En("ハートゴールド・ソウルシルバー")), set("WildKind", En("すごいつりざお")),
                             set("WildPlace", "Route 12"), set("WildLead", En("きゅうばん・ねんちゃく"))})},
      {with({"wild-table"}, {set("WildPlace", En("手入力"))}), 1},
      {with({"wild-list"}, {set("WildKind", En("いわくだき"))}), 1},
      {smallWild},
      {with(smallWild, {set("WildNatureFilter", En("ようき")), {"--check", "WildShinyOnly"}})},
      {{"egg-pid", "--check", "EggMasuda", "--set", "EggTID=12345", "--set", "EggSID=54321"}},
      {{"egg-ivs"}},
      {with({"egg-ivs"}, {set("EggIvGame", En("ハートゴールド・ソウルシルバー")), set("EggHiddenType", En("あく"))})},
      {with({"egg-search"}, {smallEgg, set("EggNatureFilter", En("ようき"))})},
      {with({"egg-iv-search"}, {smallEgg, set("EggSearchFrameMax", "5")})},
      {{"gba-list"}},
      {with({"gba-list"}, {set("GbaGame", En("ルビー・サファイア")), set("GbaKind", En("なみのり")), set("GbaMethod", "4")})},
      {with({"gba-list"}, {set("GbaGame", En("ファイアレッド・リーフグリーン")), set("GbaKind", En("いわくだき"))})},
      // Outside Emerald the lead is ignored, and the line that says so is English.
      {with({"gba-list"}, {set("GbaGame", En("ルビー・サファイア")), set("GbaLead", En("シンクロ"))})},
      {with({"gba-search"}, {set("GbaFrameMax", "300")})},
      {with({"gba-search"}, {set("GbaGame", En("ルビー・サファイア")), set("GbaSeedMax", "3"), set("GbaFrameMax", "50")})},
      {{"rs-seed"}},
      {{"rs-seed-times"}},
      {{"gba-ids"}},
      {{"aim"}},
      {with({"aim"}, {set("AimSeed", "390902AF"), set("AimFrame", "56"), set("AimYear", "2026"),
                      set("AimFrom", "2026/03/01")})},
      {with({"aim"}, {set("AimTool", "wild-search"), set("WildGame", En("ハートゴールド・ソウルシルバー")),
                      set("AimSeed", "000E03BB"), set("AimFrame", "1200"), set("AimYear", "2026"), set("AimFrom", "")})},
      {with({"aim"}, {set("AimTool", "egg-search"), set("AimSeed", "000602E7"), set("AimFrame", "3"),
                      set("AimYear", "2026"), set("AimFrom", "2026/05/28"), set("AimPickupSeed", "00040343"),
                      set("AimPickupFrame", "21")})},
      {with({"aim"}, {set("AimTool", "egg-search"), set("AimSeed", "000602E7"), set("AimYear", "2026"), set("AimFrom", "")})},
      {with({"aim"}, {set("AimTool", "id-search"), set("AimSeed", "320413A5"), set("AimYear", "2026"), set("AimFrom", "")})},
      {with({"aim"}, {set("AimTool", "gba-search"), set("GbaGame", En("ルビー・サファイア")), set("AimSeed", "5169"),
                      set("AimFrame", "5654"), set("AimYear", "2005"), set("AimFrom", "2005/01/01")})},
      {with({"aim"}, {set("AimTool", "gba-search"), set("GbaGame", En("ファイアレッド・リーフグリーン")),
                      set("AimSeed", "1234"), set("AimFrame", "5654")})},
      {with({"aim"}, {set("AimTool", "gba-search"), set("AimSeed", "5169")}), 1},
      {with({"aim"}, {set("AimFrom", "2026/02/30")}), 1},
  };
}

class English : public testing_support::InTempFolder {
 protected:
  // Runs a row in the emptied folder; a run that leaves files behind is one of a tool that
  // writes files and ended well, so its files are looked at too.
  Outcome Check(const Row& row, const std::string& what, const std::atomic<int>* stop = nullptr) {
    EmptyFolder();
    const bool drops = row.args.size() > 1 && row.args[1] == "given.bin";
    if (drops) std::ofstream("given.bin") << "not a pkm file";
    Outcome o = RunEnglish(row.args, row.input, stop);
    if (drops) o.files.erase("given.bin");
    const std::string faults = Faults(o);
    EXPECT_TRUE(faults.empty()) << what << ": " << Joined(row.args) << faults;
    return o;
  }
};

TEST_F(English, HelpAndManualPage) {
  std::vector<std::vector<std::string>> runs = {{"--help"}, {"--man"}};
  for (const Tool* tool : AllTools()) runs.push_back({std::string(tool->name), "--help"});
  for (const std::vector<std::string>& args : runs) {
    const Outcome o = RunEnglish(args);
    EXPECT_EQ(o.code, 0) << Joined(args);
    const std::string faults = Faults(o);
    EXPECT_TRUE(faults.empty()) << Joined(args) << faults;
  }
  // The English manual page renders without a warning, as the installed one must.
  if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
  std::ofstream("rngcalc.1") << RunEnglish({"--man"}).out;
  FILE* groff = popen("groff -k -man -Tutf8 -ww -z rngcalc.1 2>&1", "r");
  ASSERT_NE(groff, nullptr);
  std::string warnings;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, groff)) warnings.append(buf, n);
  EXPECT_EQ(pclose(groff), 0);
  EXPECT_EQ(warnings, "");
}

TEST_F(English, EveryToolRunsInEnglish) {
  const std::vector<Row> rows = Runs();
  for (const Tool* tool : AllTools()) {
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.args[0] == tool->name; });
    EXPECT_TRUE(listed) << tool->name << " has no English run";
  }
  for (const Row& row : rows) {
    const Outcome o = Check(row, "run");
    EXPECT_EQ(o.code, row.code) << Joined(row.args) << "\n" << o.err;
    const Tool* tool = FindTool(row.args[0]);
    ASSERT_NE(tool, nullptr) << row.args[0];
    if (row.code == 0 && row.writes && row.input.empty() && !tool->files.empty()) {
      EXPECT_FALSE(o.files.empty()) << Joined(row.args) << " wrote no file";
    }
  }
}

// Every range box of every tool, and the conversion error of each reader a tool uses.
TEST_F(English, EveryRangeBoxAndConversionError) {
  for (const Tool* tool : AllTools()) {
    std::vector<Reader> errorShown;
    for (const Field& field : tool->fields) {
      const std::string name(field.control);
      // Ruby/Sapphire's seeds are read for that game only, the wild tab's typed gender ratio with
      // Manual only (the start-up place's species have their own).
      const bool rubySapphire = name == "GbaSeedMin" || name == "GbaSeedMax" || name == "GbaIdSeed";
      const auto row = [&](const std::string& text) {
        Row r{{std::string(tool->name), "--yes", "--set", name + "=" + text}, 1};
        if (rubySapphire) r.args.insert(r.args.end(), {"--set", "GbaGame=Ruby/Sapphire"});
        if (name == "WildGenderRatio") r.args.insert(r.args.end(), {"--set", "WildPlace=Manual"});
        return r;
      };
      if (!field.range.box.empty()) {
        // A seed read as printed has no sign: the range's far end, in hexadecimal.
        char hexAbove[16];
        std::snprintf(hexAbove, sizeof hexAbove, "%llX", static_cast<unsigned long long>(field.range.max + 1));
        const std::string outside = field.reader == Reader::Hex     ? std::string(hexAbove)
                                    : field.reader == Reader::Index ? std::string()  // no item chosen
                                                                    : std::to_string(field.range.min - 1);
        const Outcome o = Check(row(outside), "range box");
        EXPECT_EQ(o.code, 1) << Joined(row(outside).args);
        EXPECT_EQ(o.err, En(field.range.box) + "\n") << Joined(row(outside).args);
      }
      const bool converts = field.reader == Reader::Int || field.reader == Reader::Int64 ||
                            field.reader == Reader::Decimal || field.reader == Reader::Hex;
      if (!converts || std::find(errorShown.begin(), errorShown.end(), field.reader) != errorShown.end()) continue;
      errorShown.push_back(field.reader);
      const Outcome o = Check(row("a%sb"), "conversion error");
      EXPECT_EQ(o.code, 1) << Joined(row("a%sb").args);
      const std::string error = field.reader == Reader::Decimal ? "'a%sb' is not a decimal number.\n"
                                : field.reader == Reader::Hex
                                    ? "'a%sb' is not hexadecimal (a seed is hexadecimal, with or without 0x or $)\n"
                                    : "'a%sb' is not an integer.\n";
      EXPECT_EQ(o.err, error) << Joined(row("a%sb").args);
    }
  }
}

// The runs that write files, once more where their files cannot be created (a folder of each
// name stands in the way), once where they cannot be written (a disk that takes no byte),
// and the long runs once stopped by a signal before they begin.
TEST_F(English, CannotCreateAndStop) {
  for (const Row& row : Runs()) {
    const Tool* tool = FindTool(row.args[0]);
    ASSERT_NE(tool, nullptr) << row.args[0];
    if (row.code != 0 || !row.writes || !row.input.empty()) continue;
    if (tool->longRun) {
      const std::atomic<int> interrupted{SIGINT};
      const Outcome o = Check(row, "stopped", &interrupted);
      EXPECT_EQ(o.code, 128 + SIGINT) << Joined(row.args);
    }
    if (tool->files.empty() || tool->name == "iv-list") continue;  // the IV list's names depend on its settings
    for (const bool full : {false, true}) {
      EmptyFolder();
      if (!full)
        for (const OutputFile& file : tool->files) fs::create_directory(En(file.name));
      std::optional<testing_support::FileSizeLimit> limit;
      if (full) limit.emplace(0);  // no byte goes to any file
      const Outcome o = RunEnglish(row.args, row.input);
      limit.reset();
      const std::string what = full ? "cannot write: " : "cannot create: ";
      EXPECT_EQ(o.code, 1) << what << Joined(row.args);
      const std::string faults = Faults(o);
      EXPECT_TRUE(faults.empty()) << what << Joined(row.args) << faults;
    }
  }
}

}  // namespace
}  // namespace app
