// rngcalc: one tool headless with arguments; the window without them.
//
// The command line needs no Qt, so this program does not link it: a headless run starts without
// loading the toolkit's libraries. Without arguments it hands over to the window program,
// rngcalc-window, which lies beside it.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/cli/cli.h"

namespace {

std::filesystem::path WindowProgram(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path() / "rngcalc-window";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string_view> args(argv, argv + argc);
    return app::RunCli(args, std::cout, std::cerr, std::cin);
  }
  const std::string window = WindowProgram(argv[0]).string();
  execv(window.c_str(), argv);
  std::cerr << "rngcalc: cannot start the window program " << window << ": " << std::strerror(errno)
            << "\nEvery tool also runs on the command line:\n\n";
  app::PrintUsage(std::cerr);
  return 1;
}
