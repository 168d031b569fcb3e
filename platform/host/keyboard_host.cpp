#include "platform/host/keyboard_host.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/host/host_program.h"
#include "platform/host/linux_console_keyboard.h"
#include "platform/pc/keyboard.h"

namespace platform {
namespace {

// setxkbmap and the others answer at once; a hung one must not hold the program long.
constexpr std::chrono::milliseconds kHostCommandLimit{5000};

std::string oneDecimal(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

ConsoleLockAccess consoleLockIoctls() {
  return {readConsoleLocks, writeConsoleLocks};
}

HostKeyboardKind detectHostKeyboard(bool x11Session) {
  if (x11Session) return HostKeyboardKind::X11;
  if (controllingTerminalIsConsole()) return HostKeyboardKind::Console;
  return HostKeyboardKind::None;
}

std::vector<std::string> layoutCommand(HostKeyboardKind kind, const KnownLayout& layout) {
  switch (kind) {
    case HostKeyboardKind::X11: {
      std::vector<std::string> argv = {"setxkbmap", std::string(layout.xkbLayout)};
      if (!layout.xkbVariant.empty()) {
        argv.push_back("-variant");
        argv.push_back(std::string(layout.xkbVariant));
      }
      return argv;
    }
    case HostKeyboardKind::Console:
      return {"loadkeys", std::string(layout.consoleKeymap)};
    case HostKeyboardKind::None:
      break;
  }
  return {};
}

std::vector<std::string> typematicCommand(HostKeyboardKind kind, int delay, int rate) {
  const std::string delayMs = std::to_string(typematicDelayMs(delay));
  const double perSecond = typematicCharsPerSecond(rate);
  switch (kind) {
    case HostKeyboardKind::X11:
      // xset takes whole characters a second.
      return {"xset", "r", "rate", delayMs, std::to_string(std::lround(perSecond))};
    case HostKeyboardKind::Console:
      // kbdrate takes the table's own values and finds the same rate again.
      return {"kbdrate", "-s", "-d", delayMs, "-r", oneDecimal(perSecond)};
    case HostKeyboardKind::None:
      break;
  }
  return {};
}

void KeyboardHost::run(const std::vector<std::string>& argv) {
  if (!argv.empty()) runHostProgram(argv, kHostCommandLimit);
}

void KeyboardHost::setLayout(const KnownLayout& layout) {
  run(layoutCommand(kind_, layout));
}

void KeyboardHost::setTypematic(int delay, int rate) {
  run(typematicCommand(kind_, delay, rate));
}

std::optional<std::uint8_t> KeyboardHost::readLocks() {
  if (kind_ != HostKeyboardKind::Console) return std::nullopt;
  return locks_.read();
}

void KeyboardHost::writeLocks(std::uint8_t flags) {
  if (kind_ == HostKeyboardKind::Console) locks_.write(flags & kLockBits);
}

}  // namespace platform
