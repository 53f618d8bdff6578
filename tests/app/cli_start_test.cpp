// The program without arguments where no window can open: it says so, shows the command-line
// usage and ends with exit code 1, never with a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

using app::testing_support::ChildRun;

// Runs the program with no arguments and exactly the environment given; its stderr is the output.
ChildRun RunProgram(std::vector<std::string> env) {
  const char* bin = std::getenv("RNGCALC_BIN");
  if (!bin) ADD_FAILURE() << "RNGCALC_BIN is not set";
  if (!bin) return {};
  const ChildRun r = app::testing_support::RunWithStderr({bin}, std::move(env));
  if (!r.exited && r.signal == SIGKILL) ADD_FAILURE() << "the program did not end";
  return r;
}

std::vector<std::string> BaseEnv() {
  std::vector<std::string> env = {"LANG=C.UTF-8"};
  if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  return env;
}

TEST(WindowStart, WithoutADisplayTheProgramShowsTheUsage) {
  const ChildRun r = RunProgram(BaseEnv());
  EXPECT_TRUE(r.exited) << "signal " << r.signal;
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("usage: rngcalc"), std::string::npos) << r.output;
}

TEST(WindowStart, ADisplayThatNoServerAnswersEndsWithTheUsageNotACrash) {
  // A display number that nothing listens on.
  int display = 4711;
  while (access(("/tmp/.X11-unix/X" + std::to_string(display)).c_str(), F_OK) == 0) ++display;
  std::vector<std::string> env = BaseEnv();
  env.push_back("DISPLAY=:" + std::to_string(display));
  env.push_back("XDG_RUNTIME_DIR=/tmp");
  const ChildRun r = RunProgram(env);
  EXPECT_TRUE(r.exited) << "signal " << r.signal << "\n" << r.output;
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("cannot be reached"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("usage: rngcalc"), std::string::npos) << r.output;
}

// `rngcalc --lang ja` hands the language to the window program on its command line, where it
// comes before the choice the window kept (RNGCALC_LANG comes after that choice). A stand-in for
// the window program beside a copy of rngcalc reports what it was given.
TEST(WindowStart, TheLanguageOptionReachesTheWindowProgramAsAnArgument) {
  const char* bin = std::getenv("RNGCALC_BIN");
  ASSERT_NE(bin, nullptr) << "RNGCALC_BIN is not set";
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rngcalc-start-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::copy_file(bin, dir / "rngcalc", fs::copy_options::overwrite_existing);
  {
    std::ofstream stub(dir / "rngcalc-window");
    stub << "#!/bin/sh\necho \"window: $*\" >&2\n";
  }
  fs::permissions(dir / "rngcalc-window", fs::perms::owner_all);
  for (const char* code : {"ja", "en"}) {
    std::vector<std::string> env = BaseEnv();
    env.push_back(std::string("RNGCALC_LANG=") + (std::string(code) == "ja" ? "en" : "ja"));
    const ChildRun r = app::testing_support::RunWithStderr({(dir / "rngcalc").string(), "--lang", code}, env);
    EXPECT_TRUE(r.exited && r.code == 0) << r.output;
    EXPECT_EQ(r.output, std::string("window: --lang ") + code + "\n");
  }
  fs::remove_all(dir);
}

}  // namespace
