// A program a test starts as a child process: what it wrote to a pipe, and how it ended.
#pragma once

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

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

}  // namespace app::testing_support
