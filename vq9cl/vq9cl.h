#pragma once
// vq9cl's main module: the start-up, the menu loop and the dispatch of the chosen item.

#include <string>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace vq9cl {

// The program: colours 14 on 1, then the main routine, entered afresh on every RESTART.
void programMain(platform::Machine& machine, const std::string& commandTail);

// One run of the main routine: the screen and the menus set up, then the menu loop until
// the program leaves it.
void mainRoutine(console::Console& con, const std::string& commandTail);

// What the (menu, item) pair that the engine returned does.
void dispatch(console::Console& con, int menu, int item);

}  // namespace vq9cl
