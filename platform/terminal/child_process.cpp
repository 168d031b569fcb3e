#include "platform/terminal/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/host/host_time.h"
#include "platform/terminal/stderr_hold.h"
#include "platform/terminal/terminal_signals.h"

namespace platform::terminal {
namespace {

// What the terminal sends to its foreground group while the child reads it in cooked mode.
constexpr int kChildSignals[] = {SIGINT, SIGQUIT};
constexpr int kExecFailed = 127;

long long monotonicMs() {
  return HostTimeSource().monotonic() / 1000;
}

// In the child, between fork and exec: async-signal-safe calls only.
[[noreturn]] void execChild(const ChildProgram& child, char* const* argv) {
  for (int signal : kChildSignals) ::signal(signal, SIG_DFL);
  // The file the redirection opened, as it is: never opened again by name.
  if (child.outputFd >= 0 && dup2(child.outputFd, STDOUT_FILENO) < 0) _exit(kExecFailed);
  // The terminal is the child's while it runs: its standard error too, not the held one.
  if (const int terminal = heldTerminalFd(); terminal >= 0) dup2(terminal, STDERR_FILENO);
  execv(child.hostPath.c_str(), argv);
  _exit(kExecFailed);
}

// The child's state once it has changed, or nullopt while it runs on.
std::optional<int> childStatus(pid_t pid) {
  for (;;) {
    int status = 0;
    const pid_t got = waitpid(pid, &status, WUNTRACED | WNOHANG);
    if (got == pid) return status;
    if (got == 0) return std::nullopt;
    if (errno != EINTR) return -1;  // not ours to wait for: as if it had gone
  }
}

int codeOf(int status) {
  if (status < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Sleeps until a signal wakes the pipe (the child's SIGCHLD among them) or the deadline.
void sleepUntilWoken(std::optional<long long> deadlineMs) {
  pollfd woken{wakeFd(), POLLIN, 0};
  int timeoutMs = -1;
  if (deadlineMs) timeoutMs = static_cast<int>(std::max(0LL, *deadlineMs - monotonicMs()));
  poll(&woken, 1, timeoutMs);
}

// The ending signal passed on: the child (stopped or not) gets it and a little time to
// give the terminal back itself; after that it is killed.
int endChild(pid_t pid, int signal) {
  kill(pid, signal);
  kill(pid, SIGCONT);
  const long long deadline = monotonicMs() + kChildEndMs;
  for (;;) {
    const std::optional<int> status = childStatus(pid);
    if (status && !WIFSTOPPED(*status)) return codeOf(*status);
    if (monotonicMs() >= deadline) break;
    sleepUntilWoken(deadline);
    peekNotedSignals();
  }
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return codeOf(status);
}

// Waits for the child as a shell waits for its foreground job.
ChildEnd waitForChild(pid_t pid) {
  for (;;) {
    // Looked at before the child is: a change after it wakes the sleep below. The signals
    // stay noted for the front-end (a stop, a resize).
    const unsigned signals = peekNotedSignals();
    for (int ending : {SIGHUP, SIGTERM}) {
      if (noted(signals, ending)) return {endChild(pid, ending), ending};
    }
    if (const std::optional<int> status = childStatus(pid)) {
      if (!WIFSTOPPED(*status)) return {codeOf(*status), 0};
      raise(SIGSTOP);  // stopped with it, as its shell's job; on with it when continued
      kill(pid, SIGCONT);
      continue;
    }
    sleepUntilWoken(std::nullopt);
  }
}

}  // namespace

ChildEnd runChildOnTerminal(const ChildProgram& child) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(child.hostPath.c_str()));
  for (const std::string& arg : child.arguments) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  struct sigaction ignore {
  }, saved[std::size(kChildSignals)];
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < std::size(kChildSignals); ++i)
    sigaction(kChildSignals[i], &ignore, &saved[i]);
  setChildOnTerminal(true);

  ChildEnd end;
  const pid_t pid = fork();
  if (pid == 0) execChild(child, argv.data());  // caught signals go back to their default on exec
  if (pid > 0) end = waitForChild(pid);

  setChildOnTerminal(false);
  for (std::size_t i = 0; i < std::size(kChildSignals); ++i)
    sigaction(kChildSignals[i], &saved[i], nullptr);
  return end;
}

}  // namespace platform::terminal
