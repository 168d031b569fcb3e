#pragma once
// A program of the suite run as a child on the terminal that this process has let go of.

#include "platform/pc/front_end.h"

namespace platform::terminal {

// Starts the child (fork and exec, no shell) with the terminal as its standard streams (or
// its standard output on child.outputFd) and waits for it to end, as a shell waits
// for a foreground job: Ctrl+C and Ctrl+\ are the child's alone meanwhile, and when the
// child is stopped (Ctrl+Z) this process stops with it and continues it when continued.
// Returns the exit code, 128 + the signal that ended it, 127 when it could not be
// executed, or -1 when no process could be made.
int runChildOnTerminal(const ChildProgram& child);

}  // namespace platform::terminal
