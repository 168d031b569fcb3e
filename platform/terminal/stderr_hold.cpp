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

// The held text's memory file, kept open across a hand-over, by number.
constexpr char kPassedHeldFd[] = "VELLICOR_HELD_STDERR";

std::atomic<int> heldFd{-1};      // the memory file (fd 2 points at it while held)
std::atomic<int> terminalFd{-1};  // standard error as it was: the terminal

void setCloseOnExec(int fd, bool on) {
  const int flags = fcntl(fd, F_GETFD);
  if (flags >= 0) fcntl(fd, F_SETFD, on ? flags | FD_CLOEXEC : flags & ~FD_CLOEXEC);
}

// The memory file a hand-over passed on with the text held so far, when there is one.
int passedHeldFd() {
  const char* passed = std::getenv(kPassedHeldFd);
  if (passed == nullptr) return -1;
  const int fd = std::atoi(passed);
  unsetenv(kPassedHeldFd);
  struct stat held {};
  if (fd <= 2 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) return -1;
  setCloseOnExec(fd, true);
  return fd;
}

void writeAll(int fd, const char* bytes, std::size_t length) {
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = write(fd, bytes + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal has gone: the rest cannot be shown anywhere
    done += static_cast<std::size_t>(n);
  }
}

// The whole of a memory file to fd 2.
void writeOut(int held) {
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t got = pread(held, buffer, sizeof buffer, at);
    if (got <= 0) return;
    at += got;
    writeAll(2, buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

void holdStandardError() {
  if (heldFd.load() >= 0) return;
  const int passed = passedHeldFd();  // a hand-over's text: held on, after it what comes next
  if (!isatty(2)) {
    if (passed >= 0) {
      writeOut(passed);
      close(passed);
    }
    return;
  }
  const int held = passed >= 0 ? passed : memfd_create("vellicor-stderr", MFD_CLOEXEC);
  if (held < 0) return;
  const int terminal = fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (terminal < 0) {
    close(held);
    return;
  }
  std::fflush(stderr);
  lseek(held, 0, SEEK_END);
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
  writeOut(held);
  close(held);
}

int heldTerminalFd() {
  return terminalFd.load();
}

// The next program gets the terminal as its standard error, whatever it is, and the held
// text in a memory file that it takes on if it is one of ours.
void passStandardErrorOnExec() {
  const int held = heldFd.load();
  if (held < 0) return;
  dup2(terminalFd.load(), 2);
  setCloseOnExec(held, false);
  setenv(kPassedHeldFd, std::to_string(held).c_str(), 1);
}

void keepStandardErrorAfterFailedExec() {
  const int held = heldFd.load();
  if (held < 0) return;
  unsetenv(kPassedHeldFd);
  setCloseOnExec(held, true);
  dup2(held, 2);
}

}  // namespace platform::terminal
