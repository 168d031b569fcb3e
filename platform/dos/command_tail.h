#pragma once
// A DOS command tail as the words a program of the host is given (a hand-over, a child
// program run by the command interpreter).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Split at blanks; double quotes group a word with blanks in it ("my file.txt") and are
// removed. Nothing else is special.
std::vector<std::string> splitArguments(std::string_view arguments);

}  // namespace platform
