/*
 * Runs five command-line tools in the test's own process through Cli, with form fields given as
 * `--set name=value`, and checks the exit code and the printed text. Where the input fixes the
 * answer, the whole output is compared; the clock-based tool has only its layout checked. The seed
 * dump is judged by the file it leaves in a temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

using testing_support::Cli;
using testing_support::CliResult;

TEST(CliListTools, SecretId) {
  const CliResult r = Cli({"secret-id", "--set", "ListShinyTID=8"});
  EXPECT_EQ(r.code, 0);
  // 8 to 15 are the eight numbers that differ only in their low three bits; ListSID takes the
  // first.
  EXPECT_EQ(r.out, "計算終わり 裏IDは 00008～00015 \nListSID=8\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliListTools, Encounter) {
  CliResult r = Cli({"encounter", "--set", "ListEncountTarget=10"});
  EXPECT_EQ(r.code, 0);
  // Target 10 less the 3 in hand gives the 7 named here.
  EXPECT_EQ(r.out,
            "目標回数は10 回ですが、最後に128歩歩いて調整する必要があるので 目標から手持ち分の3を引いた値 7 "
            "を目標値とします。\n発生させるエンカウント判定回数 : 6回\n");
  r = Cli({"encounter", "--set", "ListEncountType=dive"});
  EXPECT_EQ(r.code, 0);
  // This error is the tool's ordinary answer: it goes to stdout and the exit code stays 0.
  EXPECT_EQ(r.out, "エラー\n");
}

TEST(CliGomiTools, DateSeed) {
  const CliResult r = Cli({"date-seed", "--set", "Edityy=2000", "--set", "Editmm=1", "--set", "Editdd=1", "--set",
                           "Edithh=0", "--set", "Editnn=0", "--set", "Editss=0"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "ListSeed=0x0100025A\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliGomiTools, NowSeed) {
  const CliResult r = Cli({"now-seed", "--set", "r4value=0"});
  EXPECT_EQ(r.code, 0);
  std::istringstream lines(r.out);
  std::vector<std::string> names;
  // A line without '=' is kept whole, so a stray line fails the comparison of names.
  for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find('=')));
  EXPECT_EQ(names, (std::vector<std::string>{"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "ListSeed"}));
  EXPECT_NE(r.out.find("\nListSeed=0x"), std::string::npos);
}

TEST(CliGomiTools, SeedDump) {
  CliResult ok{}, bad{};
  size_t lines = 0;
  std::string first;
  {
    // seed.txt lands in the current folder, so it must be read before this scope ends.
    const testing_support::InTempFolderScope folder;
    ok = Cli({"seed-dump", "--set", "ListSeed=0"});
    // Runs before the file is read, so the line count also shows that a rejected seed leaves the
    // first dump intact.
    bad = Cli({"seed-dump", "--set", "ListSeed=abc"});
    std::ifstream in("seed.txt", std::ios::binary);
    for (std::string line; std::getline(in, line); ++lines)
      if (lines == 0) first = line;
  }

  EXPECT_EQ(ok.code, 0);
  EXPECT_EQ(ok.out, "");
  EXPECT_EQ(ok.err, "");
  EXPECT_EQ(lines, 65537u);
  // getline removes only the '\n', so the '\r' of the CRLF ending is among these 12 characters.
  EXPECT_EQ(first.substr(first.size() - 12), ",(2938E97E)\r");
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err, "'abc' は整数ではありません.\n");
}

}  // namespace
}  // namespace app
