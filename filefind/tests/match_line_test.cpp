#include "filefind/match_line.h"

#include <gtest/gtest.h>

#include "filefind/safe_text.h"

namespace {

TEST(MatchLine, DateColumnTable) {
  const std::pair<int, int> cases[] = {{1, 25},  {25, 25}, {26, 33}, {31, 33},
                                       {33, 33}, {34, 41}, {64, 65}, {65, 65},
                                       {66, 73}, {73, 73}, {74, 74}, {120, 120}};
  for (const auto& [cursor, column] : cases) {
    EXPECT_EQ(filefind::dateColumn(cursor), column) << "cursor at " << cursor;
  }
}

TEST(MatchLine, DateAndTimeTexts) {
  auto date = [](int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
  };
  auto time = [](int hour, int minute) {
    return static_cast<std::uint16_t>(hour << 11 | minute << 5);
  };
  EXPECT_EQ(filefind::dateTimeText(date(2003, 7, 4), time(13, 7)), "07-04-03 13:07");
  EXPECT_EQ(filefind::dateTimeText(date(1999, 12, 31), time(23, 59)), "12-31-99 23:59");
  EXPECT_EQ(filefind::dateTimeText(date(1980, 1, 1), time(0, 0)), "01-01-80 00:00");
  EXPECT_EQ(filefind::dateTimeText(date(2044, 2, 29), time(9, 5)), "02-29-44 09:05");
}

TEST(MatchLine, HeaderFillsFortyFiveColumns) {
  EXPECT_EQ(filefind::headerText("README"), "\nREADME" + std::string(39, '-') + "\n");
  EXPECT_EQ(filefind::headerText(std::string(44, 'p')), "\n" + std::string(44, 'p') + "-\n");
  EXPECT_EQ(filefind::headerText(std::string(45, 'p')), "\n" + std::string(45, 'p') + "\n");
  EXPECT_EQ(filefind::headerText(std::string(50, 'p')), "\n" + std::string(50, 'p') + "\n");
  // Columns count characters; control bytes are shown as "?".
  EXPECT_EQ(filefind::headerText("\xc3\xa9t\xc3\xa9\x1b"),
            "\n\xc3\xa9t\xc3\xa9?" + std::string(41, '-') + "\n");
}

TEST(MatchLine, MatchLineReachesTheDateColumnWithBlanks) {
  const std::uint16_t date = 23 << 9 | 7 << 5 | 4, time = 13 << 11 | 7 << 5;
  EXPECT_EQ(filefind::matchLine('C', "\\DOCS\\", "README.TXT", date, time),
            "C:\\DOCS\\README.TXT" + std::string(6, ' ') + "  07-04-03 13:07\n");
  // 30 characters put the date at column 33.
  const std::string thirty = "C:\\" + std::string(27, 'n');
  EXPECT_EQ(filefind::matchLine('C', "\\", std::string(27, 'n'), date, time),
            thirty + "  " + "  07-04-03 13:07\n");
  // Past column 73 the two blanks and the date follow at once.
  const std::string longName(80, 'x');
  EXPECT_EQ(filefind::matchLine('D', "\\A\\", longName, date, time),
            "D:\\A\\" + longName + "  07-04-03 13:07\n");
  // Characters, not bytes, make the columns.
  EXPECT_EQ(filefind::matchLine('C', "\\", "\xc3\xa9.txt", date, time),
            "C:\\\xc3\xa9.txt" + std::string(16, ' ') + "  07-04-03 13:07\n");
}

struct SafeCase {
  const char* bytes;
  const char* shown;
  std::size_t columns;
};

const SafeCase kSafeCases[] = {
    {"abc", "abc", 3},
    {"a\tb\nc", "a?b?c", 5},
    {"\x1b[31m", "?[31m", 5},
    {"\x7f", "?", 1},
    {"\xc3\xa9", "\xc3\xa9", 1},
    {"\xe4\xb8\xad", "\xe4\xb8\xad", 1},
    {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", 1},
    {"\xc2\x85", "?", 1},  // C1 control NEL
    {"\xc2\x9f\xc2\xa0", "?\xc2\xa0", 2},
    {"\xff", "?", 1},
    {"\xe2\x94", "??", 2},  // a cut sequence: each byte
    {"\xe2\x94"
     "a",
     "??a", 3},
    {"\xc0\xaf", "??", 2},            // overlong
    {"\xed\xa0\x80", "???", 3},       // a surrogate
    {"\xf4\x90\x80\x80", "????", 4},  // past U+10FFFF
    {"\x80", "?", 1},
};

TEST(SafeText, TableOfCases) {
  for (const SafeCase& c : kSafeCases) {
    std::string out = "<";
    EXPECT_EQ(filefind::appendSafe(out, c.bytes), c.columns) << c.bytes;
    EXPECT_EQ(out, std::string("<") + c.shown) << c.bytes;
  }
}

}  // namespace
