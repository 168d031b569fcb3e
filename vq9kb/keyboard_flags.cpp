#include "vq9kb/keyboard_flags.h"

namespace vq9kb {
namespace {

std::int16_t truth(bool value) {
  return value ? kTrue : kFalse;
}

}  // namespace

void LOCKSTATES(platform::Machine& machine, std::int16_t& insert, std::int16_t& capsLock,
                std::int16_t& numLock, std::int16_t& scrollLock) {
  const std::uint8_t flags = machine.keyboard().flags();
  insert = truth(flags & platform::kInsertOn);
  capsLock = truth(flags & platform::kCapsLockOn);
  numLock = truth(flags & platform::kNumLockOn);
  scrollLock = truth(flags & platform::kScrollLockOn);
}

std::int16_t KBFLAGTEST(platform::Machine& machine, std::uint8_t mask) {
  return truth(machine.keyboard().flags() & mask);
}

void KBFLAGSET(platform::Machine& machine, std::uint8_t mask) {
  platform::Keyboard& keyboard = machine.keyboard();
  keyboard.setFlags(keyboard.flags() | mask);
}

void KBFLAGCLEAR(platform::Machine& machine, std::uint8_t mask) {
  platform::Keyboard& keyboard = machine.keyboard();
  keyboard.setFlags(keyboard.flags() & static_cast<std::uint8_t>(~mask));
}

std::int16_t SCROLLLOCK(platform::Machine& machine, int mode) {
  if (mode == 0) KBFLAGCLEAR(machine, platform::kScrollLockOn);
  if (mode == 1) KBFLAGSET(machine, platform::kScrollLockOn);
  return KBFLAGTEST(machine, platform::kScrollLockOn);
}

}  // namespace vq9kb
