#pragma once
// The main modules' mouse routines: the driver called without an enable flag, and the
// pointer hidden and shown.

#include <cstdint>

#include "platform/machine/machine.h"

namespace toolkit {

// Calls the driver with AX, BX, CX, DX and stores the registers back.
void MOUSECALL(platform::Machine& machine, std::int16_t& ax, std::int16_t& bx, std::int16_t& cx,
               std::int16_t& dx);
// Hides the pointer (function 2).
void MOUSEOFF(platform::Machine& machine);
// Function 1 three times in a row: undoes up to three earlier hides.
void MOUSEON(platform::Machine& machine);

// A 1-based text position from the driver's pixels, 8 per cell, rounded to the nearest
// whole number as an assignment to an integer rounds.
int cellOfPixels(int pixels);

}  // namespace toolkit
