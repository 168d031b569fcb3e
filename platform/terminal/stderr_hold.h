#pragma once
// Standard error while a full-screen program owns the terminal: what the program, a library
// or a child writes there would scribble over the screen, and the screen's end would wipe
// it. While held, fd 2 is a memory file; released, fd 2 is the terminal again and what was
// written follows there, after the screen has been given back. Only a standard error that
// is a terminal is held (one sent to a file or a pipe goes on as it is).

namespace platform::terminal {

// Holds standard error from now on. A hand-over's held text is taken on, so that it comes
// out when the program handed over to gives the terminal back.
void holdStandardError();

// Standard error is the terminal again and the held text is written to it. Async-signal-
// safe (the crash path calls it); later calls do nothing until the next hold.
void releaseStandardError();

// Before a hand-over (exec): the held text and the terminal's fd go on to the next program.
// keepStandardErrorAfterFailedExec() undoes that when the exec did not happen.
void passStandardErrorOnExec();
void keepStandardErrorAfterFailedExec();

}  // namespace platform::terminal
