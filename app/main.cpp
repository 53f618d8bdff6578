// rngcalc: the window without arguments, one tool headless with them.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "app/window/startup.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string_view> args(argv, argv + argc);
    return app::RunCli(args, std::cout, std::cerr, std::cin);
  }
  return app::RunWindowProgram(argc, argv);
}
