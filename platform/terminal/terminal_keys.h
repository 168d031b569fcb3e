#pragma once
// The key codes of the terminal curses runs on, as BIOS keys: the terminfo entry's own keys,
// its extended keys looked up by name (kLFT5, never by number), and the sequences some
// entries leave out, taught to curses with define_key. Needs the curses screen set up.

#include "platform/terminal/input_decoder.h"

namespace platform::terminal {

KeyCodeMap learnTerminalKeys();

}  // namespace platform::terminal
