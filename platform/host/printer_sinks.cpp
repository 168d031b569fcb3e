#include "platform/host/printer_sinks.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {
namespace {

DosError writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return DosError::WriteFault;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return DosError::None;
}

class FileSink : public PrinterSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  ~FileSink() override { close(); }
  DosError write(std::string_view bytes) override { return writeAll(fd_, bytes); }
  DosError close() override {
    if (fd_ < 0) return DosError::None;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? DosError::None : DosError::WriteFault;
  }

 private:
  int fd_;
};

// A print command fed through a pipe, started without a shell. While it runs, SIGPIPE is
// ignored: a command that ends early is a write fault, not the end of this program.
class CommandSink : public PrinterSink {
 public:
  CommandSink(pid_t pid, int fd) : pid_(pid), fd_(fd) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &savedPipeAction_);
  }
  ~CommandSink() override { close(); }
  DosError write(std::string_view bytes) override {
    if (fd_ < 0) return DosError::WriteFault;
    return writeAll(fd_, bytes);
  }
  DosError close() override {
    if (pid_ < 0) return DosError::None;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    sigaction(SIGPIPE, &savedPipeAction_, nullptr);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? DosError::None : DosError::WriteFault;
  }

 private:
  pid_t pid_;
  int fd_;
  struct sigaction savedPipeAction_ {};
};

}  // namespace

std::unique_ptr<PrinterSink> openPrinterSink(const PrinterTarget& target, DosError& error) {
  if (target.kind == PrinterTarget::Kind::File) {
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
      error = DosError::DriveNotReady;
      return nullptr;
    }
    return std::make_unique<FileSink>(fd);
  }
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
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
  std::vector<char*> argv;
  for (const std::string& arg : target.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    error = DosError::DriveNotReady;
    return nullptr;
  }
  return std::make_unique<CommandSink>(pid, pipeFds[1]);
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
