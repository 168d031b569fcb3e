#pragma once
// The suite's programs linked into the vqhome folder of a drive C: that a first run makes,
// so that every user of an installed suite (a Debian package, cmake --install) finds the
// programs the hand-overs and vq910 run, as the install step links them for the user who
// installs.

#include <string>

namespace platform {

// When the running program is an installed one (its folder is named bin), each program of
// the suite installed beside it is linked into vqhome. A program run from the build tree
// links nothing. Failures are silent: a missing link gives the usual "File not found".
void linkInstalledPrograms(const std::string& runningProgram, const std::string& vqhome);

// The host path of the running program.
std::string runningProgramPath();

}  // namespace platform
