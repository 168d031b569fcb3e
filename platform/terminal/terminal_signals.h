#pragma once
// Signals while the terminal is taken over. Resizes, interrupts and stops are noted and
// wake the front-end's wait through a pipe; crashes, hang-ups and quits restore the terminal
// on the spot (with async-signal-safe calls only) and then take the course they had before
// (the previous handler, or the default action). Ours chain: a handler that was there
// before (a sanitizer's, a host program's) hears every signal too.

#include <csignal>
#include <string>

namespace platform::terminal {

// Installs the handlers in front of the ones there now (before curses would put its own
// there; an ignored signal stays ignored) and the wake pipe, and keeps the line settings
// of the terminal fd as they are now. False and a message when the pipe cannot be made.
bool installSignalHandlers(int terminalFd, std::string& error);
// Puts the previous handlers back, each only where ours is still installed.
void removeSignalHandlers();
// The bytes a handler writes to give the terminal back (our modes off, the normal screen).
void setEmergencyBytes(const std::string& bytes);

// The read end of the wake pipe, for poll().
int wakeFd();

// The signals noted since the last call, as a bit set of 1 << signal number; empties the pipe.
unsigned takeNotedSignals();
// The same, but the signals stay noted; only the pipe is emptied.
unsigned peekNotedSignals();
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

// While the terminal changes hands (taken over, given back for a stop or a child, taken
// again), the signals that come from outside wait: one that comes meanwhile is acted on
// when the change is complete, so the restore never finds the terminal half changed. A
// crash is never held back.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// While a child has the terminal: a hang-up or a termination is noted rather than acted on
// (the caller passes it on to the child and ends when the child has), and a change of the
// child (SIGCHLD) wakes the wait pipe too.
void setChildOnTerminal(bool onTerminal);

}  // namespace platform::terminal
