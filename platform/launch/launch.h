#pragma once
// main() of every program: reads the settings, builds the machine on the right front-end,
// runs the program and ends the process with its exit code.

#include <functional>
#include <string>
#include <vector>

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
int runFullScreen(int argc, char** argv, const ProgramMain& program);
int runFullScreen(int argc, char** argv, const ArgumentsMain& program);

// A console program: standard input and output, no screen.
int runConsole(int argc, char** argv, const ProgramMain& program);
int runConsole(int argc, char** argv, const ArgumentsMain& program);

}  // namespace platform
