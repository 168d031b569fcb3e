#include "platform/terminal/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal/stderr_hold.h"

namespace platform::terminal {
namespace {

// What the terminal sends to its foreground group while the child reads it in cooked mode.
constexpr int kChildSignals[] = {SIGINT, SIGQUIT};
constexpr int kExecFailed = 127;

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

}  // namespace

int runChildOnTerminal(const ChildProgram& child) {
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

  const pid_t pid = fork();
  if (pid == 0) execChild(child, argv.data());  // caught signals go back to their default on exec

  int result = -1;
  if (pid > 0) {
    for (;;) {
      int status = 0;
      const pid_t got = waitpid(pid, &status, WUNTRACED);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      if (WIFSTOPPED(status)) {
        raise(SIGSTOP);  // stopped with it, as its shell's job; on with it when continued
        kill(pid, SIGCONT);
        continue;
      }
      result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
  }
  for (std::size_t i = 0; i < std::size(kChildSignals); ++i)
    sigaction(kChildSignals[i], &saved[i], nullptr);
  return result;
}

}  // namespace platform::terminal
