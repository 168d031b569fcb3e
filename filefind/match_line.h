#pragma once
// The texts filefind writes: the header of a pattern and the line of a match.

#include <cstdint>
#include <string>
#include <string_view>

namespace filefind {

// The header: the pattern as typed and "-" up to 45 columns, on a line of its own after an
// empty one.
std::string headerText(std::string_view pattern);

// The column (from 1) where the date goes for a cursor at this column: the first of 25, 33,
// 41, 49, 57 and 65 that is not before it, else 73; past 73, the cursor's own column.
int dateColumn(int cursorColumn);

// MM-DD-YY HH:MM of a DOS date and time word.
std::string dateTimeText(std::uint16_t dosDate, std::uint16_t dosTime);

// The line of a match: drive letter, ":", the folder path (beginning and ending with "\"),
// the name, blanks to the date column, two blanks, the date and time, a line end.
std::string matchLine(char driveLetter, std::string_view folder, std::string_view name,
                      std::uint16_t dosDate, std::uint16_t dosTime);

}  // namespace filefind
