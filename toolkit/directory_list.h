#pragma once
// Reading a directory into a table of texts, filtered by attribute, and showing such a
// table as a pick list in one of four layouts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace toolkit {

// One directory entry as a search found it.
struct FileEntry {
  std::string name;  // 12 characters, blank-padded
  std::string date;  // " 1-05-1992": month right-aligned in 2, day and year with zeros
  std::string time;  // " 1:07:58pm": 12-hour clock, hour 0 as 12
  int attribute = 0;
  std::uint32_t size = 0;
};

// A row of a directory table: name, date, time, size (decimal with a leading blank) and
// the six attribute letters. table[0] is row 1; the row after the last entry has an empty
// name, which is how DIRLIST finds the end.
enum DirColumn { kDirName = 0, kDirDate = 1, kDirTime = 2, kDirSize = 3, kDirAttributes = 4 };
using DirRow = std::array<std::string, 5>;
using DirTable = std::vector<DirRow>;

// Decodes a 43-character search buffer (attribute at 21, time at 22, date at 24, size at
// 26, name from 30 up to a NUL). A shorter buffer reads as zeros.
void DTAENTRY(std::string_view buffer, FileEntry& entry);

// Fills rows 1 to count with the entries that match pattern (attribute mask 63) and filter:
// "N" takes entries with no attribute bit, R H S V D A those with that bit (either case).
// An empty pattern becomes the current folder of the current drive with "*.*", and the
// caller's pattern receives it. The table is never written past its end: the reading stops
// when one row is left, so that the row after the last entry stays (and is made) empty.
void READDIR(platform::Machine& machine, std::string& pattern, DirTable& table,
             std::string_view filter, int& count);

// The directory list: the table's entries (at most 255) as a pick list in layout 1 (name,
// size), 2 (and date, time), 3 (and attributes) or any other (name only). rows is lowered to
// the number of entries; chosen and marks as PICKLIST gives them. An empty table draws
// nothing and leaves chosen as it was.
void DIRLIST(console::Console& con, int top, int left, int itemFg, int frameFg, int bg, int style,
             int layout, int& rows, const DirTable& table, int& chosen, std::string& marks);

// Whether the filter letters take an entry with this attribute byte.
bool dirFilterTakes(std::string_view filter, int attribute);

// The list line of one table row in a layout, and the layout's width and title.
std::string dirListLine(const DirRow& row, int layout);
int dirListWidth(int layout);
std::string_view dirListTitle(int layout);

}  // namespace toolkit
