// A program a test starts as a child process: what it wrote to a pipe, and how it ended.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace app::testing_support {

struct ChildRun {
  bool exited = false;  // ended by exit (not by a signal)
  int code = -1;        // its exit code
  int signal = 0;       // the signal that ended it
  std::string output;   // what it wrote to the pipe read
};

// Reads `fd` into `into` until something came (untilAny) or the pipe's end. False when nothing
// came for 60 s.
inline bool ReadPipe(int fd, std::string& into, bool untilAny) {
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) return false;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return true;
    into.append(buf, static_cast<size_t>(n));
    if (untilAny) return true;
  }
}

// Waits for the child to end and notes how.
inline void WaitForChild(pid_t pid, ChildRun& r) {
  int status = 0;
  waitpid(pid, &status, 0);
  r.exited = WIFEXITED(status);
  r.code = r.exited ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// `rngcalc ARGS...` as an argument vector, the program under test (RNGCALC_BIN) first; empty, and
// the test failed, when that is not set.
inline std::vector<std::string> RngcalcArgs(std::vector<std::string> args) {
  const char* bin = std::getenv("RNGCALC_BIN");
  if (!bin) {
    ADD_FAILURE() << "RNGCALC_BIN is not set";
    return {};
  }
  args.insert(args.begin(), bin);
  return args;
}

// In a forked child: runs `argv` (its program first) in this environment; never returns.
[[noreturn]] inline void ExecArgs(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

// Runs `argv` (its program first) with exactly the environment `env`, and waits for its end; its
// stderr is the output. A program that does not end within a minute is killed (exited is false).
inline ChildRun RunWithStderr(std::vector<std::string> argv, std::vector<std::string> env) {
  ChildRun r;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 2);
    close(pipeFd[0]);
    close(pipeFd[1]);
    std::vector<char*> args, envp;
    for (std::string& a : argv) args.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    args.push_back(nullptr);
    envp.push_back(nullptr);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  close(pipeFd[1]);
  if (!ReadPipe(pipeFd[0], r.output, false)) kill(pid, SIGKILL);
  close(pipeFd[0]);
  WaitForChild(pid, r);
  return r;
}

// Runs `rngcalc ARGS...` in the current folder and sends `sig` once its first output came. Its
// stdout is a pipe of one page that is not read until then, so a run that prints more than a page
// waits in its first page until the signal was sent. With `terminal`, stdout is a terminal (raw,
// so its lines arrive as written), which the program writes line by line: the first line comes
// as soon as it is printed, not with the first large block.
// `lines`: the lines that come before the signal is sent (at least one).
inline ChildRun RunAndSignal(std::vector<std::string> args, int sig, bool terminal = false, size_t lines = 1) {
  ChildRun r;
  const char* bin = std::getenv("RNGCALC_BIN");
  if (!bin) {
    ADD_FAILURE() << "RNGCALC_BIN is not set";
    return r;
  }
  args.insert(args.begin(), bin);
  int out[2];
  if (terminal) {
    out[0] = posix_openpt(O_RDWR | O_NOCTTY);
    if (out[0] < 0 || grantpt(out[0]) != 0 || unlockpt(out[0]) != 0) return r;
    out[1] = open(ptsname(out[0]), O_RDWR | O_NOCTTY);
    if (out[1] < 0) return r;
    termios raw{};
    tcgetattr(out[1], &raw);
    cfmakeraw(&raw);
    tcsetattr(out[1], TCSANOW, &raw);
  } else {
    if (pipe(out) != 0) return r;
    fcntl(out[1], F_SETPIPE_SZ, 4096);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(bin, argv.data());
    _exit(127);
  }
  close(out[1]);
  if (pid < 0) {  // no child: nothing to signal (a kill of pid -1 would reach every process)
    close(out[0]);
    ADD_FAILURE() << "fork failed";
    return r;
  }
  bool first = ReadPipe(out[0], r.output, true);
  while (first && static_cast<size_t>(std::count(r.output.begin(), r.output.end(), '\n')) < lines)
    first = ReadPipe(out[0], r.output, true);
  EXPECT_TRUE(first) << "no output";
  if (first) kill(pid, sig);
  EXPECT_TRUE(ReadPipe(out[0], r.output, false)) << "the program did not end";
  close(out[0]);
  kill(pid, SIGKILL);  // does nothing once it ended
  WaitForChild(pid, r);
  return r;
}

}  // namespace app::testing_support
