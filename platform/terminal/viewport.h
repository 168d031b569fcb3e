#pragma once
// A terminal with fewer rows than the screen mode (80x24 for a 25-row screen, a 25-row
// terminal for the 43- and 50-row modes) shows a window of the screen as tall as itself: at
// first at the top, then moved only as far as needed to keep the cursor's row in sight while
// the cursor shows. A hidden cursor leaves the window where it is, so a status row that the
// cursor went to stays in sight after the program hides it there, and a row the program
// asks to keep in sight (a "press a key" bar) is kept as a cursor's. Terminal rows are screen
// rows seen through the window, for the mouse too.

#include <optional>

#include "platform/terminal/frame.h"

namespace platform::terminal {

// The first screen row the terminal shows next, from the one it shows now: 0 when it holds
// the whole screen; with the cursor shown (cursorRow), the nearest that keeps its row in
// sight; without, the same as now (within the screen).
int windowTop(int shownTop, int screenRows, int terminalRows, std::optional<int> cursorRow);

// The row the window must keep in sight: the cursor's while it shows, else the row the
// program asked to keep in sight while it waits (Video::rowInSight), else none.
std::optional<int> rowToFollow(const Video& video);

// The rows top to top + rows - 1 of the frame, as a frame of that many rows.
Frame windowOf(const Frame& frame, int top, int rows);

}  // namespace platform::terminal
