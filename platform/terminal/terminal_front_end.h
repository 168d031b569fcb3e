#pragma once
// The terminal front-end: the machine's screen in a real terminal through ncursesw.

#include <memory>
#include <string>

#include "platform/host/settings.h"
#include "platform/pc/front_end.h"

namespace platform::terminal {

// Takes over the terminal (and gives it back on every way out). nullptr and a message
// when there is no usable terminal.
std::unique_ptr<FrontEnd> makeTerminalFrontEnd(const Settings& settings, std::string& error);

}  // namespace platform::terminal
