#pragma once
// What the stand-in keyboard's settings do on the host, with VELLICOR_KEYBOARD_HOST=auto: a
// layout set by `keyb`, the typematic rate and the lock states reach the host's own
// keyboard where there is one to reach. Under X11 that is setxkbmap and xset; on a Linux
// virtual console loadkeys, kbdrate and the console's keyboard-flag ioctls. Host programs
// run without a shell, with a time limit, their output thrown away; every failure is
// silent, since the stand-in has already taken the setting.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/keyboard_layouts.h"

namespace platform {

enum class HostKeyboardKind {
  None,     // the stand-in alone (VELLICOR_KEYBOARD_HOST=off, or nothing to reach)
  X11,      // an X11 session: DISPLAY set, WAYLAND_DISPLAY not
  Console,  // the controlling terminal is a Linux virtual console
};

// The host's keyboard: X11 when x11Session, else the console when the controlling
// terminal is a Linux virtual console, else none.
HostKeyboardKind detectHostKeyboard(bool x11Session);

// The host command that sets a layout or the typematic values (delay 0-3, rate 0-31);
// empty where the host has none.
std::vector<std::string> layoutCommand(HostKeyboardKind kind, const KnownLayout& layout);
std::vector<std::string> typematicCommand(HostKeyboardKind kind, int delay, int rate);

// How the console's lock states are read and written: the console's own ioctls
// (linux_console_keyboard.h), or a test's stand-in for them.
struct ConsoleLockAccess {
  std::function<std::optional<std::uint8_t>()> read;
  std::function<void(std::uint8_t)> write;
};
ConsoleLockAccess consoleLockIoctls();

class KeyboardHost {
 public:
  explicit KeyboardHost(HostKeyboardKind kind = HostKeyboardKind::None,
                        ConsoleLockAccess locks = consoleLockIoctls())
      : kind_(kind), locks_(std::move(locks)) {}

  HostKeyboardKind kind() const { return kind_; }
  void setLayout(const KnownLayout& layout);
  void setTypematic(int delay, int rate);
  // The console's lock states as bits of the BIOS flag byte (kLockBits); none elsewhere or
  // when they cannot be read.
  std::optional<std::uint8_t> readLocks();
  // The lock bits of the flag byte given to the console.
  void writeLocks(std::uint8_t flags);

 private:
  void run(const std::vector<std::string>& argv);

  HostKeyboardKind kind_;
  ConsoleLockAccess locks_;
};

}  // namespace platform
