#pragma once
// vq9fm's main module: the start-up, the menu loop and the dispatch of the chosen item.

#include <string>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace vq9fm {

// The program: colours 14 on 1, then the main routine, entered afresh on every RESTART.
void programMain(platform::Machine& machine, const std::string& commandTail);

// What the (menu, item) pair that the engine returned does, with the drive letter chosen
// so far (the drive selection dialog sets it).
void dispatch(console::Console& con, int menu, int item, std::string& driveLetter);

}  // namespace vq9fm
