#pragma once
// vq9wc's main module: the start-up, the main loop with the table that follows the clock,
// and the dispatch of the chosen item.

#include <string>

#include "platform/machine/machine.h"
#include "vq9wc/world_clock.h"

namespace vq9wc {

// The program: the screen and the menus set up, the city list read, then the main loop
// until one of the exits ends it.
void programMain(platform::Machine& machine, const std::string& commandTail);

// What the (menu, item) pair that the engine returned does; the work area is wiped first
// and the table is drawn again after it.
void dispatch(WorldClock& clock, int menu, int item);

}  // namespace vq9wc
