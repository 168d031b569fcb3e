#pragma once
// PERUSO: views the text file named on the command line, then wipes the screen and ends.
// Without a name it shows how it is used for 3 seconds.

#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace peruso {

// The program: the command tail is the arguments joined by single blanks.
void PERUSO(platform::Machine& machine, const std::string& commandTail);

// The entry that main.cpp hands to the launcher: PERUSO.
void programMain(platform::Machine& machine, const std::string& commandTail);

// The file name in the command tail: leading blanks skipped, up to a carriage return, a to z
// in capitals, trailing blanks removed. Everything counts: two words form one name.
std::string fileNameOf(std::string_view commandTail);

}  // namespace peruso
