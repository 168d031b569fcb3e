#pragma once
// The suite's programs linked into the vqhome folder of drive C: at every start of an
// installed program, so that every user of an installed suite (a Debian package, cmake
// --install) finds the programs the hand-overs and vq910 run, as the install step links
// them for the user who installs, and links left dangling by a moved or removed
// installation are mended.

#include <string>
#include <string_view>

namespace platform {

// When the running program is an installed one (its folder is named bin), each program of
// the suite installed beside it is linked into vqhome where that link is missing or leads
// nowhere; a user's own file of that name and a link that leads to a file are left alone.
// A program run from the build tree links nothing. Failures are silent: a program still
// missing is named when it is run (suite_programs.h).
void linkInstalledPrograms(const std::string& runningProgram, const std::string& vqhome);

// True for the name (lower case, no extension) of one of the suite's programs.
bool isSuiteProgram(std::string_view name);

// The host path of the running program.
std::string runningProgramPath();

}  // namespace platform
