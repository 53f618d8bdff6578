/*
 * Checks the rules that tools share on the command line: how options reach the form's fields,
 * which stream gets the text, and the exit code. Code 0 means the run or the help succeeded, 1
 * that a field's text could not be converted, and 2 that the arguments were wrong, in which case
 * the usage goes to stderr and stdout stays empty.
 */
#include "app/cli/cli.h"
#include "tests/support/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliResult;

TEST(Cli, IvsToPidPrintsTheMemoLines) {
  const CliResult r = Cli({"ivs-to-pid"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // With position 0, rfind tests only the start of the output.
  EXPECT_EQ(r.out.rfind("個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31 \n", 0), 0u);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 17);
}

TEST(Cli, SettingsAndChecksReachTheTool) {
  const CliResult r = Cli({"ivs-to-pid", "--set", "NatureList=おくびょう", "--check", "Check4", "--uncheck", "Check2",
                     "--set=GenderValue=100"});
  EXPECT_EQ(r.code, 0);
  // This PID has nature 2034429810 % 25 = 10, おくびょう, so the nature filter must keep it and drop
  // the ようき lines.
  EXPECT_NE(r.out.find("2034429810"), std::string::npos);
  EXPECT_EQ(r.out.find("ようき"), std::string::npos);
}

TEST(Cli, ConversionErrorExitsOneAfterTheLinesWritten) {
  const CliResult r = Cli({"ivs-to-pid", "--set", "GIVHP=abc"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "'abc' は整数ではありません.\n");
}

TEST(Cli, UsageErrorsExitTwo) {
  // The cases include names that exist but do not suit the option, such as --check on the text
  // field GIVHP, and a --set with no value after it.
  const std::vector<std::vector<std::string_view>> cases = {
      {"no-such-tool"},
      {"ivs-to-pid", "--set", "NoSuchControl=1"},
      {"ivs-to-pid", "--set", "Check1=1"},
      {"ivs-to-pid", "--set", "CheckMemo=1"},
      {"ivs-to-pid", "--check", "GIVHP"},
      {"ivs-to-pid", "some-file.pkm"},
      {"ivs-to-pid", "--bogus"},
      {"ivs-to-pid", "--set"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c);
    EXPECT_EQ(r.code, 2) << c[0] << " " << (c.size() > 1 ? c[1] : "");
    EXPECT_NE(r.err.find("usage: rngcalc"), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
}

TEST(Cli, HelpListsToolsAndTheControlsTheyRead) {
  CliResult r = Cli({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("ivs-to-pid"), std::string::npos);
  r = Cli({"ivs-to-pid", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("GIVHP"), std::string::npos);
}

}  // namespace
}  // namespace app
