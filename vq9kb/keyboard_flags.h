#pragma once
// vq9kb's keyboard-flag routines: they read and write the BIOS keyboard flag byte
// (0000:0417) of the stand-in keyboard. True is -1, false 0.

#include <cstdint>

#include "platform/machine/machine.h"

namespace vq9kb {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// The four lock states, each true when its bit (7, 6, 5, 4) is set.
void LOCKSTATES(platform::Machine& machine, std::int16_t& insert, std::int16_t& capsLock,
                std::int16_t& numLock, std::int16_t& scrollLock);

// True when any bit of the mask is set.
std::int16_t KBFLAGTEST(platform::Machine& machine, std::uint8_t mask);
void KBFLAGSET(platform::Machine& machine, std::uint8_t mask);
void KBFLAGCLEAR(platform::Machine& machine, std::uint8_t mask);

// Mode 0 clears Scroll Lock, mode 1 sets it, any other mode leaves it; the result is its
// state afterwards.
std::int16_t SCROLLLOCK(platform::Machine& machine, int mode);

}  // namespace vq9kb
