#include "platform/host/linux_console_keyboard.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/pc/keyboard.h"

namespace platform {
namespace {

// The controlling terminal, open for as long as the object lives; -1 when there is none.
class ControllingTerminal {
 public:
  ControllingTerminal() : fd_(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {}
  ~ControllingTerminal() {
    if (fd_ >= 0) close(fd_);
  }
  ControllingTerminal(const ControllingTerminal&) = delete;
  ControllingTerminal& operator=(const ControllingTerminal&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The console's keyboard flags (K_SCROLLLOCK, K_NUMLOCK, K_CAPSLOCK) beside the BIOS bits.
struct LockBit {
  unsigned char console;
  std::uint8_t bios;
};
constexpr LockBit kLockMap[] = {
    {K_SCROLLLOCK, kScrollLockOn},
    {K_NUMLOCK, kNumLockOn},
    {K_CAPSLOCK, kCapsLockOn},
};

}  // namespace

bool controllingTerminalIsConsole() {
  ControllingTerminal tty;
  char type = 0;
  return tty.fd() >= 0 && ioctl(tty.fd(), KDGKBTYPE, &type) == 0;
}

std::optional<std::uint8_t> readConsoleLocks() {
  ControllingTerminal tty;
  char flags = 0;
  if (tty.fd() < 0 || ioctl(tty.fd(), KDGKBLED, &flags) != 0) return std::nullopt;
  std::uint8_t bios = 0;
  for (const LockBit& bit : kLockMap) {
    if (flags & bit.console) bios |= bit.bios;
  }
  return bios;
}

void writeConsoleLocks(std::uint8_t flags) {
  ControllingTerminal tty;
  char current = 0;
  if (tty.fd() < 0 || ioctl(tty.fd(), KDGKBLED, &current) != 0) return;
  // The high nibble holds the console's default flags; they stay as they are.
  unsigned long value = static_cast<unsigned char>(current) & 0xF0;
  for (const LockBit& bit : kLockMap) {
    if (flags & bit.bios) value |= bit.console;
  }
  ioctl(tty.fd(), KDSKBLED, value);
}

}  // namespace platform
