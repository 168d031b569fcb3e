#pragma once
// The "Typematic" dialog: after the user confirms an enhanced keyboard, the delay (one key)
// and the repeat rate (a number) go to the keyboard's typematic service.

#include <cstdint>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace vq9kb {

// The BIOS typematic service (INT 16h, AX = 0305h) with the low byte of delay in BH and the
// low byte of rate in BL. Neither is tested here.
void SETTYPEMATIC(platform::Machine& machine, std::int16_t delay, std::int16_t rate);

// Called with the mouse pointer hidden.
void typematicDialog(console::Console& con);

}  // namespace vq9kb
