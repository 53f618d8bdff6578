// A test fixture that runs each test in a fresh empty folder of its own as the current folder
// (the tools write their files there), goes back afterwards and removes the folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace app::testing_support {

class InTempFolder : public testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "rngcalc_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  // Removes everything in the folder, for the next case of a test.
  void EmptyFolder() {
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir_))
      std::filesystem::remove_all(e.path());
  }
  std::filesystem::path old_, dir_;
};

}  // namespace app::testing_support
