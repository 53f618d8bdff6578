// What a stopped search kept, against the same search run to its end: the file is the header and
// the first rows of the finished run's file, whole lines; the memo shows the first of those rows
// as they stand in the file (after the lines it starts with), then only the lines given.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp932.h"

namespace testing_support {

// The lines of a code page 932 file with CR LF, in UTF-8.
inline std::vector<std::string> Cp932Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  const std::string text = rng::FromCp932(bytes);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Checks the stopped run's file and memo against the finished run's file; returns the rows kept.
// `memoFirst`: the lines the memo starts with (its header); `memoLast`: the lines after its rows
// (the stop line where the tool adds one).
inline size_t ExpectKeptFirstRows(const std::string& doneFile, const std::string& stoppedFile,
                                  const std::vector<std::string>& memo, size_t memoFirst,
                                  const std::vector<std::string>& memoLast, size_t memoRows = 1000) {
  const std::vector<std::string> done = Cp932Lines(doneFile), kept = Cp932Lines(stoppedFile);
  EXPECT_GE(kept.size(), 1u) << "the header";
  EXPECT_LE(kept.size(), done.size());
  if (kept.empty() || kept.size() > done.size()) return 0;
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), done.begin())) << "the file is the finished run's first lines";
  const size_t rows = kept.size() - 1;
  std::vector<std::string> want(done.begin(), done.begin() + static_cast<std::ptrdiff_t>(memoFirst));
  const size_t shown = std::min(rows, memoRows);
  want.insert(want.end(), kept.begin() + 1, kept.begin() + 1 + static_cast<std::ptrdiff_t>(shown));
  want.insert(want.end(), memoLast.begin(), memoLast.end());
  EXPECT_EQ(memo, want) << "the memo: the file's first rows";
  return rows;
}

}  // namespace testing_support
