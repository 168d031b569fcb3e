#pragma once
// Standard error while a full-screen program owns the terminal: what the program, a library
// or a child writes there would scribble over the screen, and the screen's end would wipe
// it. While held, fd 2 is a memory file; released, fd 2 is the terminal again and what was
// written follows there, after the screen has been given back. Only a standard error that
// is a terminal is held (one sent to a file or a pipe goes on as it is).

namespace platform::terminal {

// Holds standard error from now on. The text a hand-over passed on is held on, so that it
// comes out (first) when this program gives the terminal back.
void holdStandardError();

// Standard error is the terminal again and the held text is written to it. Async-signal-
// safe (the crash path calls it); later calls do nothing until the next hold.
void releaseStandardError();

// The terminal's fd while standard error is held (-1 otherwise): a child that is given the
// terminal writes its standard error there. Async-signal-safe (read between fork and exec).
int heldTerminalFd();

// Before a hand-over (exec): the next program gets the terminal as its standard error, and
// the held text in a memory file (its number in VELLICOR_HELD_STDERR), which a program of
// the suite takes on; another program leaves it unread. keepStandardErrorAfterFailedExec()
// undoes this when the exec did not happen.
void passStandardErrorOnExec();
void keepStandardErrorAfterFailedExec();

}  // namespace platform::terminal
