#include "platform/host/printer_sinks.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

int millisLeft(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Writes on a non-blocking fd; the printer times out when it takes nothing for the time-out
// (poll with a deadline: no spinning, no blocking for good). Time-out: DriveNotReady.
DosError writeAll(int fd, std::string_view bytes, int timeoutSeconds) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return DosError::WriteFault;
    pollfd room = {fd, POLLOUT, 0};
    const auto deadline = SteadyClock::now() + std::chrono::seconds(timeoutSeconds);
    int ready;
    while ((ready = poll(&room, 1, millisLeft(deadline))) < 0 && errno == EINTR) {
    }
    if (ready == 0) return DosError::DriveNotReady;
    if (room.revents & POLLERR) {
      errno = EPIPE;  // the reading end has gone: what a write would now say
      return DosError::WriteFault;
    }
  }
  return DosError::None;
}

std::string timeoutText(int seconds) {
  return std::to_string(seconds) + " seconds (VELLICOR_LPT1_TIMEOUT)";
}

std::string withReason(const std::string& what, int error) {
  return what + " (" + std::strerror(error) + ")";
}

class FileSink : public PrinterSink {
 public:
  FileSink(int fd, int timeoutSeconds, std::string path)
      : fd_(fd), timeoutSeconds_(timeoutSeconds), path_(std::move(path)) {}
  ~FileSink() override { close(); }
  DosError write(std::string_view bytes, std::string& reason) override {
    const DosError error = writeAll(fd_, bytes, timeoutSeconds_);
    if (error == DosError::DriveNotReady) {
      reason = "the printer took no data for " + timeoutText(timeoutSeconds_);
    } else if (error != DosError::None) {
      reason = withReason("cannot write " + path_, errno);
    }
    return error;
  }
  DosError close() override {
    if (fd_ < 0) return DosError::None;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result == 0) return DosError::None;
    closeReason_ = withReason("cannot write " + path_, errno);
    return DosError::WriteFault;
  }
  std::string closeReason() const override { return closeReason_; }

 private:
  int fd_;
  int timeoutSeconds_;
  std::string path_;
  std::string closeReason_;
};

// Opens the file without blocking. A FIFO that no program reads (ENXIO) is tried again
// every tenth of a second until a reader comes or the time-out passes: a reader that waits
// in its own open() for a writer sends no event to wait on.
int openPrinterFile(const std::string& path, int timeoutSeconds) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK;
  constexpr int kRetryMillis = 100;
  const auto deadline = SteadyClock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    const int fd = ::open(path.c_str(), kFlags, 0666);
    if (fd >= 0 || errno != ENXIO) return fd;
    const int left = millisLeft(deadline);
    if (left == 0) return -1;  // errno is still ENXIO
    poll(nullptr, 0, std::min(left, kRetryMillis));
  }
}

// A print command fed through a non-blocking pipe, started without a shell in a process
// group of its own (so that a command stopped at the time-out takes what it started with
// it). While it runs, SIGPIPE is ignored: a command that ends early is a write fault, not
// the end of this program.
class CommandSink : public PrinterSink {
 public:
  CommandSink(pid_t pid, int fd, int timeoutSeconds, std::string name)
      : name_(std::move(name)),
        pid_(pid),
        pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))),
        fd_(fd),
        timeoutSeconds_(timeoutSeconds) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &savedPipeAction_);
  }
  ~CommandSink() override { close(); }
  DosError write(std::string_view bytes, std::string& reason) override {
    if (fd_ < 0) return DosError::WriteFault;
    const DosError error = writeAll(fd_, bytes, timeoutSeconds_);
    if (error == DosError::DriveNotReady) {
      timedOut_ = true;
      reason = "the print command took no data for " + timeoutText(timeoutSeconds_);
    } else if (error != DosError::None) {
      reason = withReason("the print command " + name_ + " stopped reading", errno);
    }
    return error;
  }
  DosError close() override {
    if (pid_ < 0) return DosError::None;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // The command has the time-out to finish once its input has ended.
    const bool ended = !timedOut_ && waitForEnd();
    if (!ended) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    if (pidfd_ >= 0) ::close(pidfd_);
    pid_ = -1;
    sigaction(SIGPIPE, &savedPipeAction_, nullptr);
    if (!ended) {
      closeReason_ = "the print command did not end within " + timeoutText(timeoutSeconds_);
      return DosError::DriveNotReady;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return DosError::None;
    closeReason_ =
        "the print command " + name_ +
        (WIFEXITED(status) ? " ended with exit code " + std::to_string(WEXITSTATUS(status))
                           : " was ended by signal " + std::to_string(WTERMSIG(status)));
    return DosError::WriteFault;
  }
  std::string closeReason() const override { return closeReason_; }

 private:
  bool waitForEnd() {
    if (pidfd_ < 0) return true;  // no pidfd (an old kernel): waited for without a limit
    pollfd end = {pidfd_, POLLIN, 0};
    const auto deadline = SteadyClock::now() + std::chrono::seconds(timeoutSeconds_);
    int ready;
    while ((ready = poll(&end, 1, millisLeft(deadline))) < 0 && errno == EINTR) {
    }
    return ready == 1;
  }

  std::string name_;
  pid_t pid_;
  int pidfd_;
  int fd_;
  int timeoutSeconds_;
  bool timedOut_ = false;
  std::string closeReason_;
  struct sigaction savedPipeAction_ {};
};

}  // namespace

std::unique_ptr<PrinterSink> openPrinterSink(const PrinterTarget& target, DosError& error,
                                             std::string& reason) {
  if (target.kind == PrinterTarget::Kind::File) {
    const int fd = openPrinterFile(target.path, target.timeoutSeconds);
    if (fd < 0) {
      if (errno == ENXIO) {
        reason = "no program read the printer FIFO " + target.path + " within " +
                 timeoutText(target.timeoutSeconds);
      } else {
        reason = withReason("cannot write " + target.path, errno);
      }
      error = DosError::DriveNotReady;
      return nullptr;
    }
    return std::make_unique<FileSink>(fd, target.timeoutSeconds, target.path);
  }
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    reason = withReason("cannot start the print command " + target.argv[0], errno);
    error = DosError::DriveNotReady;
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  // What a print command says ("request id is ...") goes with its messages to standard
  // error, which a full-screen program holds: on standard output it would land on the
  // program's screen.
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> argv;
  for (const std::string& arg : target.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    reason = withReason("cannot start the print command " + target.argv[0], spawned);
    error = DosError::DriveNotReady;
    return nullptr;
  }
  fcntl(pipeFds[1], F_SETFL, fcntl(pipeFds[1], F_GETFL) | O_NONBLOCK);
  return std::make_unique<CommandSink>(pid, pipeFds[1], target.timeoutSeconds, target.argv[0]);
}

bool printerTargetReady(const PrinterTarget& target) {
  if (target.kind == PrinterTarget::Kind::Command) return true;
  const std::string& path = target.path;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const bool ready = access(path.c_str(), F_OK) == 0 ? access(path.c_str(), W_OK) == 0
                                                     : access(folder.c_str(), W_OK | X_OK) == 0;
  return ready;
}

}  // namespace platform
