#pragma once
// The Tools menu: each item asks in a box, then runs one of the suite's console programs
// on the answer through the command interpreter, as a child on the same terminal.

#include "console/console.h"

namespace vq910 {

// "View A File": peruso on the file named.
void viewAFile(console::Console& con);
// "Find Files": filefind on the patterns given.
void findFiles(console::Console& con);
// "Print A Source File": srcprint on the file named.
void printASourceFile(console::Console& con);

// The command line of a tool: the program's name, a blank and the answer. With oneName, the
// answer is a file name, then perhaps a redirection ("README.TXT>OUT.TXT"): a name with
// blanks in it is quoted, so that it reaches the program as one argument, and quotes typed
// in the name are dropped, so that none can end that quoting.
std::string commandLineOf(std::string_view program, std::string_view answer, bool oneName);

}  // namespace vq910
