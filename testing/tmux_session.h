#pragma once
// A program run in a detached tmux session on a socket of its own, for end-to-end tests that
// read the screen back as a terminal shows it. Header-only, test code.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "testing/pty_program.h"
#include "testing/shell_command.h"

namespace vellicor_testing {

class TmuxSession {
 public:
  static bool available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

  // Runs the shell command line in an 80 x 25 (or the given size) window.
  explicit TmuxSession(const std::string& commandLine, int cols = 80, int rows = 25) {
    static std::atomic<int> counter{0};
    socket_ = "vellicor-term-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    tmux("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
         " " + shellQuoted(commandLine) + " \\; set -s escape-time 10");
  }
  ~TmuxSession() { tmux("kill-server"); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string tmux(const std::string& arguments) const {
    return commandOutput("tmux -u -L " + socket_ + " " + arguments + " 2>/dev/null");
  }
  void sendKeys(const std::vector<std::string>& keys) const {
    std::string arguments = "send-keys";
    for (const std::string& key : keys) arguments += " " + shellQuoted(key);
    tmux(arguments);
  }
  // Raw bytes as the terminal would send them (an SGR mouse report, say).
  void sendBytes(const std::string& bytes) const {
    std::string arguments = "send-keys -H";
    char hex[4];
    for (unsigned char c : bytes) {
      std::snprintf(hex, sizeof hex, "%02x", c);
      arguments += std::string(" ") + hex;
    }
    tmux(arguments);
  }
  std::string screen() const { return tmux("capture-pane -p"); }
  std::string screenWithColours() const { return tmux("capture-pane -p -e"); }
  // The scrollback and the screen, oldest line first.
  std::string screenAndHistory() const { return tmux("capture-pane -p -S -"); }
  std::string row(int n) const {
    const std::string all = screen();
    std::size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) {
      at = all.find('\n', at);
      if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return "";
    return all.substr(at, all.find('\n', at) - at);
  }
  std::string display(const std::string& format) const {
    std::string out = tmux("display -p " + shellQuoted(format));
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // Looks again every 10 ms until the condition holds; false after the timeout.
  template <typename Condition>
  static bool waitUntil(Condition holds, int timeoutMs = kPatienceMs) {
    const long long end = nowMs() + timeoutMs;
    while (!holds()) {
      if (nowMs() > end) return false;
      usleep(10'000);
    }
    return true;
  }
  // Polls the screen until it holds text; false after the timeout.
  bool waitFor(const std::string& text, int timeoutMs = kPatienceMs) const {
    return waitUntil([&] { return screen().find(text) != std::string::npos; }, timeoutMs);
  }
  bool waitForRow(int n, const std::string& text, int timeoutMs = kPatienceMs) const {
    return waitUntil([&] { return row(n).find(text) != std::string::npos; }, timeoutMs);
  }
  // Until tmux's format (the cursor's row, say) reads value: drawn text can show before
  // the rest of the same drawing has reached tmux.
  bool waitForDisplay(const std::string& format, const std::string& value,
                      int timeoutMs = kPatienceMs) const {
    return waitUntil([&] { return display(format) == value; }, timeoutMs);
  }

 private:
  std::string socket_;
};

}  // namespace vellicor_testing
