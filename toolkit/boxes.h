#pragma once
// The toolkit's screen primitives: direct writes into video memory, framed boxes with an
// optional shadow and title, separators that join a frame, text at a position or centred,
// scrolling a window region, the error sound and a wait of whole seconds. None of them
// saves what it overwrites.

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "platform/machine/machine.h"

namespace toolkit {

// Writes text with attribute attr straight into the video cells from (row, col), 1-based,
// without moving the cursor. Like the adapter's memory, the cells run on from the end of a
// row into the next; cells beyond the screen are not written. (The retrace wait and the
// port accesses of the colour adapter have no counterpart on this machine.)
void VIDPRINT(platform::Machine& machine, std::string_view text, int row, int col, int attr);

// Box styles: 0 clears the rectangle; 1-4 frames (double; double horizontals; double
// verticals; single); 5-8 the same with a black shadow one column left and one row below.
// A non-empty title is written at (top, left + 3). Other styles draw nothing.
void DRAWBOX(platform::Machine& machine, int top, int left, int bottom, int right, int style,
             int fg, int bg, std::string_view title);

// Separator styles 1-4 horizontal, 5-8 vertical; the ends replace the frame characters at
// (row1, col1) and (row2, col2). Other styles draw nothing.
void DRAWSEP(platform::Machine& machine, int row1, int col1, int row2, int col2, int style, int fg,
             int bg);

// The separator styles that join a box of this style (1-8): a horizontal rule (always a
// single line) and a vertical rule.
int horizontalSeparatorFor(int boxStyle);
int verticalSeparatorFor(int boxStyle);

// The box of a scrolling list: the frame, and a vertical rule two columns inside its right
// side, where the scroll marker runs.
void drawListBox(platform::Machine& machine, int top, int left, int bottom, int right, int style,
                 int fg, int bg, std::string_view title);

// Prints text in fg on bg at row through the ordinary text output; col 0 centres it on the
// 80-column line, a negative col centres it about column |col|. The colours stay set.
void PRINTAT(console::Console& con, int row, int col, int fg, int bg, std::string_view text);

// Scrolls the window up (direction 1) or down (-1) by lines and writes text into the row that
// opened, in the attribute of the cell above and left of the window. The four corners are
// made 0-based in place (callers pass scratch variables).
void SCROLLWIN(platform::Machine& machine, int& top, int& left, int& bottom, int& right, int lines,
               int direction, std::string_view text);

// The error sound: one tick each of 1000, 1500 and 600 Hz.
void ERRBEEP(platform::Machine& machine);

// Returns after the given number of whole seconds of the time of day, across midnight too.
// Keys typed meanwhile stay in the buffer.
void WAITSECS(platform::Machine& machine, int seconds);

}  // namespace toolkit
