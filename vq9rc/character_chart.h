#pragma once
// "Characters": the 16 x 16 chart of code page 437 with the chosen character's codes, moved
// by the keys and chosen by the left button.

#include <cstdint>
#include <string>

#include "console/console.h"

namespace vq9rc {

// The code row of row 22: "Code   7  07h  007o  00000111b  U+2022  BEL, Ctrl+G".
std::string codeRow(int code);

// The Unicode character the screen shows for a code: the pictures for 1 to 31 and 127,
// U+0000 for 0, U+00A0 for 255, code page 437's own mapping otherwise.
char32_t unicodeOf(int code);

// The chosen code after a key (as Console::waitKey gives it); -1 when the key leaves the
// chart (Enter, Esc), the code itself for a key that does nothing.
int codeAfterKey(int code, const std::string& key);

// The chart, opening on the code chosen when it was last left (65 at the first opening);
// the work area is wiped before and after.
void characterChart(console::Console& con, int& chosen);

}  // namespace vq9rc
