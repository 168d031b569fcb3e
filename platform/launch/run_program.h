#pragma once
// The one way a program runs: on a machine of its own, to its end, whatever the end. The
// launcher (terminal, headless script, console) and the in-process test runs all come here,
// so that every way of running a program ends it the same.

#include <functional>
#include <string>

#include "platform/machine/machine.h"

namespace platform {

// The program itself: returning ends it with exit code 0; Machine::exit ends it with any.
using ProgramMain = std::function<void(Machine& machine, const std::string& commandTail)>;

// Where the report of an unexpected error goes: a full-screen program's screen, or a
// console program's standard output.
enum class ProgramKind { FullScreen, Console };

// The exit code after the report of an unexpected error, as after a fatal error text.
inline constexpr int kUnexpectedErrorExitCode = 1;

// Runs the program on a new machine of this front-end, streams and settings and ends it:
// returning ends it with exit code 0, Machine::exit (ProgramEnd) with its code and reason.
// Any other exception (a bad value reaching std::stoi, an empty optional) gets the fatal
// error report: "Internal error: <what>" and, on the screen, "Hit any key to return to
// system" and a key (type-ahead discarded first); then exit code 1, unless the wait for
// that key ends the run itself (the script runs out, Ctrl+C). Then standard output is
// flushed and the front-end hears programEnded (the terminal given back, the transcript's
// `exit` line). Returns the exit code (the front-end's own when it failed: a transcript
// that could not be written).
int runProgram(FrontEnd& frontEnd, StdStreams& streams, const Settings& settings,
               const std::string& commandTail, const ProgramMain& program, ProgramKind kind);

}  // namespace platform
