// The command line stopped by SIGINT or SIGTERM in the middle of a long search: it stops as the
// window's Stop does, so the file keeps its header and whole lines, stdout ends with the memo's
// stop line, and the exit code is 128 + the signal.
//
// The search is held at a known point: its stdout is a pipe of one page that the test does not
// read, so the search waits in its first block of memo lines until the test has sent the signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "searches/target_search.h"
#include "tests/support/child_process.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using testing_support::ChildRun;
using testing_support::LinesFault;
using testing_support::RunAndSignal;
using testing_support::Slurp;

class CliSignal : public testing_support::InTempFolder {};

TEST_F(CliSignal, StopsALongSearchAsTheWindowsStopDoes) {
  const struct {
    int signal, code;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const auto& c : cases) {
    SCOPED_TRACE("signal " + std::to_string(c.signal));
    EmptyFolder();
    // Every synchronized ようき of frames 0 to 1000 passes: the first 1000 of more than 100000
    // rows go to the memo, more than a block of stdout.
    const ChildRun r = RunAndSignal({"target-search", "--set", "SearchYear=2026"}, c.signal);
    EXPECT_TRUE(r.exited) << "killed by signal " << r.signal;
    EXPECT_EQ(r.code, c.code);
    ASSERT_FALSE(r.output.empty());
    EXPECT_EQ(r.output.back(), '\n');
    const std::string stopLine = "\n処理を中断しました。\n";
    ASSERT_GE(r.output.size(), stopLine.size());
    EXPECT_EQ(r.output.substr(r.output.size() - stopLine.size()), stopLine);

    const std::string file = Slurp(std::string(engine::kTargetFileName));
    const std::string header = rng::ToCp932("初期seed,時,遅延," + std::string(engine::kTargetRowHeader)) + "\r\n";
    EXPECT_EQ(file.substr(0, header.size()), header);
    EXPECT_EQ(LinesFault(file), "");
    // The memo's rows are the file's first ones: the file holds at least those shown.
    const size_t shownRows = static_cast<size_t>(std::count(r.output.begin(), r.output.end(), '\n')) - 1;
    EXPECT_GE(static_cast<size_t>(std::count(file.begin(), file.end(), '\n')), shownRows + 1);
  }
}

}  // namespace
}  // namespace app
