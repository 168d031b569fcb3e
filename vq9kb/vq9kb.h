#pragma once
// vq9kb's main module: the start-up, the main loop and the dispatch of the chosen item.

#include <string>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace vq9kb {

// The program: the screen and the menus set up, then the main loop until one of the exits
// ends it. There is no restart.
void programMain(platform::Machine& machine, const std::string& commandTail);

// What the (menu, item) pair that the engine returned does.
void dispatch(console::Console& con, int menu, int item);

}  // namespace vq9kb
