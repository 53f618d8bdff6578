// The program without arguments where no window can open: it says so, shows the command-line
// usage and ends with exit code 1, never with a crash.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Outcome {
  bool exited = false;
  int code = -1;
  int signal = 0;
  std::string err;
};

// Runs the program with no arguments and exactly the environment given.
Outcome RunProgram(std::vector<std::string> env) {
  const char* bin = std::getenv("RNGCALC_BIN");
  if (!bin) ADD_FAILURE() << "RNGCALC_BIN is not set";
  Outcome r;
  if (!bin) return r;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 2);
    close(pipeFd[0]);
    close(pipeFd[1]);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(bin), nullptr};
    execve(bin, argv, envp.data());
    _exit(127);
  }
  close(pipeFd[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  char buf[4096];
  for (;;) {
    pollfd p{pipeFd[0], POLLIN, 0};
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0 || poll(&p, 1, left) <= 0) {
      ADD_FAILURE() << "the program did not end";
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = read(pipeFd[0], buf, sizeof buf);
    if (n <= 0) break;
    r.err.append(buf, static_cast<size_t>(n));
  }
  close(pipeFd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exited = WIFEXITED(status);
  r.code = r.exited ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return r;
}

std::vector<std::string> BaseEnv() {
  std::vector<std::string> env = {"LANG=C.UTF-8"};
  if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  return env;
}

TEST(WindowStart, WithoutADisplayTheProgramShowsTheUsage) {
  const Outcome r = RunProgram(BaseEnv());
  EXPECT_TRUE(r.exited) << "signal " << r.signal;
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: rngcalc"), std::string::npos) << r.err;
}

TEST(WindowStart, ADisplayThatNoServerAnswersEndsWithTheUsageNotACrash) {
  // A display number that nothing listens on.
  int display = 4711;
  while (access(("/tmp/.X11-unix/X" + std::to_string(display)).c_str(), F_OK) == 0) ++display;
  std::vector<std::string> env = BaseEnv();
  env.push_back("DISPLAY=:" + std::to_string(display));
  env.push_back("XDG_RUNTIME_DIR=/tmp");
  const Outcome r = RunProgram(env);
  EXPECT_TRUE(r.exited) << "signal " << r.signal << "\n" << r.err;
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot be reached"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: rngcalc"), std::string::npos) << r.err;
}

}  // namespace
