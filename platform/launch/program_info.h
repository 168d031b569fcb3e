#pragma once
// --help and --version: every program answers them like a Linux command, before anything
// else starts (no settings read, no screen, no drive C: made).

#include <optional>
#include <string_view>

namespace platform {

struct ProgramInfo {
  std::string_view name;
  std::string_view version;  // the suite's version, from the build
  std::string_view help;     // the program's use, options, settings and exit codes
};

// Defined in each program by the build, from man/NAME.txt (cmake/program_info.cpp.in).
const ProgramInfo& thisProgram();

// When "--help" or "--version" is the only argument: the answer on standard output and
// the exit code 0. Otherwise nothing (the argument keeps its meaning for the program).
std::optional<int> answerInfoOption(int argc, char** argv, const ProgramInfo& info = thisProgram());

}  // namespace platform
