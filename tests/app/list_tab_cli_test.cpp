/*
 * Runs two list commands through the in-process Cli helper and checks exit code, output and
 * written files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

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

TEST(ListTabCli, SeedFromIvsPrintsTheCandidatesAndFields) {
  // The fields reach the search; the memo lines, then the written fields, go to stdout.
  const CliResult r =
      Cli({"seed-from-ivs", "--set", "ListHP=31", "--set", "ListAtk=31", "--set", "ListIVNature=ようき"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // The word packs HP in the low five bits and Atk in the next five: 31 + (31 << 5) = 0x3FF. 0D is
  // 13, the index of ようき. rfind with position 0 tests a prefix.
  EXPECT_EQ(r.out.rfind("IVs 000003ff , 0D\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(std::string(60, '-') + "\n"), std::string::npos);
  EXPECT_NE(r.out.find("ListSeed="), std::string::npos);
}

TEST(ListTabCli, IvListWritesTheFilesInTheCurrentFolder) {
  CliResult r{};
  bool roaming = false, filter = false, uncorrected = false;
  std::string text;
  {
    // The names below are relative, so the checks and the read must happen while this folder scope
    // lives; the assertions use the saved copies.
    const testing_support::InTempFolderScope folder;
    r = Cli({"iv-list", "--set", "ListSeed=0", "--set", "ListCount=3", "--set", "ListType=徘徊"});
    roaming = fs::exists("徘徊 Normal-DP +0.txt");
    filter = fs::exists("フィルタ.txt");
    uncorrected = fs::exists("補正無しリスト Normal-DP.txt");
    std::ifstream in("補正無しリスト Normal-DP.txt", std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "0A3561A1\nListEncountSeed=0x00006073\n");
  EXPECT_TRUE(roaming && filter && uncorrected);
  // One header line plus the three rows of ListCount=3.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

}  // namespace
}  // namespace app
