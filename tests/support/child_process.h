// A program a test starts as a child process: what it wrote to a pipe, and how it ended.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace app::testing_support
