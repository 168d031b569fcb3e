// The process's standard streams, for the console programs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

#include "platform/host/std_streams.h"

namespace platform {
namespace {

// The terminal's settings while a key is read without echo, for the signal handlers that
// must give them back before the process ends.
volatile sig_atomic_t rawTerminal = -1;
termios savedTerminal;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP};

void restoreAndReraise(int signal) {
  if (rawTerminal >= 0) tcsetattr(rawTerminal, TCSANOW, &savedTerminal);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// Bytes that arrive together with the first one (the rest of an escape sequence or of a
// UTF-8 character) belong to the same key.
bool moreBytesFollow(int fd, int waitMillis) {
  pollfd ready{fd, POLLIN, 0};
  return poll(&ready, 1, waitMillis) == 1 && (ready.revents & POLLIN);
}

void drainPending(int fd) {
  char rest[64];
  while (moreBytesFollow(fd, 0) && ::read(fd, rest, sizeof rest) > 0) {
  }
}

// One key from the terminal in raw mode; the terminal's own Ctrl-C, Ctrl-\ and Ctrl-Z
// keep their meaning (the settings are given back first).
std::optional<char> readRawKey(int fd) {
  termios raw = savedTerminal;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  for (;;) {
    tcsetattr(fd, TCSANOW, &raw);
    char ch = 0;
    ssize_t got;
    do {
      got = ::read(fd, &ch, 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) return std::nullopt;
    const bool sequence = ch == 27 && moreBytesFollow(fd, 30);
    if (sequence || static_cast<unsigned char>(ch) >= 0xC0) drainPending(fd);
    tcsetattr(fd, TCSANOW, &savedTerminal);
    if (ch == static_cast<char>(savedTerminal.c_cc[VINTR])) raise(SIGINT);
    if (ch == static_cast<char>(savedTerminal.c_cc[VQUIT])) raise(SIGQUIT);
    if (ch == static_cast<char>(savedTerminal.c_cc[VSUSP])) {
      raise(SIGTSTP);
      continue;  // resumed: the key is still to come
    }
    return sequence ? '\0' : ch;  // an extended key, as DOS gave it: 0 first
  }
}

class HostStreams : public StdStreams {
 public:
  void write(std::string_view text) override { std::cout.write(text.data(), text.size()); }
  void flush() override { std::cout.flush(); }

  std::optional<std::string> readLine() override {
    flush();
    std::string line;
    if (!std::getline(std::cin, line)) {
      if (line.empty()) return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::optional<char> readKeyNoEcho(std::string_view prompt) override {
    flush();
    const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      write(prompt);
      flush();
      return std::nullopt;
    }
    if (tcgetattr(fd, &savedTerminal) != 0) {
      ::close(fd);
      write(prompt);
      flush();
      return std::nullopt;
    }
    termios quiet = savedTerminal;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    tcsetattr(fd, TCSANOW, &quiet);
    write(prompt);
    flush();
    struct sigaction handler {
    }, saved[2];
    handler.sa_handler = restoreAndReraise;
    sigemptyset(&handler.sa_mask);
    rawTerminal = fd;
    for (int i = 0; i < 2; ++i) sigaction(kEndingSignals[i], &handler, &saved[i]);
    const std::optional<char> key = readRawKey(fd);
    for (int i = 0; i < 2; ++i) sigaction(kEndingSignals[i], &saved[i], nullptr);
    rawTerminal = -1;
    tcsetattr(fd, TCSANOW, &savedTerminal);
    ::close(fd);
    return key;
  }

  bool outputIsTerminal() override { return isatty(STDOUT_FILENO) == 1; }
};

}  // namespace

std::unique_ptr<StdStreams> makeHostStreams() {
  return std::make_unique<HostStreams>();
}

}  // namespace platform
