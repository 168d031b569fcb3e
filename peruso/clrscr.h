#pragma once
// CLRSCR: the closing wipe of the viewer program.

#include <string_view>

#include "console/console.h"

namespace peruso {

// Fills the whole 80 x 25 screen with the first character of fillText (a blank when it is
// empty) in the colours in force: the wiped area grows from the top left corner by one row
// and three columns a step, then the last three columns go; the cursor ends at row 1,
// column 1.
void CLOSEWIPE(console::Console& con, std::string_view fillText);

}  // namespace peruso
