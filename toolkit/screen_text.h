#pragma once
// The screen model's text primitives: centred text, blanking the inside of a frame, the
// title banner of row 25, and the start-up rules that turn the command tail into the text
// mode and the menu mouse setting.

#include <string>
#include <string_view>

#include "console/console.h"

namespace toolkit {

// Prints text centred on an 80-column line at row, in the current colours, with the text
// cursor hidden: column (80 - length) \ 2 + 1. A text longer than 80 starts in column 1.
void CENTER(console::Console& con, std::string_view text, int row);

// Blanks the inside of the frame (top, left)-(bottom, right): rows top + 1 to bottom - 1,
// columns left + 1 to right - 1, in the given background; the foreground stays.
void WIPE(console::Console& con, int top, int bottom, int left, int right, int background);

// The title banner of row 25: exactly 80 characters in 0 on 7; leaves the colours 14 on 1.
void SHOWTITLE(console::Console& con);
// The banner's text, for the tests and for callers that redraw it by hand.
const std::string& titleBanner();

// The command-line options of the menu programs, each found as a substring of the
// upper-cased command tail ("SIMPLE" holds "IM"; "/BW" holds "BW").
struct ScreenOptions {
  bool blackWhite = false;  // "BW": recognised, changes nothing
  bool mouseOn = true;      // "IM" switches the menu engine's mouse calls off
  int rows = 25;            // "43" or "50"; "50" wins when both are given
};
ScreenOptions readScreenOptions(std::string_view commandTail);

// The start of a menu program's screen: colours 14 on 1, the text mode of the options, and
// the screen cleared to blanks in 14 on 1.
ScreenOptions startScreen(console::Console& con, std::string_view commandTail);

}  // namespace toolkit
