#pragma once
// srcprint: prints a source file on LPT1 with every file it includes, in pages of 55 lines.

#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace srcprint {

// The program. parameters: the command-line arguments; the first, if any, is the file
// name (whole, so that host names with blanks work), the rest are ignored.
// Exit codes: 0 printed, 1 the file was not found, else the DOS error number of a failed
// read or printer write.
void SRCPRINT(platform::Machine& machine, const std::vector<std::string>& parameters);

// The entry that main.cpp hands to the launcher: SRCPRINT on the arguments one by one.
void programMain(platform::Machine& machine, const std::vector<std::string>& arguments);

}  // namespace srcprint
