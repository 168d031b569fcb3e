#pragma once
// filefind: searches the whole folder tree of a drive for each file-name pattern of its
// command tail and lists every match with its path, date and time.

#include <string>

#include "platform/machine/machine.h"

namespace filefind {

// Exit codes: 0 after the last pattern, and when the listing is ended at " More ?"; 2
// after an error message ("Bad drive specified", "No filename specified").
void FILEFIND(platform::Machine& machine, const std::string& commandTail);

// The entry that main.cpp hands to the launcher: FILEFIND.
void programMain(platform::Machine& machine, const std::string& commandTail);

}  // namespace filefind
