#pragma once
// main() of every program: reads the settings, builds the machine on the right front-end,
// runs the program and ends the process with its exit code.

#include <functional>
#include <string>
#include <vector>

#include "platform/launch/program_info.h"
#include "platform/launch/run_program.h"

namespace platform {

// ProgramMain, the program itself, and runProgram, which every launch ends in, are in
// run_program.h.

// A program that takes its arguments one by one (a host file name with blanks stays whole).
using ArgumentsMain =
    std::function<void(Machine& machine, const std::vector<std::string>& arguments)>;

// The command tail DOS would hand over: the arguments joined by single blanks.
std::string commandTailOf(int argc, char** argv);

// A full-screen program: the terminal, or the script front-end when VELLICOR_SCRIPT is set.
// info answers --help and --version.
int runFullScreen(int argc, char** argv, const ProgramMain& program, const ProgramInfo& info);

// A console program: standard input and output, no screen.
int runConsole(int argc, char** argv, const ProgramMain& program, const ProgramInfo& info);
int runConsole(int argc, char** argv, const ArgumentsMain& program, const ProgramInfo& info);

// The forms a program's main calls, with the program's own info (thisProgram(), which each
// program's build defines): taken here, in the program, so that the launcher's library
// needs none (a test that links it is no program).
inline int runFullScreen(int argc, char** argv, const ProgramMain& program) {
  return runFullScreen(argc, argv, program, thisProgram());
}
inline int runConsole(int argc, char** argv, const ProgramMain& program) {
  return runConsole(argc, argv, program, thisProgram());
}
inline int runConsole(int argc, char** argv, const ArgumentsMain& program) {
  return runConsole(argc, argv, program, thisProgram());
}

}  // namespace platform
