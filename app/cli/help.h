// The command line's documentation: `rngcalc --help`, `rngcalc TOOL --help` and the manual page.
// All three are built from the tool records, the control table and the start-up state of a
// headless form, so that they say what the program does.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/cli/cli.h"

namespace app {

// One tool: what it does, the controls it reads with their reading rules and start-up texts,
// its outputs and exit codes.
void PrintToolHelp(std::ostream& out, const Tool& tool);
// The manual page rngcalc(1) in roff, with the usage and every tool's help.
void PrintManPage(std::ostream& out);

// The one-line description of how a tool reads a control ("integer, 16 when not an integer").
std::string ReaderSummary(const Field& field);

}  // namespace app
