// Every search that runs in blocks, stopped halfway by the form's Stop and by SIGINT or SIGTERM:
// its file keeps the header and the first rows of the same search run to its end, whole lines in
// order, and its memo shows the first of those rows as they were found, then the stop line.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/child_process.h"
#include "tests/support/cli_run.h"
#include "tests/support/file_checks.h"
#include "tests/support/kept_rows.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Slurp;

constexpr std::string_view kStopped = "処理を中断しました。";

struct Search {
  const char* tool;
  const char* button;
  const char* memo;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string file;
  size_t memoHeader = 0;  // lines the memo starts with: the file's header
  bool memoRows = true;   // the memo shows the rows (the shiny search shows its progress instead)
  int stopAt = 1;         // thousandths of the progress at which the second Stop comes
};

// Each with rows from many blocks, so that a stop after the first rows leaves most of them out.
const std::vector<Search>& Searches() {
  static const std::vector<Search> searches = {
      {"egg-search", "EggSearchButton", "EggMemo",
       {{"EggSearchYear", "2026"}, {"EggSearchDelayMin", "600"}, {"EggSearchDelayMax", "700"},
        {"EggNatureFilter", "ようき"}},
       "タマゴseed検索.csv"},
      {"egg-iv-search", "EggIvSearchButton", "EggMemo",
       {{"EggSearchYear", "2026"}, {"EggSearchDelayMin", "600"}, {"EggSearchDelayMax", "700"}, {"EggHPMin", "31"}},
       "タマゴ個体値seed検索.csv"},
      {"id-search", "IdSearchButton", "SeedMemo",
       {{"IdYear", "2026"}, {"IdDelayMin", "0"}, {"IdDelayMax", "9999"}, {"IdTID", "12345"}},
       "ID検索.csv"},
      {"target-search", "TargetSearchButton", "SeedMemo",
       {{"SearchYear", "2026"}, {"SearchDelayMin", "600"}, {"SearchDelayMax", "700"}, {"ListIVHPFilter", "31"}},
       "初期seed検索.csv"},
      {"wild-search", "WildSearchButton", "WildMemo",
       {{"WildSearchYear", "2026"}, {"WildSearchDelayMin", "600"}, {"WildSearchDelayMax", "700"},
        {"WildNatureFilter", "ようき"}},
       "野生seed検索.csv", 1},
      {"gba-search", "GbaSearchButton", "GbaMemo",
       {{"GbaGame", "ルビー・サファイア"}, {"GbaSeedMin", "0"}, {"GbaSeedMax", "0x3F"}, {"GbaFrameMax", "20000"},
        {"GbaNatureFilter", "ようき"}},
       "GBAseed検索.csv", 1},
      {"shiny-search", "Button5", "CheckMemo", {}, "out.csv", 0, false, 50},
  };
  return searches;
}

std::vector<std::string> Args(const Search& s) {
  std::vector<std::string> args = {s.tool, "--yes"};
  for (const auto& [field, value] : s.settings) {
    args.push_back("--set");
    args.push_back(field + "=" + value);
  }
  return args;
}

class StoppedSearch : public testing_support::InTempFolder {
 protected:
  // The search run to its end: its file, moved aside.
  std::string Done(const Search& s) {
    HeadlessForm form;
    for (const auto& [field, value] : s.settings) form.Preset(field, value);
    form.Click(s.button);
    EXPECT_TRUE(form.Boxes().empty() || std::string(s.tool) == "shiny-search") << s.tool;
    std::string bytes = Slurp(s.file);
    fs::remove(s.file);
    return bytes;
  }

  // The stopped run against the finished one: the first rows, fewer than all, more than none.
  // `past`: whether the stop came after the shiny search's first lines were written.
  static void ExpectHalfway(const Search& s, const std::string& done, const std::string& stopped,
                            const std::vector<std::string>& memo, bool past = true) {
    EXPECT_EQ(testing_support::LinesFault(stopped), "");
    if (!s.memoRows) {  // the file is the finished one's beginning, less than all of it
      if (past) {
        EXPECT_GT(stopped.size(), done.find("\r\n") + 2);
      }
      EXPECT_LT(stopped.size(), done.size());
      EXPECT_EQ(done.compare(0, stopped.size(), stopped), 0);
      ASSERT_FALSE(memo.empty());
      EXPECT_EQ(memo.back(), kStopped);
      return;
    }
    const size_t kept = ::testing_support::ExpectKeptFirstRows(done, stopped, memo, s.memoHeader, {std::string(kStopped)});
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept + 1, ::testing_support::Cp932Lines(done).size()) << "stopped halfway";
  }
};

// The form's Stop, asked once the first row (or the first progress line) is in the memo, and
// asked once the progress has passed a thousandth (the shiny search: a twentieth) while the
// search runs: the rows found so far are kept, not only those written after the search.
TEST_F(StoppedSearch, TheFormsStopKeepsTheFirstRows) {
  for (const Search& s : Searches()) {
    SCOPED_TRACE(s.tool);
    const std::string done = Done(s);
    for (const bool byProgress : {false, true}) {
      SCOPED_TRACE(byProgress ? "at the progress given" : "after the first row");
      HeadlessForm form;
      for (const auto& [field, value] : s.settings) form.Preset(field, value);
      std::atomic<size_t> lines{0};
      std::atomic<bool> far{false};
      const size_t before = s.memoRows ? s.memoHeader + 1 : 4;  // the shiny search: its first progress line
      form.onMemoAppend = [&](std::string_view memo, std::string_view) {
        if (memo == s.memo) ++lines;
      };
      form.onProgress = [&](uint64_t doneUnits, uint64_t total) {
        if (total > 0 && doneUnits * 1000 >= total * static_cast<uint64_t>(s.stopAt)) far = true;
      };
      form.stopRequested = [&] { return byProgress ? far.load() : lines.load() >= before; };
      form.Click(s.button);
      ExpectHalfway(s, done, Slurp(s.file), form.MemoLines(s.memo));
      fs::remove(s.file);
    }
  }
}

// SIGINT and SIGTERM, sent once the first line is out (stdout a terminal, which gets each line as
// it comes).
TEST_F(StoppedSearch, ASignalKeepsTheFirstRows) {
  for (const Search& s : Searches()) {
    SCOPED_TRACE(s.tool);
    const std::string done = Done(s);
    for (const int sig : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(sig);
      const testing_support::ChildRun r = testing_support::RunAndSignal(Args(s), sig, true, s.memoHeader + 1);
      EXPECT_TRUE(r.exited);
      EXPECT_EQ(r.code, 128 + sig);
      std::vector<std::string> memo;
      for (size_t at = 0; at < r.output.size();) {
        const size_t end = r.output.find('\n', at);
        memo.push_back(r.output.substr(at, end - at));
        at = end == std::string::npos ? r.output.size() : end + 1;
      }
      // The shiny search prints less than a page before its walk: the signal may come before its
      // first lines are written.
      ExpectHalfway(s, done, Slurp(s.file), memo, false);
      fs::remove(s.file);
    }
  }
}

}  // namespace
}  // namespace app
