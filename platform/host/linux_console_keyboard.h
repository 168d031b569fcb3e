#pragma once
// The Linux virtual console's own keyboard, reached through the controlling terminal with
// the console's keyboard ioctls (which the terminal's owner may use without privileges).

#include <cstdint>
#include <optional>

namespace platform {

// True when the controlling terminal is a Linux virtual console.
bool controllingTerminalIsConsole();

// The console's Caps, Num and Scroll Lock states as bits of the BIOS flag byte; none when
// they cannot be read.
std::optional<std::uint8_t> readConsoleLocks();
// Sets the console's lock states from the lock bits of a BIOS flag byte (its lights follow).
// A failure is silent.
void writeConsoleLocks(std::uint8_t flags);

}  // namespace platform
