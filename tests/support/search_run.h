// What an engine run says through its sinks, kept for the engine tests: the memo's lines, a stop at a
// chosen poll, a run into a folder in memory with its file and memo gathered, and the check that the
// memo's rows begin the file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/sink.h"
#include "tests/support/memory_folder.h"

namespace engine::testing_support {

// Keeps every line it is given.
struct Lines : rng::LineSink {
  std::vector<std::string> lines;
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
};

// Stops at the n-th poll.
struct StopAt : rng::Progress {
  explicit StopAt(int n) : n(n) {}
  mutable int polls = 0;
  int n;
  bool Stopped() const override { return ++polls >= n; }
};

template <class Result>
struct Outcome {
  Result result;
  std::string file;
  std::vector<std::string> memo;
};

// Runs `run(folder, memo)` into a folder in memory and keeps the file `fileName`; every file it
// opened must be closed.
template <class Run>
auto RunInMemory(std::string_view fileName, Run&& run) {
  MemoryFolder folder;
  Lines memo;
  Outcome<decltype(run(folder, memo))> r;
  r.result = std::forward<Run>(run)(folder, memo);
  r.file = folder.files[std::string(fileName)];
  r.memo = memo.lines;
  EXPECT_TRUE(folder.open.empty());
  return r;
}

// The first `rows` memo lines are the first rows of the file `text` (UTF-8, CR LF) after its header.
inline void ExpectMemoRowsBeginTheFile(const std::string& text, const std::vector<std::string>& memo, size_t rows) {
  ASSERT_GE(memo.size(), rows);
  size_t at = text.find("\r\n") + 2;
  for (size_t i = 0; i < rows; ++i) {
    const size_t end = text.find("\r\n", at);
    ASSERT_EQ(text.substr(at, end - at), memo[i]) << i;
    at = end + 2;
  }
}

}  // namespace engine::testing_support
