#pragma once
// What the calculator screens of vq9cl share: the work-area blanking, the framed box, the
// "Press any key to continue." wait and the message pause that a key cuts short.

#include <string_view>

#include "console/console.h"

namespace vq9cl {

inline constexpr const char* kPressAnyKey = "Press any key to continue.";

// Rows 2 to 24 over the full width in blue.
void blankWorkArea(console::Console& con);

// The calculators' frame: double horizontal and single vertical lines with a shadow,
// yellow on blue, no title.
void drawToolBox(console::Console& con, int top, int left, int bottom, int right);

// Yellow on blue, the work area blanked, the title centred on row 3 and the box drawn.
void openCalculator(console::Console& con, std::string_view title, int top, int left, int bottom,
                    int right);

// "Press any key to continue." centred on row, then one key, taken and discarded (mouse
// buttons do not end the wait).
void pressAnyKey(console::Console& con, int row);

}  // namespace vq9cl
