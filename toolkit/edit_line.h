#pragma once
// The line editor: one line of text in a field of fixed width after an optional prompt,
// with insert and overwrite modes, word-wise movement and deletion. Enter ends it. A
// refused key beeps; the keys refused right after it do not.

#include <string>
#include <string_view>

#include "console/console.h"

namespace toolkit {

// The field starts at s = column + LEN(prompt) + 2 after a prompt, at column without one,
// and is length columns wide. A negative length edits the text passed in (the caller's
// length is made positive; overwrite mode, the text cut to the field); a positive length
// starts empty in insert mode. A negative fg draws a plain field in colour |fg|, without
// the markers 10h and 11h around it. Column 0 centres prompt and field on the 80-column
// line and stores the column used. On return text holds what was typed (maybe "").
// A line editor's wait for a key: the cursor shown at (row, column), 1-based, as a block in
// overwrite mode and an underline in insert mode, and hidden again once a key came.
std::string waitKeyInField(console::Console& con, int row, int column, bool overwrite);

void EDITLINE(console::Console& con, int row, int& column, int& length, int fg, int bg,
              std::string_view prompt, std::string& text);

// EDITLINE with a way back, for a question that may be given up: Esc ends it too, instead
// of clearing the field. True when Enter ended it; false when Esc did, text then "".
bool editLineOrEscape(console::Console& con, int row, int& column, int& length, int fg, int bg,
                      std::string_view prompt, std::string& text);

}  // namespace toolkit
