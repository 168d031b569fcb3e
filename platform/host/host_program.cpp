#include "platform/host/host_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

int pidfdOpen(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

int remainingMillis(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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

}  // namespace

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
                                 std::chrono::milliseconds timeLimit, bool captureOutput) {
  HostProgramResult result;
  if (argv.empty()) return result;
  int outFds[2] = {-1, -1};
  if (captureOutput && pipe2(outFds, O_CLOEXEC) != 0) return result;
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, devNull, STDIN_FILENO);
  const int outTarget = captureOutput ? outFds[1] : devNull;
  posix_spawn_file_actions_adddup2(&actions, outTarget, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outTarget, STDERR_FILENO);
  // Its own process group, so that a terminal's Ctrl+C reaches the program, not the child,
  // and a kill at the time limit reaches whatever it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const std::optional<std::string> program = hostProgramPath(argv[0]);
  const int spawned =
      program ? posix_spawn(&pid, program->c_str(), &actions, &attributes, args.data(), environ)
              : posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (devNull >= 0) close(devNull);
  if (captureOutput) close(outFds[1]);
  if (spawned != 0) {
    if (captureOutput) close(outFds[0]);
    return result;
  }
  result.started = true;

  // Wait on the process (and its output) with poll: no spinning, and the time limit holds.
  const auto deadline = Clock::now() + timeLimit;
  const int pidfd = pidfdOpen(pid);
  bool ended = false;
  bool outputOpen = captureOutput;
  while (!ended) {
    pollfd fds[2];
    int count = 0;
    if (pidfd >= 0) fds[count++] = {pidfd, POLLIN, 0};
    const int outIndex = outputOpen ? count : -1;
    if (outputOpen) fds[count++] = {outFds[0], POLLIN, 0};
    const int waitMillis =
        pidfd >= 0 ? remainingMillis(deadline) : std::min(remainingMillis(deadline), 10);
    const int ready = poll(fds, count, waitMillis);
    if (ready < 0 && errno == EINTR) continue;
    if (outIndex >= 0 && (fds[outIndex].revents & (POLLIN | POLLHUP))) {
      char buffer[4096];
      const ssize_t got = read(outFds[0], buffer, sizeof buffer);
      if (got > 0) {
        if (result.output.size() < (1u << 20)) result.output.append(buffer, got);
      } else {
        outputOpen = false;
      }
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else if (Clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.timedOut = true;
      ended = true;
    }
  }
  // What is left in the pipe once it ended.
  while (outputOpen) {
    char buffer[4096];
    const ssize_t got = read(outFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    if (result.output.size() < (1u << 20)) result.output.append(buffer, got);
  }
  if (pidfd >= 0) close(pidfd);
  if (captureOutput) close(outFds[0]);
  return result;
}

}  // namespace platform
