// The pure parts of the dialogs: scroll markers, list lines, search results, filters.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/directory_list.h"
#include "toolkit/pick_list.h"
#include "toolkit/scroll_marker.h"
#include "toolkit/view_list.h"

namespace {

using toolkit::ScrollMarker;

// The view list cases leave top at 0, since viewListMarker takes no such argument and their
// position is already the top line. Rows in expected count from 1 at the first row of the list,
// not from the top of the screen.
struct MarkerCase {
  int position, top, count, rows;
  ScrollMarker expected;
};

// The glyph depends only on where the item stands: 0x08 for a single item, 0x19 for the first,
// 0x18 for the last and 0x12 between them. The row is a share of the whole list, so it can differ
// from the row the item is shown in: item 7 with top 3 stands in row 5, yet its marker is in row
// 2.
TEST(ScrollMarker, PickListGlyphAndRowFollowTheCurrentItem) {
  const MarkerCase cases[] = {
      {1, 1, 1, 1, {0x08, 1}},                               // a single item
      {1, 1, 3, 3, {0x19, 1}},                               // first of a list that fits
      {2, 1, 3, 3, {0x12, 2}},                               // 2 / (3 / 3) = 2
      {3, 1, 3, 3, {0x18, 3}},                               // the last
      {7, 3, 20, 5, {0x12, 2}},                              // 7 / 4 + 0.5 = 2.25
      {14, 11, 20, 5, {0x12, 4}},                            // 14 / 4 + 0.5 = 4
      {20, 16, 20, 5, {0x18, 5}}, {2, 1, 20, 5, {0x12, 1}},  // 2 / 4 + 0.5 = 1
      {1, 1, 20, 5, {0x19, 1}},
  };
  for (const MarkerCase& c : cases) {
    EXPECT_EQ(toolkit::pickListMarker(c.position, c.top, c.count, c.rows), c.expected)
        << "item " << c.position << " of " << c.count << " in " << c.rows;
  }
}

// Here the divisor is (count - rows) / rows, so 40 lines in 10 rows give 30 / 10 = 3. The end
// glyph appears once the last page is reached, at top line count - rows + 1: 31 for 40 lines and
// 21 for 30. For 30 lines the sum is 21 / 2 + 0.5 = 11, which is held at row 10.
TEST(ScrollMarker, ViewListGlyphAndRowFollowTheTopLine) {
  const MarkerCase cases[] = {
      {1, 0, 1, 1, {0x08, 1}},     {1, 0, 3, 3, {0x19, 1}},     // the text fits: the first row
      {1, 0, 40, 10, {0x19, 1}},                                // 1 / 3 + 0.5 = 0.83, raised to 1
      {2, 0, 40, 10, {0x12, 1}},   {16, 0, 40, 10, {0x12, 5}},  // 16 / 3 + 0.5 = 5.83
      {31, 0, 40, 10, {0x18, 10}},  // the last page: 31 / 3 + 0.5 = 10.8, held at 10
      {21, 0, 30, 10, {0x18, 10}},
  };
  for (const MarkerCase& c : cases) {
    EXPECT_EQ(toolkit::viewListMarker(c.position, c.count, c.rows), c.expected)
        << "top " << c.position << " of " << c.count << " in " << c.rows;
  }
}

// The width of pickListLine counts the text alone. A cell on either side is added for the markers,
// so width 6 gives 8 characters whether or not the item is current, and the text doesn't shift
// when the marker moves. viewListLine adds no such cells.
TEST(ListLines, ItemsAndLinesAreCutOrPaddedToTheWidth) {
  EXPECT_EQ(toolkit::pickListLine("two", 6, false), " two    ");
  EXPECT_EQ(toolkit::pickListLine("two", 6, true), ">two   <");
  EXPECT_EQ(toolkit::pickListLine("a long item", 6, false), " a long ");
  EXPECT_EQ(toolkit::viewListLine("abc", 5), "abc  ");
  EXPECT_EQ(toolkit::viewListLine("abcdefgh", 5), "abcde");
}

// A search buffer as DOS fills it: attribute, time, date, size and the name.
std::string searchBuffer(int attribute, int hours, int minutes, int seconds, int year, int month,
                         int day, std::uint32_t size, const std::string& name) {
  // The zero fill also ends the name: 12 characters from byte 30 reach byte 41, which leaves byte
  // 42 as the terminator.
  std::string b(43, '\0');
  // Seconds are kept in steps of two, so the cases use even seconds. 13:07:58 packs to 0x6800 |
  // 0xE0 | 0x1D = 0x68FD.
  const unsigned t = hours << 11 | minutes << 5 | seconds / 2;
  // The year has seven bits counted from 1980, which makes 2107 the last one that fits. 5 January
  // 1992 packs to 0x1800 | 0x20 | 5 = 0x1825.
  const unsigned d = (year - 1980) << 9 | month << 5 | day;
  b[21] = static_cast<char>(attribute);
  b[22] = static_cast<char>(t & 0xFF);
  b[23] = static_cast<char>(t >> 8);
  b[24] = static_cast<char>(d & 0xFF);
  b[25] = static_cast<char>(d >> 8);
  // Low byte first: 2044 is 0x07FC and goes in as FC 07 00 00.
  for (int i = 0; i < 4; ++i) b[26 + i] = static_cast<char>(size >> (8 * i));
  b.replace(30, name.size(), name);
  return b;
}

// The cases sit at the edges of the format: midnight and half past noon both read 12 on the
// twelve-hour clock, the years include the first and last that can be packed, and the largest size
// must not turn negative. Names are padded to 12 characters, and a month below 10 gets a leading
// blank.
TEST(Dtaentry, DecodesTheSearchBuffer) {
  struct Case {
    std::string buffer, name, date, time;
    int attribute;
    std::uint32_t size;
  };
  const Case cases[] = {
      {searchBuffer(0x20, 13, 7, 58, 1992, 1, 5, 2044, "README.TXT"), "README.TXT  ", " 1-05-1992",
       " 1:07:58pm", 0x20, 2044},
      {searchBuffer(0x01, 0, 0, 0, 2044, 12, 31, 70000, "OLD"), "OLD         ", "12-31-2044",
       "12:00:00am", 0x01, 70000},
      {searchBuffer(0x10, 12, 30, 10, 1980, 1, 1, 0, "DOCS"), "DOCS        ", " 1-01-1980",
       "12:30:10pm", 0x10, 0},
      {searchBuffer(0x20, 23, 59, 58, 2107, 12, 31, 0xFFFFFFFF, "ABCDEFGH.XYZ"), "ABCDEFGH.XYZ",
       "12-31-2107", "11:59:58pm", 0x20, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    toolkit::FileEntry entry;
    toolkit::DTAENTRY(c.buffer, entry);
    EXPECT_EQ(entry.name, c.name);
    EXPECT_EQ(entry.date, c.date) << c.name;
    EXPECT_EQ(entry.time, c.time) << c.name;
    EXPECT_EQ(entry.attribute, c.attribute) << c.name;
    EXPECT_EQ(entry.size, c.size) << c.name;
  }
}

// Letters add up, so "NR" takes both plain and read-only entries. N needs an attribute of exactly
// zero, while R still matches 0x21 with its extra bit. Lower case counts, and an empty filter or
// an unknown letter takes nothing, even with 0x3F.
TEST(DirFilter, TakesAnEntryWhenAnyLetterApplies) {
  struct Case {
    const char* filter;
    int attribute;
    bool taken;
  };
  const Case cases[] = {
      {"N", 0x00, true},  {"N", 0x01, false}, {"R", 0x01, true},   {"R", 0x21, true},
      {"N", 0x20, false}, {"A", 0x20, true},  {"D", 0x10, true},   {"D", 0x20, false},
      {"HS", 0x04, true}, {"V", 0x08, true},  {"", 0x20, false},   {"d", 0x10, true},
      {"NR", 0x00, true}, {"NR", 0x01, true}, {"NR", 0x20, false}, {"X", 0x3F, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toolkit::dirFilterTakes(c.filter, c.attribute), c.taken)
        << c.filter << " " << c.attribute;
  }
}

TEST(DirListLines, FourLayoutsWithFoldersAndTheVolumeLabel) {
  const toolkit::DirRow file = {"README.TXT  ", " 1-05-1992", " 1:07:58pm", " 2044", "_____A"};
  const toolkit::DirRow folder = {"DOCS        ", " 1-05-1992", " 1:07:58pm", " 0", "____D_"};
  const toolkit::DirRow label = {"DISK1       ", " 1-05-1992", " 1:07:58pm", " 0", "___V__"};
  const toolkit::DirRow big = {"HUGE.BIN    ", " 1-05-1992", " 1:07:58pm", " 4294967295", "_____A"};
  EXPECT_EQ(toolkit::dirListLine(file, 1), "README.TXT       2044");
  EXPECT_EQ(toolkit::dirListLine(folder, 1), "DOCS            <DIR>");
  EXPECT_EQ(toolkit::dirListLine(label, 1), "DISK1           <VOL>");
  EXPECT_EQ(toolkit::dirListLine(file, 2), "README.TXT       2044   1-05-1992   1:07:58pm");
  EXPECT_EQ(toolkit::dirListLine(file, 3), "README.TXT       2044   1-05-1992   1:07:58pm  _____A");
  EXPECT_EQ(toolkit::dirListLine(file, 0), "README.TXT  ");
  // More than seven digits take the room of the blanks before them, not of a digit.
  EXPECT_EQ(toolkit::dirListLine(big, 1), "HUGE.BIN   4294967295");
  // The lines and the width come from separate functions, so this keeps them in step when a column
  // is changed.
  for (int layout : {1, 2, 3})
    EXPECT_EQ(static_cast<int>(toolkit::dirListLine(file, layout).size()),
              toolkit::dirListWidth(layout));
  EXPECT_EQ(toolkit::dirListTitle(3), "[FileName  -   Size   -   Date   -   Time  -   Attr]");
  // A layout number outside the known ones still gets a width.
  EXPECT_EQ(toolkit::dirListWidth(7), 14);
}

}  // namespace
