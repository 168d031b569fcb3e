#pragma once
// Runs a host program for the stand-in PC's own commands (a keyboard layout, a disk image
// made by mformat): never through a shell, standard input from /dev/null, with a time
// limit. Only platform/ uses it.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HostProgramResult {
  bool started = false;   // false: not found on PATH or could not be started
  bool timedOut = false;  // killed at the time limit
  int exitCode = -1;      // the exit code when it ended by itself; -1 after a signal
  std::string output;     // standard output and error together, when asked for
  bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

// How a caller waits for the program to end: until fd is readable (the program has
// ended) or timeoutMs (real time) have passed, whichever comes first. It may throw to end
// the run early (an interruption): the program and all it started are killed on the way.
using HostProgramWait = std::function<void(int fd, int timeoutMs)>;

// argv[0] is looked up on PATH. With captureOutput false the output is thrown away. The
// program runs in a process group of its own and is killed when this process dies (no
// orphan goes on). Without wait (or while its output is captured) it is waited for here.
HostProgramResult runHostProgram(const std::vector<std::string>& argv,
                                 std::chrono::milliseconds timeLimit, bool captureOutput = false,
                                 const HostProgramWait& wait = nullptr);

// Blocks until fd is readable or timeoutMs have passed (a signal that interrupts the wait
// ends it early too).
void waitForReadable(int fd, int timeoutMs);

// True when a program of this name is on PATH (an executable regular file).
bool hostProgramExists(const std::string& name);
// Where the program of this name is: the name itself when it holds a "/", otherwise the
// first executable regular file of that name in PATH's folders.
std::optional<std::string> hostProgramPath(const std::string& name);

}  // namespace platform
