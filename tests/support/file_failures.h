// The file failures of a tool that writes one file in the current folder: a folder in the file's
// place (it cannot be created) and a disk that takes no more than a few bytes (it cannot be
// written). The window shows the box and no end line; the command line says the box on stderr and
// exits with 1; whatever had the file's name stays as it was, and no temporary file is left.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_form.h"
#include "tests/support/cli_run.h"

namespace app::testing_support {

// The reasons the boxes give.
inline const std::string kFolderInTheWay = "同じ名前のフォルダがあります";
inline const std::string kFileTooLarge = "ファイルが大きすぎます";
inline const std::string kNoSpace = "ディスクの空きがありません";

// The boxes for `file` in the current folder.
inline std::string CannotCreateBox(std::string_view file, std::string_view reason) {
  return "出力用ファイル「" + std::string(file) + "」をフォルダ「" + std::filesystem::current_path().string() +
         "」に作れません：" + std::string(reason);
}
inline std::string WriteFailedBox(std::string_view file, std::string_view reason = kFileTooLarge) {
  return "出力ファイル「" + std::string(file) + "」（フォルダ「" + std::filesystem::current_path().string() +
         "」）への書き込みに失敗しました：" + std::string(reason);
}

// For as long as it lives, no file of this process grows beyond `bytes`: a write that would is cut
// short, and the next one fails (EFBIG), as on a disk that has filled up. The signal the system
// sends for it is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

// The names in the current folder, the temporary files among them.
inline std::vector<std::string> NamesHere() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// `endMark`: a piece of the end line, which must not show after a failure. Run in an empty folder.
inline void ExpectFileFailures(const std::string& tool, const std::string& button, const std::string& file,
                               const std::string& memo, const std::string& endMark) {
  namespace fs = std::filesystem;
  fs::create_directory(file);
  HeadlessForm form;
  form.Click(button);
  const std::string cannotCreate = CannotCreateBox(file, kFolderInTheWay);
  EXPECT_EQ(form.Boxes(), std::vector<std::string>{cannotCreate});
  EXPECT_EQ(form.FileFailures(), std::vector<std::string>{cannotCreate});
  EXPECT_TRUE(form.MemoLines(memo).empty());
  CliResult r = Cli({tool});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, cannotCreate + "\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(NamesHere(), std::vector<std::string>{file});

  // An old file of the name stays as it was when the new one cannot be written.
  fs::remove(file);
  { std::ofstream(file) << "old"; }
  HeadlessForm full;
  {
    const FileSizeLimit limit(100);
    full.Click(button);
    r = Cli({tool});
  }
  EXPECT_EQ(full.Boxes(), std::vector<std::string>{WriteFailedBox(file)});
  for (const std::string& line : full.MemoLines(memo)) EXPECT_EQ(line.find(endMark), std::string::npos);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, WriteFailedBox(file) + "\n");
  EXPECT_EQ(NamesHere(), std::vector<std::string>{file});
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  fs::remove(file);
}

}  // namespace app::testing_support
