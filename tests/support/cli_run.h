// Runs the command line in-process, as `rngcalc ARGS...` with `input` on stdin.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"

namespace app::testing_support {

struct CliResult {
  int code;
  std::string out, err;
};

inline CliResult Cli(std::vector<std::string_view> args, const std::string& input = "") {
  args.insert(args.begin(), "rngcalc");
  std::ostringstream out, err;
  std::istringstream in(input);
  const int code = RunCli(args, out, err, in);
  return {code, out.str(), err.str()};
}

}  // namespace app::testing_support
