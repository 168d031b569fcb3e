#pragma once
// A program of the suite run as a child on the terminal that this process has let go of.

#include "platform/pc/front_end.h"

namespace platform::terminal {

struct ChildEnd {
  // The exit code, 128 + the signal that ended it, 127 when it could not be executed, or
  // -1 when no process could be made.
  int code = -1;
  // A hang-up or termination of this process that came while the child ran (and was passed
  // on to it): this process ends with it too. 0 when none came.
  int endingSignal = 0;
};

// Starts the child (fork and exec, no shell) with the terminal as its standard streams (or
// its standard output on child.outputFd) and waits for it to end, as a shell waits
// for a foreground job: Ctrl+C and Ctrl+\ are the child's alone meanwhile, and when the
// child is stopped (Ctrl+Z) this process stops with it and continues it when continued.
// A hang-up or termination of this process is passed on to the child, which is given
// kChildEndMs to end before it is killed: none is left behind on the terminal.
ChildEnd runChildOnTerminal(const ChildProgram& child);

constexpr int kChildEndMs = 3000;

}  // namespace platform::terminal
