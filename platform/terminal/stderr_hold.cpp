#include "platform/terminal/stderr_hold.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::terminal {
namespace {

// The terminal's fd, kept while a hand-over replaces the process, by number.
constexpr char kPassedTerminalFd[] = "VELLICOR_HELD_STDERR";

std::atomic<int> heldFd{-1};      // the memory file (fd 2 points at it too)
std::atomic<int> terminalFd{-1};  // standard error as it was: the terminal

void setCloseOnExec(int fd, bool on) {
  const int flags = fcntl(fd, F_GETFD);
  if (flags >= 0) fcntl(fd, F_SETFD, on ? flags | FD_CLOEXEC : flags & ~FD_CLOEXEC);
}

// The terminal fd a hand-over passed on, when it is one and fd 2 is still the held file.
int passedTerminalFd() {
  const char* passed = std::getenv(kPassedTerminalFd);
  if (passed == nullptr) return -1;
  const int fd = std::atoi(passed);
  unsetenv(kPassedTerminalFd);
  struct stat held {};
  if (fd <= 2 || !isatty(fd) || fstat(2, &held) != 0 || !S_ISREG(held.st_mode)) return -1;
  return fd;
}

}  // namespace

void holdStandardError() {
  if (heldFd.load() >= 0) return;
  if (const int passed = passedTerminalFd(); passed >= 0) {
    const int held = fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (held < 0) return;
    setCloseOnExec(passed, true);
    terminalFd.store(passed);
    heldFd.store(held);
    return;
  }
  if (!isatty(2)) return;
  const int held = memfd_create("vellicor-stderr", MFD_CLOEXEC);
  if (held < 0) return;
  const int terminal = fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (terminal < 0) {
    close(held);
    return;
  }
  std::fflush(stderr);
  dup2(held, 2);
  terminalFd.store(terminal);
  heldFd.store(held);
}

void releaseStandardError() {
  const int held = heldFd.exchange(-1);
  if (held < 0) return;
  const int terminal = terminalFd.exchange(-1);
  dup2(terminal, 2);
  close(terminal);
  char buffer[4096];
  off_t at = 0;
  bool writing = true;
  while (writing) {
    const ssize_t got = pread(held, buffer, sizeof buffer, at);
    if (got <= 0) break;
    at += got;
    for (ssize_t done = 0; done < got;) {
      const ssize_t n = write(2, buffer + done, static_cast<std::size_t>(got - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        writing = false;  // the terminal has gone: the rest cannot be shown anywhere
        break;
      }
      done += n;
    }
  }
  close(held);
}

void passStandardErrorOnExec() {
  const int terminal = terminalFd.load();
  if (terminal < 0) return;
  setCloseOnExec(terminal, false);
  setenv(kPassedTerminalFd, std::to_string(terminal).c_str(), 1);
}

void keepStandardErrorAfterFailedExec() {
  const int terminal = terminalFd.load();
  if (terminal < 0) return;
  setCloseOnExec(terminal, true);
  unsetenv(kPassedTerminalFd);
}

}  // namespace platform::terminal
