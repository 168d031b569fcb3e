#pragma once
// A command line run through the host's shell, for tests that start programs as a user's
// shell would (header-only, test code).

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vellicor_testing {

// text as one word of a shell command line.
inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What the command writes to standard output; its exit code (-1 when it did not exit, or
// could not start) in *exitCode when asked.
inline std::string commandOutput(const std::string& command, int* exitCode = nullptr) {
  std::string out;
  if (exitCode) *exitCode = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    if (exitCode && WIFEXITED(status)) *exitCode = WEXITSTATUS(status);
  }
  return out;
}

}  // namespace vellicor_testing
