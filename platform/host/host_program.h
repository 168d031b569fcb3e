#pragma once
// Runs a host program for the stand-in PC's own commands (a keyboard layout, a disk image
// made by mformat): never through a shell, standard input from /dev/null, with a time
// limit. Only platform/ uses it.

#include <chrono>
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

// argv[0] is looked up on PATH. With captureOutput false the output is thrown away.
HostProgramResult runHostProgram(const std::vector<std::string>& argv,
                                 std::chrono::milliseconds timeLimit, bool captureOutput = false);

// True when a program of this name is on PATH (an executable regular file).
bool hostProgramExists(const std::string& name);
// Where the program of this name is: the name itself when it holds a "/", otherwise the
// first executable regular file of that name in PATH's folders.
std::optional<std::string> hostProgramPath(const std::string& name);

}  // namespace platform
