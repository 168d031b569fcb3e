#pragma once
// What a front-end gives the stand-in PC: a clock, the wait, sounds and the hand-over.
// The terminal front-end shows the screen in a real terminal; the script front-end runs
// headless from a script.

#include <optional>
#include <string>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/machine_observer.h"

namespace platform {

class Machine;

// A program of the suite run by the command interpreter as a child process.
struct ChildProgram {
  std::string hostPath;
  std::vector<std::string> arguments;  // after the name, one word each, no shell between
  // -1 = the terminal; else the child's standard output, a descriptor the command
  // interpreter opened for its redirection (still its own: the front-end only passes it on).
  int outputFd = -1;
};

enum class WaitKind {
  Input,  // input ends the wait early (a key, a mouse change)
  Pause,  // nothing ends it but its deadline; input arriving meanwhile is kept
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  virtual TimeSource& timeSource() = 0;
  // Presents the screen, then blocks until the deadline (monotonic micros; none = no
  // limit) or, for WaitKind::Input, until input has been given to the machine's devices.
  virtual void wait(Machine& machine, std::optional<Micros> deadline, WaitKind kind) = 0;
  // One sound; the machine lets its length pass afterwards.
  virtual void tone(int frequency, int ticks) = 0;
  // The program at hostPath replaces this one, with the same screen and these arguments
  // (the command tail's words). dosPath is the path as the program built it. Returns only
  // if the replacement could not be started.
  virtual void handOver(Machine& machine, const std::string& dosPath, const std::string& hostPath,
                        const std::vector<std::string>& arguments) = 0;
  // Who records what the machine does besides its screen (a headless front-end: its
  // transcript); none for the others.
  virtual MachineObserver* machineObserver() { return nullptr; }
  // Runs the child on this terminal and waits for it to end (the terminal is the child's
  // meanwhile; the whole screen is drawn afresh afterwards). Returns its exit code, -1 when
  // it could not be started. A headless front-end does not start it (the machine has
  // recorded its command line) and answers 0; one without a terminal answers -1.
  virtual int runChild(Machine& machine, const ChildProgram& child) {
    (void)machine;
    (void)child;
    return -1;
  }
  // What the last child left on the terminal stays, with prompt after it, until the
  // program's screen next changes (its output would otherwise vanish at once). False when
  // there is no such screen (headless, or no child has run): the program shows the prompt.
  virtual bool keepChildScreen(Machine& machine, const std::string& prompt) {
    (void)machine;
    (void)prompt;
    return false;
  }
  // While a host program that the machine started runs: blocks until fd is readable (it
  // has ended) or timeoutMs of real time have passed, and answers true. A front-end that
  // hears an interruption meanwhile (Ctrl+C, SIGINT, SIGTERM) ends the program as in any
  // wait, by throwing ProgramEnd. False: this front-end hears none, the machine waits.
  virtual bool waitForHost(Machine& machine, int fd, int timeoutMs) {
    (void)machine;
    (void)fd;
    (void)timeoutMs;
    return false;
  }
  // The program is ending with this exit code; reason is "" or a word for the transcript.
  virtual void programEnded(int code, const std::string& reason) = 0;
  // After programEnded: the exit code of a failure of the front-end's own (a transcript
  // that could not be written), which the process ends with instead of the program's.
  virtual std::optional<int> failedExitCode() const { return std::nullopt; }
};

}  // namespace platform
