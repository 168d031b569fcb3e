#pragma once
// The control strings of the terminal curses was set up on, from its terminfo entry.

#include <string>

#include "platform/terminal/screen_writer.h"

namespace platform::terminal {

// A string capability without its padding ("$<2>"), or "" when the entry lacks it.
std::string terminfoString(const char* name);

TerminalControls terminfoControls();

}  // namespace platform::terminal
