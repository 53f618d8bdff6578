// The headless front end: `rngcalc TOOL [--set NAME=TEXT]... [--check NAME]... [--uncheck NAME]...
// [--yes] [FILE...]` runs one tool's handler on a headless form and prints what it wrote.
#pragma once

#include <atomic>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/tool.h"
#include "core/lang.h"

namespace app {

void PrintUsage(std::ostream& out);

// The --lang options (`--lang ja|en` or `--lang=ja|en`, before or after the tool's name, not after
// `--`) taken out of the arguments: the language the last one chooses, and the arguments left.
struct LanguageOption {
  std::optional<rng::Language> language;
  std::vector<std::string_view> rest;
  std::string error;  // what is wrong with a value, "" when nothing is
};
LanguageOption TakeLanguageOption(std::span<const std::string_view> args);

// Runs the command line (argv[0] is the program). Returns the exit code: 0 done, 1 the tool
// ended in an error or an information box or could not create or write a file, or what it printed
// could not all be written to `out` or `err` (said on `err` where it can be), 2 a usage error.
// The run is in the language of --lang, else of RNGCALC_LANG, else Japanese; the language before
// is put back at the end.
//
// `stopSignal`, where given, is set by a signal handler to the signal that asks the run to stop
// (SIGINT or SIGTERM). A long run polls it as the window's Stop: it ends with whole lines in its
// file and the memo's stop line. A confirmation waiting on stdin is answered キャンセル. After a
// signal the exit code is 128 + the signal, whatever the tool did.
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, std::istream& in,
           const std::atomic<int>* stopSignal = nullptr);

}  // namespace app
