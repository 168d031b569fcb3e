#pragma once
// A line editor for an answer longer than its field: the field keeps its width on the
// screen and shows the part of the text around the cursor, scrolled sideways as the cursor
// moves. The keys are the line editor's (edit_line.h): insert and overwrite (Ins), Left,
// Right, Home, End, Backspace, Del, Ctrl+Left and Ctrl+Right by words, Ctrl+T deletes a
// word, Ctrl+D the rest of the line; Enter ends, Esc gives up. A key that cannot act (a
// character past the room, a move past an end) sounds the error tone, once for a run of
// them.

#include <string>

#include "console/console.h"

namespace toolkit {

struct ScrollingField {
  int row = 1;     // 1-based, as PRINTAT counts
  int column = 1;  // the field's first column; the markers 10h and 11h stand beside it
  int width = 1;   // the columns it takes on the screen
  int room = 1;    // the most characters the text may hold
  int fg = 0;
  int bg = 7;
};

// Starts empty in insert mode. True when Enter ended it, text then what was typed (maybe
// ""); false when Esc did, text then "".
bool editScrollingLineOrEscape(console::Console& con, const ScrollingField& field,
                               std::string& text);

}  // namespace toolkit
