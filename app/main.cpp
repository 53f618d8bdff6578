// rngcalc: one tool headless with arguments; the window without them.
//
// The command line needs no Qt, so this program does not link it: a headless run starts without
// loading the toolkit's libraries. Without arguments (or with only --lang) it hands over to the
// window program, rngcalc-window, which lies beside it (with --lang, given the same option).
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/cli/cli.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

#ifndef __EMSCRIPTEN__
// The signal that asked the running tool to stop; the handler only stores it (a lock-free atomic,
// so the store is safe in a handler and the tool's threads see it).
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void AskToStop(int signal) {
  int none = 0;
  stopSignal.compare_exchange_strong(none, signal);
}

// SIGINT (Ctrl+C) and SIGTERM stop a run as the window's Stop does. SA_RESTART: a write to stdout
// that the signal interrupts goes on, so no line is lost. Returns the flag the handler sets.
const std::atomic<int>* StopOnSignals() {
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  return &stopSignal;
}
#else
// Node gives a WebAssembly program no signals, and its stdin cannot be waited on.
const std::atomic<int>* StopOnSignals() { return nullptr; }
#endif

// Under Node the program's environment is emscripten's own, not the shell's: RNGCALC_LANG is
// taken over from the shell's.
void TakeShellLanguage() {
#ifdef __EMSCRIPTEN__
  const char* code =
      emscripten_run_script_string("(typeof process !== 'undefined' && process.env.RNGCALC_LANG) || ''");
  if (code && *code) setenv("RNGCALC_LANG", code, 1);
#endif
}

// A standard stream the program was started without (`>&-`) is opened on /dev/null: else the
// first file the program opens would take its descriptor, and memo lines, prompts or boxes
// would go into that file.
void OpenClosedStandardStreams() {
#ifndef __EMSCRIPTEN__
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one: those below it are open by now.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);
  }
#endif
}

std::filesystem::path WindowProgram(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path() / "rngcalc-window";
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  TakeShellLanguage();
  std::string code;  // the language given with --lang alone, handed to the window program
  if (argc > 1) {
    const std::vector<std::string_view> args(argv, argv + argc);
    const app::LanguageOption language = app::TakeLanguageOption(args);
    if (!language.error.empty() || language.rest.size() > 1 || !language.language)
      return app::RunCli(args, std::cout, std::cerr, std::cin, StopOnSignals());
    // Only --lang: the window, told the language on its command line, where it comes before the
    // choice the window kept.
    code = rng::LanguageCode(*language.language);
  }
  const std::string window = WindowProgram(argv[0]).string();
  std::vector<char*> windowArgs = {argv[0]};
  if (!code.empty()) {
    windowArgs.push_back(const_cast<char*>("--lang"));
    windowArgs.push_back(code.data());
  }
  windowArgs.push_back(nullptr);
  execv(window.c_str(), windowArgs.data());
  std::cerr << "rngcalc: cannot start the window program " << window << ": " << std::strerror(errno)
            << "\nEvery tool also runs on the command line:\n\n";
  app::PrintUsage(std::cerr);
  return 1;
}
