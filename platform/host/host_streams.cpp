// The process's standard streams, for the console programs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <iterator>

#include "platform/host/std_streams.h"

namespace platform {
namespace {

// The terminal's settings while a key is read without echo, for the signal handlers that
// must give them back before the process ends.
volatile sig_atomic_t rawTerminal = -1;
termios savedTerminal;

// Signals that end the process while the key is awaited: the terminal's own keys too,
// sent by another process or typed before the raw mode is in place.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

void restoreAndReraise(int signal) {
  if (rawTerminal >= 0) tcsetattr(rawTerminal, TCSANOW, &savedTerminal);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// Ours for each ending signal that would end the process as it is (one ignored or caught
// is left alone), armed before the terminal is changed; the actions before are kept in `saved`.
void armRestore(int fd, struct sigaction (&saved)[std::size(kEndingSignals)]) {
  struct sigaction handler {};
  handler.sa_handler = restoreAndReraise;
  sigemptyset(&handler.sa_mask);
  rawTerminal = fd;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &saved[i]);
    if ((saved[i].sa_flags & SA_SIGINFO) || saved[i].sa_handler != SIG_DFL) continue;
    sigaction(kEndingSignals[i], &handler, nullptr);
  }
}

// The terminal back first, then the actions: a signal in between finds it given back.
void disarmRestore(int fd, const struct sigaction (&saved)[std::size(kEndingSignals)]) {
  tcsetattr(fd, TCSANOW, &savedTerminal);
  rawTerminal = -1;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    sigaction(kEndingSignals[i], &saved[i], nullptr);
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

termios rawModesOf(const termios& cooked) {
  termios raw = cooked;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// One key from the terminal in raw mode; the terminal's own Ctrl-C, Ctrl-\ and Ctrl-Z
// keep their meaning (the settings are given back first).
std::optional<char> readRawKey(int fd) {
  const termios raw = rawModesOf(savedTerminal);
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
    struct sigaction saved[std::size(kEndingSignals)];
    armRestore(fd, saved);
    // Raw before the prompt shows: a key typed as soon as it is seen is read as a key, and
    // the terminal's Ctrl+C does not end the process while its echo is off.
    const termios raw = rawModesOf(savedTerminal);
    tcsetattr(fd, TCSANOW, &raw);
    write(prompt);
    flush();
    const std::optional<char> key = readRawKey(fd);
    disarmRestore(fd, saved);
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
