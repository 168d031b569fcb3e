#pragma once
// A program run in a pseudo-terminal of our own, for the end-to-end tests and benchmarks:
// bytes typed in, everything it writes kept, the terminal's line settings readable after
// it ends. Header-only, test code.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vellicor_testing {

// How long a wait for an event may take before the test gives up: long enough for a loaded
// machine (a sanitizer build beside busy loops on two cores); a passing test never waits it.
constexpr int kPatienceMs = 30'000;

inline long long nowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

class PtyProgram {
 public:
  // Runs argv[0] with these variables added to the environment, in a rows x cols terminal.
  PtyProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             int rows = 25, int cols = 80) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      for (const std::string& variable : env) putenv(const_cast<char*>(variable.c_str()));
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

  void type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) output_ += "<write failed>";
  }
  void resize(int rows, int cols) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // Reads until the output from offset `from` on holds text; false after the timeout.
  bool waitFor(const std::string& text, std::size_t from = 0, int timeoutMs = kPatienceMs) {
    const long long end = nowMs() + timeoutMs;
    while (output_.find(text, from) == std::string::npos) {
      if (!readSome(static_cast<int>(end - nowMs()))) return false;
    }
    return true;
  }
  // Reads until the output has grown past offset `from`; false after the timeout.
  bool waitForMore(std::size_t from, int timeoutMs = kPatienceMs) {
    const long long end = nowMs() + timeoutMs;
    while (output_.size() <= from) {
      if (!readSome(static_cast<int>(end - nowMs()))) return false;
    }
    return true;
  }
  // Reads until nothing has come for quietMs; returns what came. For benchmarks only: a test
  // waits for what it expects to see, since a loaded machine can be quiet for any time.
  std::string readUntilQuiet(int quietMs, int timeoutMs = 5000) {
    const std::size_t from = output_.size();
    const long long end = nowMs() + timeoutMs;
    while (nowMs() < end && readSome(quietMs)) {
    }
    return output_.substr(from);
  }

  // The wait status once the program has ended, reading its output meanwhile and all of
  // it that is left afterwards. Sleeps in poll() until output comes or the process ends.
  std::optional<int> waitExit(int timeoutMs = kPatienceMs) {
    const long long end = nowMs() + timeoutMs;
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    bool watchOutput = true;  // until the terminal hangs up: all its slave ends are closed
    while (!status_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        break;
      }
      const long long left = end - nowMs();
      if (left < 0) break;
      pollfd ready[2] = {{ended, POLLIN, 0}, {watchOutput ? master_ : -1, POLLIN, 0}};
      // Without a pidfd (an old kernel) the process is looked at every 20 ms.
      const int timeout = static_cast<int>(ended < 0 ? std::min<long long>(left, 20) : left);
      if (poll(ready, 2, timeout) <= 0) continue;
      // Nothing to read at a hang-up, or an error: only the process is watched from now on.
      if (ready[1].revents && !((ready[1].revents & POLLIN) && readSome(0))) watchOutput = false;
    }
    if (ended >= 0) close(ended);
    if (slave_ >= 0) close(slave_);  // ours would keep the terminal from hanging up
    slave_ = -1;
    if (status_) drainAfterEnd(end);
    return status_;
  }

  // Waits until the program has read everything typed so far (it may not have acted on it
  // yet): what is typed next comes in a read of its own.
  bool waitForInputTaken(int timeoutMs = kPatienceMs) {
    if (slave_ < 0) slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    const long long end = nowMs() + timeoutMs;
    int unread = 0;
    while (slave_ >= 0 && ioctl(slave_, FIONREAD, &unread) == 0 && unread > 0) {
      if (nowMs() > end) return false;
      readSome(10);  // its output is kept meanwhile
    }
    return slave_ >= 0;
  }

  // The line settings of the terminal as the program left them.
  termios modes() const {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }

 private:
  bool readSome(int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs < 0 ? 0 : timeoutMs) <= 0 || !(ready.revents & POLLIN)) {
      return false;
    }
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  // Everything the program wrote before it ended: read until the terminal says its other
  // end is closed (the kernel hands over what is still on its way first), not merely until
  // nothing is there at the moment.
  void drainAfterEnd(long long end) {
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(std::max(0LL, end - nowMs()))) <= 0) return;
      char buffer[8192];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int slave_ = -1;  // opened by waitForInputTaken: the end the program reads
  std::string output_;
  std::optional<int> status_;
};

}  // namespace vellicor_testing
