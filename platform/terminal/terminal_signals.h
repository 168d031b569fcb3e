#pragma once
// Signals while the terminal is taken over. Resizes, interrupts and stops are noted and
// wake the front-end's wait through a pipe; crashes, hang-ups and quits restore the terminal
// on the spot (with async-signal-safe calls only) and then take their default course.

#include <csignal>
#include <string>

namespace platform::terminal {

// Installs the handlers (on signals whose action is still the default, before curses would
// put its own there) and the wake pipe, and keeps the line settings of the terminal fd as
// they are now. False and a message when the pipe cannot be made.
bool installSignalHandlers(int terminalFd, std::string& error);
void removeSignalHandlers();
// The bytes a handler writes to give the terminal back (our modes off, the normal screen).
void setEmergencyBytes(const std::string& bytes);

// The read end of the wake pipe, for poll().
int wakeFd();

// The signals noted since the last call, as a bit set of 1 << signal number; empties the pipe.
unsigned takeNotedSignals();
inline bool noted(unsigned set, int signal) {
  return (set >> signal) & 1u;
}

// While the terminal is ours: the emergency restore runs at most once, and only while this
// says the terminal is taken over. Normal ends clear it first.
void setTerminalTakenOver(bool takenOver);
// True exactly once after a take-over: the caller restores the terminal itself.
bool claimRestore();

// Stops the process as SIGTSTP does by default, and catches SIGTSTP again once continued.
void stopProcess();

}  // namespace platform::terminal
