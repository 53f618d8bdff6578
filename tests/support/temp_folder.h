// Fresh empty folders for the tests: one made the current folder for a scope or for each test of a
// fixture (the tools write their files there), and one that only holds the files a test writes;
// each is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace app::testing_support {

// A fresh empty folder under the system's temporary folder, removed with everything in it when
// this goes (its permissions given back first, for the tests that take them away).
class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rngcalc_test_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) {
      ADD_FAILURE() << "cannot make a temporary folder";
      return;
    }
    dir_ = tmpl;
  }
  ~TempFolder() {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// A fresh empty folder made the current one while this lives; then the old one again.
class InTempFolderScope {
 public:
  InTempFolderScope() : old_(std::filesystem::current_path()) {
    if (!folder_.dir().empty()) std::filesystem::current_path(folder_.dir());
  }
  ~InTempFolderScope() { std::filesystem::current_path(old_); }
  const std::filesystem::path& dir() const { return folder_.dir(); }
  const std::filesystem::path& old() const { return old_; }

 private:
  std::filesystem::path old_;
  TempFolder folder_;  // made after old_ is kept; removed once the destructor has gone back
};

class InTempFolder : public testing::Test {
 protected:
  void SetUp() override {
    scope_.emplace();
    old_ = scope_->old();
    dir_ = scope_->dir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { scope_.reset(); }
  // Removes everything in the folder, for the next case of a test.
  void EmptyFolder() {
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir_))
      std::filesystem::remove_all(e.path());
  }
  std::filesystem::path old_, dir_;

 private:
  std::optional<InTempFolderScope> scope_;
};

// A fixture whose tests write files into a fresh folder of their own.
class FilesInTempFolder : public testing::Test {
 protected:
  // Writes `bytes` to the file `name` of the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  TempFolder folder_;
  const std::filesystem::path& dir_ = folder_.dir();
};

}  // namespace app::testing_support
