#include "platform/host/host_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

extern char** environ;

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

int pidfdOpen(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

int remainingMillis(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

bool isExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The first executable file of this name in PATH's folders (an empty entry is the current
// folder), as execvp would find it.
std::optional<std::string> searchedOnPath(const std::string& name, const std::string& folders) {
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    if (isExecutableFile(folder + "/" + name)) return folder + "/" + name;
    start = end + 1;
  }
  return std::nullopt;
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The started program until it is reaped: whatever ends the run early (a time limit, an
// interruption thrown by the caller's wait) kills it and everything it started.
struct Child {
  pid_t pid = -1;
  bool reaped = false;
  ~Child() { stop(); }
  void stop() {
    if (pid <= 0 || reaped) return;
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    reaped = true;
  }
};

// In the child between fork and exec: only async-signal-safe calls. Its own process group,
// so that a terminal's Ctrl+C reaches the program, not the child, and a kill reaches
// whatever it starts; killed when this process dies, so that no orphan goes on writing.
[[noreturn]] void becomeProgram(const std::string& path, char* const* args, int input, int output,
                                int report, pid_t parent) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the parent died before the line above
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execve(path.c_str(), args, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t told = write(report, &error, sizeof error);
  _exit(127);
}

// Starts the program; false when it could not be started (its exec failed).
bool start(const std::string& path, const std::vector<std::string>& argv, int output,
           Child& child) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const Fd devNull(open("/dev/null", O_RDWR | O_CLOEXEC));
  int report[2];
  if (devNull.get() < 0 || pipe2(report, O_CLOEXEC) != 0) return false;
  const Fd reportRead(report[0]);
  Fd reportWrite(report[1]);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    becomeProgram(path, args.data(), devNull.get(), output >= 0 ? output : devNull.get(),
                  reportWrite.get(), parent);
  }
  child.pid = pid;
  setpgid(pid, pid);  // as the child does: a kill of the group cannot miss it
  reportWrite.reset();
  int error = 0;
  ssize_t got;
  while ((got = read(reportRead.get(), &error, sizeof error)) < 0 && errno == EINTR) {
  }
  return got == 0;  // closed by the exec: the program runs
}

void appendOutput(std::string& output, const char* bytes, ssize_t count) {
  if (output.size() < (1u << 20)) output.append(bytes, static_cast<std::size_t>(count));
}

// One wait on the program's end (and its output while that is open), reading what came.
void waitHere(int pidfd, int outFd, int millisLeft, bool& outputOpen, std::string& output) {
  pollfd fds[2];
  int count = 0;
  if (pidfd >= 0) fds[count++] = {pidfd, POLLIN, 0};
  const int outIndex = outputOpen ? count : -1;
  if (outputOpen) fds[count++] = {outFd, POLLIN, 0};
  // Without a pidfd (an old kernel) the end is looked for every 10 ms.
  const int ready = poll(fds, count, pidfd >= 0 ? millisLeft : std::min(millisLeft, 10));
  if (ready <= 0 || outIndex < 0 || !(fds[outIndex].revents & (POLLIN | POLLHUP))) return;
  char buffer[4096];
  const ssize_t got = read(outFd, buffer, sizeof buffer);
  if (got > 0) appendOutput(output, buffer, got);
  if (got <= 0) outputOpen = false;
}

}  // namespace

void waitForReadable(int fd, int timeoutMs) {
  pollfd ready = {fd, POLLIN, 0};
  poll(&ready, 1, timeoutMs);
}

// A program found once is remembered for the same PATH (one check that it is still there,
// where a spawn by name would try every folder before it each time); one not found is
// looked for again next time.
std::optional<std::string> hostProgramPath(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos)
    return isExecutableFile(name) ? std::optional<std::string>(name) : std::nullopt;
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/bin:/bin";
  static std::mutex guard;
  static std::map<std::pair<std::string, std::string>, std::string> found;
  const std::lock_guard<std::mutex> lock(guard);
  const auto key = std::make_pair(folders, name);
  if (const auto it = found.find(key); it != found.end()) {
    if (isExecutableFile(it->second)) return it->second;
    found.erase(it);
  }
  std::optional<std::string> searched = searchedOnPath(name, folders);
  if (searched) found[key] = *searched;
  return searched;
}

bool hostProgramExists(const std::string& name) {
  return hostProgramPath(name).has_value();
}

HostProgramResult runHostProgram(const std::vector<std::string>& argv,
                                 std::chrono::milliseconds timeLimit, bool captureOutput,
                                 const HostProgramWait& wait) {
  HostProgramResult result;
  const std::optional<std::string> path = argv.empty() ? std::nullopt : hostProgramPath(argv[0]);
  if (!path) return result;
  int outFds[2] = {-1, -1};
  if (captureOutput && pipe2(outFds, O_CLOEXEC) != 0) return result;
  Fd outRead(outFds[0]), outWrite(outFds[1]);
  Child child;
  const bool started = start(*path, argv, outWrite.get(), child);
  outWrite.reset();
  if (!started) return result;  // ~Child reaps what is left of it
  result.started = true;

  // Waits on the process (and its output) without spinning, and the time limit holds.
  const auto deadline = SteadyClock::now() + timeLimit;
  const Fd pidfd(pidfdOpen(child.pid));
  bool outputOpen = captureOutput;
  for (;;) {
    if (wait && !outputOpen && pidfd.get() >= 0) {
      wait(pidfd.get(), remainingMillis(deadline));  // may end the run: ~Child kills it
    } else {
      waitHere(pidfd.get(), outRead.get(), remainingMillis(deadline), outputOpen, result.output);
    }
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      child.reaped = true;
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (SteadyClock::now() >= deadline) {
      child.stop();
      result.timedOut = true;
      break;
    }
  }
  // What is left in the pipe once it ended.
  while (outputOpen) {
    char buffer[4096];
    const ssize_t got = read(outRead.get(), buffer, sizeof buffer);
    if (got <= 0) break;
    appendOutput(result.output, buffer, got);
  }
  return result;
}

}  // namespace platform
