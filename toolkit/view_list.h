#pragma once
// The boxed text viewer: pages through lines under the user's control (Esc ends it) or
// scrolls by itself one line a second (modes 1 and 2).

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace toolkit {

// Shows lines 1 to count (lines[0] is line 1) in a box of rows window rows whose top left
// corner is (top, left): bottom = top + rows + 1, right = left + width + 3. rows is lowered
// to count when count is smaller (and raised to 1 when below 1). Mode 1 scrolls to the end
// and waits for a key, mode 2 scrolls to the end and returns two seconds later; Space
// pauses and resumes both. Any other mode is interactive and ends with Esc. With count 0
// nothing is drawn.
void VIEWLIST(console::Console& con, int top, int left, int textFg, int frameFg, int bg, int style,
              int count, int& rows, int width, const std::vector<std::string>& lines,
              std::string_view title, int mode);

// One window row of the viewer: the line cut or padded to width.
std::string viewListLine(std::string_view line, int width);

}  // namespace toolkit
