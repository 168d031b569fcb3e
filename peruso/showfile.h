#pragma once
// SHOWFILE: the file viewer. Rows topRow to bottomRow - 1 show the file, row bottomRow is
// the status row; Up and Down scroll one display line, PgUp and PgDn a window's height,
// ESC ends. The colours asked for are overridden: the viewer is yellow on black.

#include <string>

#include "console/console.h"

namespace peruso {

// Returns on ESC, or after the not-found message and a key.
void SHOWFILE(console::Console& con, const std::string& fileName, int topRow, int bottomRow,
              int foreground, int background);

// The status row: the keys, and the truncation note when the file was cut.
std::string statusText(bool truncated);

// The start column of the "Reading file: " text: (80 - length) / 2, a half rounded to the
// even neighbour; a text of 80 or more starts in column 1.
int readingColumn(int length);

}  // namespace peruso
