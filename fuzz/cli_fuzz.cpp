// The command line on any argument vector: the input split at NUL bytes gives the arguments
// after the program name. It runs in a folder of its own with nothing on stdin, so a
// confirmation is answered as by a closed stdin. Whatever the arguments, RunCli returns 0, 1 or
// 2, and 2 (a refusal) always comes with the usage text on stderr and nothing on stdout.
//
// The tools whose records say they run long or write files are not run here (settings of their
// own can make them search for minutes or write gigabytes). Their arguments get one more, an
// unknown option, at the end: every argument before it is still parsed as usual, and the run
// ends in --help or the usage error instead of the tool.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "core/lang.h"
#include "fuzz/fuzz_check.h"

namespace {

// A folder of its own as the current folder, removed at exit.
char gFolder[] = "/tmp/rngcalc-cli-fuzz-XXXXXX";

void EnterOwnFolder() {
  static const bool entered = [] {
    FUZZ_CHECK(::mkdtemp(gFolder) != nullptr);
    FUZZ_CHECK(::chdir(gFolder) == 0);
    std::atexit([] { std::filesystem::remove_all(gFolder); });
    return true;
  }();
  (void)entered;
}

bool RunsLong(const std::vector<std::string_view>& args) {
  const std::vector<std::string_view> rest = app::TakeLanguageOption(args).rest;  // the tool after --lang
  if (rest.size() < 2) return false;
  const app::Tool* tool = app::FindTool(rest[1]);
  return tool && (tool->longRun || !tool->files.empty());
}

// The usage in a language: its tool list quotes the program.
std::string Usage(rng::Language language) {
  const rng::ScopedLanguage chosen(language);
  std::ostringstream usage;
  app::PrintUsage(usage);
  return usage.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterOwnFolder();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args = {"rngcalc"};
  if (size > 0) {
    size_t start = 0;
    for (;;) {
      const size_t end = input.find('\0', start);
      args.push_back(std::string_view(input).substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (RunsLong(args)) args.push_back("--not-an-option");

  std::ostringstream out, err;
  std::istringstream in;  // nothing to read: a confirmation reads end of input
  const int code = app::RunCli(args, out, err, in);

  // The usage comes in the language the run chose (Japanese when the choice was refused).
  static const std::string usages[] = {Usage(rng::Language::Japanese), Usage(rng::Language::English)};
  const app::LanguageOption chosen = app::TakeLanguageOption(args);
  const std::string& usage = usages[chosen.error.empty() && chosen.language == rng::Language::English ? 1 : 0];
  const std::string errText = err.str();
  const bool usageShown = errText.find(usage) != std::string::npos;
  FUZZ_CHECK(code == 0 || code == 1 || code == 2);
  if (code == 2) {
    // "rngcalc: <what is wrong>", a blank line and the usage; or the usage alone for no tool.
    FUZZ_CHECK(usageShown);
    FUZZ_CHECK(errText == usage || (errText.rfind("rngcalc: ", 0) == 0 && errText.size() > usage.size() &&
                                    errText.compare(errText.size() - usage.size() - 2, 2, "\n\n") == 0));
    FUZZ_CHECK(out.str().empty());
  } else {
    FUZZ_CHECK(!usageShown);
  }
  if (code == 1) FUZZ_CHECK(!errText.empty());  // the box's text
  if (RunsLong(args)) FUZZ_CHECK(code == 2 || (code == 0 && errText.empty()));
  return 0;
}
