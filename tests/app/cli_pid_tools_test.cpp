/*
 * Checks the tools that convert between PIDs, IVs and the packed IV word, the Chain Shiny list and
 * the pattern check, comparing their output with exact text. Fields not set keep the form's
 * defaults, which several expected lines depend on. Bad number text ends a run with code 1, while
 * a file that cannot be opened is only reported in the output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "tests/support/cli_run.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;

TEST(CliPidTools, PidToIvs) {
  CliResult r = Cli({"pid-to-ivs", "--set", "GPID=17"});  // a PID that no run gives
  EXPECT_EQ(r.code, 0);
  // All from 17: nature 17 % 25 = 17, shown in hex as 11, the odd PID gives the second ability,
  // and the low byte is the gender value.
  EXPECT_EQ(r.out, "性格値         17 , 11(れいせい)  ,特性２ , 性別値  17\n");
  r = Cli({"pid-to-ivs", "--set", "GPID=$11"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "'$11' は浮動小数点数ではありません.\n");
}

TEST(CliPidTools, IvsToWord) {
  const CliResult r = Cli({"ivs-to-word", "--set", "GIVSDef=32", "--set", "GIVHP=0"});
  EXPECT_EQ(r.code, 0);
  // Each IV takes five bits from HP upwards, and 32 is not cut to 31: 32 << 25 is 0x40000000, the
  // four 31s between add 0x01FFFFE0, and HP adds 0.
  EXPECT_EQ(r.out, "Edit1=0x41FFFFE0\n");
}

TEST(CliPidTools, WordToIvs) {
  const CliResult r = Cli({"word-to-ivs", "--set", "Edit1=1000"});
  EXPECT_EQ(r.code, 0);
  // 1000 is 31 * 32 + 8, so HP gets 8 and attack 31.
  EXPECT_EQ(r.out, "GIVHP=8\nGIVAtk=31\nGIVDef=0\nGIVAgi=0\nGIVSAtk=0\nGIVSDef=0\n");
}

TEST(CliPidTools, ChainShiny) {
  const CliResult r = Cli({"chain-shiny"});
  EXPECT_EQ(r.code, 0);
  // The first PID is 0x91084437: 0x9108 ^ 0x4437 ^ 0x8554 ^ 0x506D = 6, below 8 and so shiny.
  EXPECT_EQ(r.out,
            "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31, ID:8554  裏ID:506D\n"
            "性格値:2433238071 , 性格:15(おとなしい) , 特性２ , 性別値:055 , Chain Shiny\n"
            "性格値:4121895063 , 性格:0D(ようき) , 特性２ , 性別値:151 , Chain Shiny\n"
            "性格値:1188205549 , 性格:18(きまぐれ) , 特性２ , 性別値:237 , Chain Shiny\n");
}

TEST(CliPidTools, CheckTypedValuesOrDroppedFiles) {
  CliResult r = Cli({"check"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "個体値 = 3FFFFFFF , 性格値 = 7942EF72\n Normal GBA/DP\n");

  const std::string file = testing::TempDir() + "cli check empty.pkm";
  std::ofstream(file, std::ios::binary).flush();
  const std::string missing = testing::TempDir() + "cli check missing.pkm";
  r = Cli({"check", file, missing, "--", file});
  std::filesystem::remove(file);
  EXPECT_EQ(r.code, 0);
  const std::string verdict = "\n個体値 = FFFFFFFF , 性格値 = FFFFFFFF\n一致する組み合わせは見つかりませんでした\n";
  // Results keep the order of the arguments, and a file given twice is checked twice.
  EXPECT_EQ(r.out, file + verdict + missing + "\nファイルを開けませんでした\n" + file + verdict);
  EXPECT_EQ(r.err, "");

  // A dropped path that reads like the message of a failed output file is only a path: the
  // check writes no file, so its run still did its work.
  for (const char* path : {"出力ファイルへの書き込みに失敗しました",
                           "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください"}) {
    r = Cli({"check", "--", path});
    EXPECT_EQ(r.code, 0) << path;
    EXPECT_EQ(r.out, std::string(path) + "\nファイルを開けませんでした\n") << path;
    EXPECT_EQ(r.err, "") << path;
  }
}

}  // namespace
}  // namespace app
