#pragma once
// A text file into a line array, and a text file shown in the boxed viewer.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace toolkit {

// Reads the DOS file into lines[0 ...] (line 1 first), at most lines.size() lines; lines
// end at CR LF, LF or CR. count = the number of lines read, negated when the file holds
// more than the array; 0 when no directory entry matches the name or it cannot be opened.
// An empty file reads as one empty line (count 1), so that it shows as an empty window
// rather than as nothing, as a missing file does.
void LOADLINES(platform::Machine& machine, const std::string& fileName, int& count,
               std::vector<std::string>& lines);

// Reads the file into an array of capacity lines and shows it with VIEWLIST; count is what
// LOADLINES gave. Nothing is shown for 0 or -1; for a file longer than the array the last
// line shown is width "*" characters, to say that the file goes on.
void VIEWFILE(console::Console& con, const std::string& fileName, int capacity, int top, int left,
              int textFg, int frameFg, int bg, int style, int& count, int& rows, int width,
              std::string_view title, int mode);

}  // namespace toolkit
