#pragma once
// The stand-in's `keyb` command: sets the keyboard's national layout.

#include "platform/machine/shell/command_interpreter.h"

namespace platform {

// keyb [CODE[,CODEPAGE]]: a known code (and code page) becomes the stand-in keyboard's
// layout and, where VELLICOR_KEYBOARD_HOST reaches one, the host keyboard's; without
// arguments the current layout is printed. An unknown code or code page, or anything
// else, prints a line of its own, changes nothing and returns 1.
int keybCommand(Machine& machine, const CommandCall& call);

}  // namespace platform
