// The process's standard streams, for the console programs.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/std_streams.h"

namespace platform {
namespace {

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

  std::optional<char> readKeyNoEcho() override {
    flush();
    const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios saved;
    if (tcgetattr(fd, &saved) != 0) {
      ::close(fd);
      return std::nullopt;
    }
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
    char ch = 0;
    ssize_t got;
    do {
      got = ::read(fd, &ch, 1);
    } while (got < 0 && errno == EINTR);
    tcsetattr(fd, TCSANOW, &saved);
    ::close(fd);
    if (got != 1) return std::nullopt;
    return ch;
  }

  bool outputIsTerminal() override { return isatty(STDOUT_FILENO) == 1; }
};

}  // namespace

std::unique_ptr<StdStreams> makeHostStreams() { return std::make_unique<HostStreams>(); }

}  // namespace platform
