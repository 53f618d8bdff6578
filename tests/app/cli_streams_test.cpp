// The command line's standard streams: what it prints must arrive, and a stream it was started
// without takes no file's place.
//
// A stdout or stderr that cannot be written (a full device, a short write) ends the run with
// exit code 1 and, where stderr can still be written, a line saying so; a closed stdin, stdout or
// stderr is opened on /dev/null, so that the first file the run creates does not take its
// descriptor and fill up with memo lines.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "tests/support/child_process.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::ChildRun;
using testing_support::ReadPipe;
using testing_support::Slurp;
using testing_support::WaitForChild;

constexpr std::string_view kCannotWriteStdout = "rngcalc: 標準出力に書き込めませんでした：";

// Runs `rngcalc ARGS...` in the current folder with descriptor `fd` on `path` (or closed, for an
// empty path); stderr is the output, unless it is `fd`.
ChildRun RunWith(std::vector<std::string> args, int fd, const char* path) {
  ChildRun r;
  args = testing_support::RngcalcArgs(std::move(args));
  if (args.empty()) return r;
  int err[2];
  if (pipe(err) != 0) return r;
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return r;
  }
  if (pid == 0) {
    dup2(err[1], 2);
    close(err[0]);
    close(err[1]);
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    close(null);
    if (*path) {
      const int to = open(path, fd == 0 ? O_RDONLY : O_WRONLY);
      dup2(to, fd);
      close(to);
    } else {
      close(fd);
    }
    testing_support::ExecArgs(args);
  }
  close(err[1]);
  const bool ended = ReadPipe(err[0], r.output, false);
  EXPECT_TRUE(ended) << "the program did not end";
  close(err[0]);
  if (!ended && pid > 0) kill(pid, SIGKILL);  // never a signal to every process
  WaitForChild(pid, r);
  return r;
}

class CliStreams : public testing_support::InTempFolder {};

// Each of these exits with 0 when its stdout takes what it prints.
TEST_F(CliStreams, AFullStdoutIsAnError) {
  const std::vector<std::vector<std::string>> runs = {
      {"egg-pid"}, {"wild-list", "--set", "WildCount=3"}, {"gba-ids"}, {"rs-seed-times"}, {"call-check"},
      {"seed-times"}, {"timer4"}, {"--help"}, {"--man"}, {"seed-times", "--help"},
  };
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const ChildRun fine = RunWith(args, 1, "/dev/null");
    EXPECT_EQ(fine.code, 0) << fine.output;
    const ChildRun full = RunWith(args, 1, "/dev/full");
    EXPECT_TRUE(full.exited);
    EXPECT_EQ(full.code, 1);
    EXPECT_EQ(full.output, std::string(kCannotWriteStdout) + "ディスクの空きがありません\n");
  }
}

// The confirmation's question cannot be shown: the run does not count as done, although its
// answer (none: stdin is empty) cancels it.
TEST_F(CliStreams, AFullStderrIsAnError) {
  EXPECT_EQ(RunWith({"shiny-search"}, 2, "/dev/null").code, 0);
  EXPECT_EQ(RunWith({"shiny-search"}, 2, "/dev/full").code, 1);
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

// A stdout that takes the first bytes and then no more: the run is an error, said on stderr.
TEST_F(CliStreams, AShortWriteToStdoutIsAnError) {
  struct Short : std::streambuf {
    size_t room = 10;
    int overflow(int c) override {
      if (room == 0) return traits_type::eof();
      --room;
      return c;
    }
  } shortBuf;
  std::ostream out(&shortBuf);
  std::ostringstream err;
  std::istringstream in;
  const std::string_view args[] = {"rngcalc", "seed-times"};
  EXPECT_EQ(RunCli(args, out, err, in), 1);
  EXPECT_EQ(err.str().rfind(kCannotWriteStdout, 0), 0u) << err.str();
  const std::string_view english[] = {"rngcalc", "--lang", "en", "seed-times"};
  shortBuf.room = 10;
  out.clear();
  err.str("");
  EXPECT_EQ(RunCli(english, out, err, in), 1);
  EXPECT_EQ(err.str().rfind("rngcalc: could not write to standard output: ", 0), 0u) << err.str();
}

// `rngcalc wild-list >&-`: the list is the same as with stdout open, and no memo line is in it.
TEST_F(CliStreams, AClosedStdoutTakesNoFilesPlace) {
  const std::vector<std::string> args = {"wild-list", "--set", "WildCount=894"};
  ASSERT_EQ(RunWith(args, 1, "/dev/null").code, 0);
  const std::string list = Slurp("野生リスト.csv");
  ASSERT_FALSE(list.empty());
  std::filesystem::remove("野生リスト.csv");
  const ChildRun closed = RunWith(args, 1, "");
  EXPECT_EQ(closed.code, 0) << closed.output;
  EXPECT_EQ(Slurp("野生リスト.csv"), list);
}

}  // namespace
}  // namespace app
