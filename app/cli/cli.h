// The headless front end: `rngcalc TOOL [--set NAME=TEXT]... [--check NAME]... [--uncheck NAME]...
// [--yes] [FILE...]` runs one tool's handler on a headless form and prints what it wrote.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace app {

// How a tool reads one control: the reader that turns its text into a value, or the state it takes.
enum class Reader {
  Int,      // integer; a text that is no integer ends the run with the integer error
  IntDef,   // integer; a text that is no integer reads as the default
  Int64,    // 64-bit integer, the low 32 bits kept; the integer error otherwise
  Decimal,  // decimal number, truncated to an integer and its low 32 bits kept; the decimal error otherwise
  Text,     // the text as it stands
  Index,    // the index of the selected item
  Checked,  // whether the box is ticked
};

struct ControlRead {
  std::string_view control;
  Reader reader;
  int def = 0;             // what Reader::IntDef gives for a text that is no integer
  std::string_view note = {};  // how the tool uses the value, where the reader alone does not say
};

struct CliTool {
  std::string_view name;
  std::string_view control;  // the button whose click runs the tool
  std::string_view summary;
  std::span<const ControlRead> reads;  // the controls the tool reads, in the order it reads them
  bool takesFiles = false;             // FILE arguments are dropped on the window instead
  std::string_view output = {};        // what the memo lines on stdout are
  std::span<const std::string_view> writes = {};  // the fields it may write (NAME=TEXT lines)
  std::span<const std::string_view> files = {};   // the files it creates in the current folder
  std::string_view boxes = {};  // the message boxes it shows besides a conversion error (exit code 1)
};

// Every tool of this build, one per file under app/cli.
std::span<const CliTool* const> CliTools();

void PrintUsage(std::ostream& out);

// Runs the command line (argv[0] is the program). Returns the exit code: 0 done, 1 the tool
// ended in an error or an information box or could not create or write a file, 2 a usage error.
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, std::istream& in);

}  // namespace app
