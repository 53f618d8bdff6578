#include "app/cli/cli.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/help.h"
#include "app/control_table.h"
#include "app/handlers/common.h"
#include "app/headless_form.h"
#include "app/setting_use.h"
#include "app/tool.h"
#include "core/format.h"
#include "core/lang.h"

namespace app {

namespace {

struct UsageError {
  std::string message;
};

// Flushes `out` and, the first time it is found failed, keeps the system's error of that failure
// (-1 when it gave none) in `error`: a failed stream makes no further calls that could tell.
void FlushNoting(std::ostream& out, int& error) {
  // Failed before: errno is still that failure's, as nothing has been written since.
  if (!out.fail()) {
    errno = 0;
    out.flush();
  }
  if (out.fail() && error == 0) error = errno != 0 ? errno : -1;
}

// What the tools print on stdout, gathered into large blocks: one write a block, not one a line.
// The block goes out before anything is written on stderr or read from stdin, so the two streams
// keep their order; line by line when stdout is a terminal, so a long run shows its lines as they
// come.
class StdoutBlocks {
 public:
  StdoutBlocks(std::ostream& out, int& error)
      : out_(out), error_(error), lineByLine_(&out == &std::cout && ::isatty(STDOUT_FILENO)) {}
  ~StdoutBlocks() { Flush(); }
  StdoutBlocks(const StdoutBlocks&) = delete;
  StdoutBlocks& operator=(const StdoutBlocks&) = delete;

  void Line(std::string_view line) {
    block_.append(line);
    block_ += '\n';
    if (lineByLine_ || block_.size() >= kBlockBytes) Flush();
  }
  void Flush() {
    errno = 0;
    if (!block_.empty()) out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    if (out_.fail() && error_ == 0) error_ = errno != 0 ? errno : -1;
    block_.clear();
    FlushNoting(out_, error_);
  }

 private:
  static constexpr size_t kBlockBytes = size_t{1} << 16;
  std::ostream& out_;
  int& error_;
  const bool lineByLine_;
  std::string block_;
};

// Waits until stdin has something to read or a signal asked the run to stop; false for the stop.
bool WaitForStdin(const std::atomic<int>& stopSignal) {
  while (stopSignal.load() == 0) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&p, 1, 50);
    // Readable, at its end, or an error the read will meet; a signal's interruption looks again.
    if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
  }
  return false;
}

constexpr std::string_view kLanguageValues = "ja (Japanese) or en (English)";

// Every option of the command line, for both of its passes (the language first, then the tool's
// options): whether it takes a value, given as the next argument or after '=' (`--set=NAME=TEXT`).
struct OptionSpec {
  std::string_view name;
  bool takesValue;
};
constexpr OptionSpec kOptions[] = {
    {"--lang", true}, {"--set", true}, {"--check", true}, {"--uncheck", true},
    {"--yes", false}, {"--help", false}, {"-h", false},
};

// An argument read as an option: its table row (nullptr when it is none of them) and the value
// given after '=', if any.
struct OptionArg {
  const OptionSpec* spec = nullptr;
  std::optional<std::string_view> inlineValue;
};
OptionArg ReadOption(std::string_view a) {
  const size_t eq = a.find('=');
  const std::string_view name = a.substr(0, eq);
  for (const OptionSpec& o : kOptions) {
    if (o.name != name) continue;
    if (eq == std::string_view::npos) return {&o, std::nullopt};
    if (o.takesValue) return {&o, a.substr(eq + 1)};
  }
  return {};
}

// The language RNGCALC_LANG names; none when it is unset or empty.
std::optional<rng::Language> EnvironmentLanguage() {
  const char* code = std::getenv("RNGCALC_LANG");
  if (!code || !*code) return std::nullopt;
  const std::optional<rng::Language> language = rng::LanguageOfCode(code);
  if (!language)
    throw UsageError{"RNGCALC_LANG takes " + std::string(kLanguageValues) + ", not '" + std::string(code) + "'"};
  return language;
}

// The command line once the language is chosen: `args` holds no --lang option.
// `outError`: the system's error of a failed write to `out`, kept once one has failed.
int RunTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, std::istream& in,
            const std::atomic<int>* stopSignal, int& outError) {
  if (args.size() < 2 || args[1] == "--help" || args[1] == "-h") {
    PrintUsage(args.size() < 2 ? err : out);
    FlushNoting(out, outError);
    return args.size() < 2 ? 2 : 0;
  }
  if (args[1] == "--man") {  // the manual page, made when the program is built
    PrintManPage(out);
    FlushNoting(out, outError);
    return 0;
  }
  const Tool* tool = FindTool(args[1]);
  if (!tool) throw UsageError{"unknown tool: " + std::string(args[1])};

  struct Setting {
    enum { Text, Check } kind;
    std::string name, text;
    bool checked;
  };
  std::vector<Setting> settings;
  std::vector<std::string> files;
  bool yes = false, optionsDone = false;
  const auto control = [](std::string_view name) -> const ControlSpec& {
    const ControlSpec* row = FindControl(name);
    if (!row) throw UsageError{"unknown control: " + std::string(name)};
    return *row;
  };
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (optionsDone || a.empty() || a[0] != '-' || a == "-") {
      files.emplace_back(a);
      continue;
    }
    if (a == "--") {
      optionsDone = true;
      continue;
    }
    const OptionArg option = ReadOption(a);
    if (!option.spec) throw UsageError{"unknown option: " + std::string(a)};
    const std::string_view name = option.spec->name;
    std::string_view v;
    if (option.spec->takesValue) {
      if (option.inlineValue) v = *option.inlineValue;
      else if (i + 1 < args.size()) v = args[++i];
      else throw UsageError{std::string(a) + " needs a value"};
    }
    if (name == "--help" || name == "-h") {
      PrintToolHelp(out, *tool);
      FlushNoting(out, outError);
      return 0;
    } else if (name == "--yes") {
      yes = true;
    } else if (name == "--set") {
      const size_t eq = v.find('=');
      if (eq == std::string_view::npos) throw UsageError{"--set needs NAME=TEXT"};
      const std::string_view controlName = v.substr(0, eq);
      const ControlSpec& row = control(controlName);
      if (row.kind != Kind::Edit && row.kind != Kind::Combo)
        throw UsageError{"--set works on edits and combos only: " + std::string(controlName)};
      settings.push_back({Setting::Text, std::string(controlName), std::string(v.substr(eq + 1)), false});
    } else if (name == "--check" || name == "--uncheck") {
      if (control(v).kind != Kind::Check) throw UsageError{std::string(name) + " works on check boxes only: " + std::string(v)};
      settings.push_back({Setting::Check, std::string(v), {}, name == "--check"});
    } else {
      // --lang is taken out before this pass.
      throw UsageError{"unknown option: " + std::string(a)};
    }
  }
  if (!files.empty() && !tool->takesFiles)
    throw UsageError{"the tool " + std::string(tool->name) + " takes no FILE arguments"};

  HeadlessForm form;
  for (const Setting& s : settings) {
    if (s.kind == Setting::Text) form.Preset(s.name, s.text);
    else form.PresetChecked(s.name, s.checked);
  }
  // A value given to a field the tool reads but the other settings leave unused: said, and ignored.
  for (size_t i = 0; i < settings.size(); ++i) {
    const std::string& name = settings[i].name;
    const UseRule* rule = FindUseRule(name);
    const bool later = std::any_of(settings.begin() + static_cast<std::ptrdiff_t>(i) + 1, settings.end(),
                                   [&name](const Setting& s) { return s.name == name; });
    const bool read =
        std::any_of(tool->fields.begin(), tool->fields.end(), [&name](const Field& f) { return f.control == name; });
    if (rule && !later && read && !rule->used(form)) err << "rngcalc: " << IgnoredSettingText(*rule) << '\n';
  }
  form.keepMemoLines = false;  // printed as they come; nothing reads them back
  StdoutBlocks stdoutLines(out, outError);
  bool boxShown = false;
  form.onMemoAppend = [&](std::string_view, std::string_view line) { stdoutLines.Line(line); };
  // A file that could not be created or written: that run did not do its work. A box has said so
  // on stderr already; the first such memo line (the IV list's, the ID search's) is said there too.
  bool fileFailed = false;
  form.onFileFailed = [&](std::string_view message, std::string_view memo) {
    if (!memo.empty() && !fileFailed) {
      stdoutLines.Flush();
      err << message << '\n';
    }
    fileFailed = true;
  };
  form.onInformation = [&](std::string_view message) {
    boxShown = true;
    stdoutLines.Flush();
    err << message << '\n';
  };
  form.onError = [&](std::string_view message) {
    boxShown = true;
    stdoutLines.Flush();
    err << message << '\n';
  };
  if (stopSignal) form.stopRequested = [stopSignal] { return stopSignal->load() != 0; };
  form.onConfirm = [&](std::string_view message) {
    if (yes) return true;
    stdoutLines.Flush();
    err << message << '\n' << rng::Tr("[OK/キャンセル] (y = OK)") << ' ' << std::flush;
    if (stopSignal && &in == &std::cin && !WaitForStdin(*stopSignal)) return false;
    std::string answer;
    if (!std::getline(in, answer)) return false;
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return answer == "y" || answer == "yes" || answer == "OK";
  };
  form.ClearWrites();

  if (!files.empty()) form.Drop(files);
  else form.Click(tool->button);

  for (const std::string& name : form.Writes()) {
    const bool isCheck = FindControl(name)->kind == Kind::Check;
    stdoutLines.Line(name + '=' + (isCheck ? (form.Checked(name) ? "1" : "0") : form.Text(name)));
  }
  stdoutLines.Flush();
  if (stopSignal && stopSignal->load() != 0) return 128 + stopSignal->load();
  return boxShown || fileFailed ? 1 : 0;
}

}  // namespace

LanguageOption TakeLanguageOption(std::span<const std::string_view> args) {
  LanguageOption option;
  bool optionsDone = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (i == 0 || optionsDone) {
      option.rest.push_back(a);
      continue;
    }
    const OptionArg read = ReadOption(a);
    if (!read.spec || read.spec->name != "--lang") {
      option.rest.push_back(a);
      optionsDone = a == "--";
      // The value of an option that takes one is not an option itself.
      if (read.spec && read.spec->takesValue && !read.inlineValue && i + 1 < args.size())
        option.rest.push_back(args[++i]);
      continue;
    }
    std::string_view code;
    if (read.inlineValue) {
      code = *read.inlineValue;
    } else if (i + 1 < args.size()) {
      code = args[++i];
    } else {
      option.error = "--lang needs a value: " + std::string(kLanguageValues);
      continue;
    }
    if (const std::optional<rng::Language> language = rng::LanguageOfCode(code)) option.language = language;
    else if (option.error.empty())
      option.error = "--lang takes " + std::string(kLanguageValues) + ", not '" + std::string(code) + "'";
  }
  return option;
}

namespace {

// Everything the run printed must reach stdout and stderr: a failed or short write there, or a
// failed last flush, is an error of the run (exit code 1 where it would have been 0), said on
// stderr where stderr can still be written.
int EndWithStreams(int code, std::ostream& out, std::ostream& err, int outError) {
  FlushNoting(out, outError);
  bool failed = false;
  if (out.fail()) {
    failed = true;
    err << "rngcalc: " << rng::Format(rng::Tr("標準出力に書き込めませんでした：%s"), SystemErrorText(std::max(outError, 0)).c_str())
        << '\n';
  }
  err.flush();
  failed = failed || err.fail();
  return failed && code == 0 ? 1 : code;
}

}  // namespace

int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, std::istream& in,
           const std::atomic<int>* stopSignal) {
  // The language chosen stays for the whole run, the usage after an error and the stream check too.
  const rng::ScopedLanguage before(rng::CurrentLanguage());
  int code = 0;
  int outError = 0;
  try {
    // Chosen first: the form is built, and every text is looked up, in that language.
    const LanguageOption option = TakeLanguageOption(args);
    if (!option.error.empty()) throw UsageError{option.error};
    rng::SetLanguage(option.language ? *option.language
                                     : EnvironmentLanguage().value_or(rng::Language::Japanese));
    code = RunTool(option.rest, out, err, in, stopSignal, outError);
  } catch (const UsageError& e) {
    err << "rngcalc: " << e.message << "\n\n";
    PrintUsage(err);
    code = 2;
  }
  return EndWithStreams(code, out, err, outError);
}

}  // namespace app
