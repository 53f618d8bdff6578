// Output files replace the files of their names only when a run has written them whole: two runs
// at once leave one run's file, a full disk and a killed run leave the old file as it was, and a
// symbolic link at the name is replaced, never followed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/child_process.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_failures.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::ChildRun;
using testing_support::NamesHere;
using testing_support::Slurp;

const std::string kList = "野生リスト.csv";

// Starts `rngcalc ARGS...` in `folder`, its stdout and stderr on /dev/null.
pid_t Start(std::vector<std::string> args, const fs::path& folder) {
  args = testing_support::RngcalcArgs(std::move(args));
  if (args.empty()) return -1;
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return -1;
  }
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    testing_support::ExecArgs(args);
  }
  return pid;
}

int Wait(pid_t pid) {
  ChildRun r;
  if (pid <= 0) return -1;
  testing_support::WaitForChild(pid, r);
  return r.code;
}

std::vector<std::string> ListArgs(const char* seed) {
  return {"wild-list", "--set", std::string("WildSeed=") + seed, "--set", "WildCount=300000"};
}

class OutputFiles : public testing_support::InTempFolder {};

TEST_F(OutputFiles, TwoRunsAtOnceLeaveOneRunsWholeFile) {
  // Each run's file, written alone.
  std::vector<std::string> alone;
  for (const char* seed : {"1", "2"}) {
    fs::create_directory(seed);
    ASSERT_EQ(Wait(Start(ListArgs(seed), seed)), 0);
    alone.push_back(Slurp(fs::path(seed) / kList));
  }
  ASSERT_NE(alone[0], alone[1]);
  for (int round = 0; round < 3; ++round) {
    fs::create_directory("both");
    const pid_t a = Start(ListArgs("1"), "both"), b = Start(ListArgs("2"), "both");
    EXPECT_EQ(Wait(a), 0);
    EXPECT_EQ(Wait(b), 0);
    const std::string file = Slurp(fs::path("both") / kList);
    EXPECT_TRUE(file == alone[0] || file == alone[1]) << "a file of " << file.size() << " bytes, neither run's";
    fs::current_path("both");
    EXPECT_EQ(NamesHere(), std::vector<std::string>{kList});
    fs::current_path(dir_);
    fs::remove_all("both");
  }
}

// A run killed in the middle leaves the old file as it was (and its temporary file, which the
// name's file never was).
TEST_F(OutputFiles, AKilledRunLeavesTheOldFile) {
  { std::ofstream(kList) << "old"; }
  const pid_t pid = Start({"wild-list", "--set", "WildCount=1000000"}, ".");
  ASSERT_GT(pid, 0);  // never a signal to a process group or every process
  // Until a file it writes has grown to a few rows.
  bool grown = false;
  for (int i = 0; i < 2000 && !grown; ++i) {
    usleep(1000);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("."))
      if (e.file_size(ec) > 100000) grown = true;
  }
  kill(pid, SIGKILL);
  Wait(pid);
  EXPECT_TRUE(grown);
  EXPECT_EQ(Slurp(kList), "old");
}

// A link at the name is replaced by the file; what it points to is not touched.
TEST_F(OutputFiles, ALinkAtTheNameIsReplacedNotFollowed) {
  fs::create_directory("elsewhere");
  { std::ofstream("elsewhere/target.csv") << "keep"; }
  fs::create_symlink("elsewhere/target.csv", kList);
  HeadlessForm form;
  form.Preset("WildCount", "3");
  form.Click("WildListButton");
  EXPECT_TRUE(form.Boxes().empty());
  EXPECT_EQ(Slurp("elsewhere/target.csv"), "keep");
  EXPECT_FALSE(fs::is_symlink(kList));
  EXPECT_EQ(testing_support::LinesFault(Slurp(kList)), "");
  EXPECT_EQ(NamesHere(), (std::vector<std::string>{"elsewhere", kList}));
}

// The new file takes the old one's permissions, as a file written in place kept them.
TEST_F(OutputFiles, TheNewFileKeepsTheOldOnesPermissions) {
  { std::ofstream(kList) << "old"; }
  fs::permissions(kList, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  HeadlessForm form;
  form.Preset("WildCount", "3");
  form.Click("WildListButton");
  EXPECT_NE(Slurp(kList), "old");
  EXPECT_EQ(fs::status(kList).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A small file system that fills up (a tmpfs of 64 KiB, mounted for this run only, where the
// system lets the test do so): the old file stays, the temporary one goes, and the run says which
// file it could not write and why, with exit code 1.
TEST_F(OutputFiles, AFullFileSystemLeavesTheOldFile) {
  const std::vector<std::string> bin = testing_support::RngcalcArgs({});
  ASSERT_FALSE(bin.empty());
  fs::create_directory("small");
  const std::string small = (dir_ / "small").string();
  const std::string script =
      "mount -t tmpfs -o size=64k tmpfs \"$1\" 2>/dev/null || { echo unavailable; exit 0; }\n"
      "cd \"$1\" && printf old > " + kList + " && \"$2\" wild-list --set WildCount=100000 >/dev/null\n"
      "echo \"code $?\"; ls -A; cat " + kList + "\n";
  const ChildRun r = testing_support::RunWithStderr(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c", "exec 1>&2; " + script, "sh", small, bin[0]},
      {"PATH=/usr/sbin:/usr/bin:/sbin:/bin"});
  if (r.output.find("unavailable") != std::string::npos || (r.exited && r.code != 0))
    GTEST_SKIP() << "no tmpfs can be mounted here: " << r.output;
  const std::string failure = "出力ファイル「" + kList + "」（フォルダ「" + small +
                              "」）への書き込みに失敗しました：ディスクの空きがありません\n";
  EXPECT_EQ(r.output, failure + "code 1\n" + kList + "\nold");
}

}  // namespace
}  // namespace app
