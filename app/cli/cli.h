// The headless front end: `rngcalc TOOL [--set NAME=TEXT]... [--check NAME]... [--uncheck NAME]...
// [--yes] [FILE...]` runs one tool's handler on a headless form and prints what it wrote.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "app/tool.h"

namespace app {

void PrintUsage(std::ostream& out);

// Runs the command line (argv[0] is the program). Returns the exit code: 0 done, 1 the tool
// ended in an error or an information box or could not create or write a file, 2 a usage error.
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, std::istream& in);

}  // namespace app
