// The file failures of a tool that writes one file in the current folder: a folder in the file's
// place (it cannot be created) and a link to /dev/full (it cannot be written). The window shows
// the box and no end line; the command line says the box on stderr and exits with 1.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/cli_run.h"

namespace app::testing_support {

inline const std::string kCannotCreateBox =
    "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください";
inline const std::string kWriteFailedBox = "出力ファイルへの書き込みに失敗しました";

// `endMark`: a piece of the end line, which must not show after a failure. Run in an empty folder.
inline void ExpectFileFailures(const std::string& tool, const std::string& button, const std::string& file,
                               const std::string& memo, const std::string& endMark) {
  namespace fs = std::filesystem;
  fs::create_directory(file);
  HeadlessForm form;
  form.Click(button);
  EXPECT_EQ(form.Boxes(), std::vector<std::string>{kCannotCreateBox});
  EXPECT_TRUE(form.MemoLines(memo).empty());
  CliResult r = Cli({tool});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, kCannotCreateBox + "\n");
  EXPECT_EQ(r.out, "");

  fs::remove(file);
  fs::create_symlink("/dev/full", file);
  HeadlessForm full;
  full.Click(button);
  EXPECT_EQ(full.Boxes(), std::vector<std::string>{kWriteFailedBox});
  for (const std::string& line : full.MemoLines(memo)) EXPECT_EQ(line.find(endMark), std::string::npos);
  r = Cli({tool});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, kWriteFailedBox + "\n");
  fs::remove(file);
}

}  // namespace app::testing_support
