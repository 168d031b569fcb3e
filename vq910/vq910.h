#pragma once
// vq910's main module: the start-up, the menu loop and the dispatch of the chosen item.

#include <string>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace vq910 {

// The program: colours 14 on 1, then the main routine, entered afresh on every RESTART.
void programMain(platform::Machine& machine, const std::string& commandTail);

// One run of the main routine: the screen and the menus set up, then the menu loop until
// the program leaves it.
void mainRoutine(console::Console& con, const std::string& commandTail);

// What the (menu, item) pair that the engine returned does; the menu programs are started
// with the command tail vq910 was given, so that they keep its options (the archive viewer,
// which has none, with an empty one).
void dispatch(console::Console& con, int menu, int item, const std::string& commandTail);

}  // namespace vq910
