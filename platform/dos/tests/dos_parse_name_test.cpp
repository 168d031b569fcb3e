/*
 * Runs parseFileName over a table of texts and modes, and compares the fields it fills, its status
 * and the position where it stopped. The fields are preset before each call, so a row shows both
 * what the parser writes and what it leaves alone. A second test starts in the middle of a text.
 */
#include <gtest/gtest.h>

#include "platform/dos/dos.h"

namespace {

using platform::FileNameFields;

// One row: the text and mode that go in, then the expected fields, status and stop position.
// Drives count from 1 here, with 0 for a text that names none.
struct Case {
  const char* text;
  std::uint8_t mode;
  int drive;
  const char* name;
  const char* extension;
  std::uint8_t status;
  std::size_t end;
};

constexpr std::uint8_t kFind = platform::kParseSkipSeparators | platform::kParseKeepExtension;

// Every case starts from a preset extension of "???" and a preset name "OLD".
const Case kCases[] = {
    {"README", kFind, 0, "README", "???", 0, 6},
    {"C:*.BAT", kFind, 3, "*", "BAT", 1, 7},
    {"a:x?z.t*q rest", kFind, 1, "x?z", "t*", 1, 9},
    {"  ,;README.TXT", kFind, 0, "README", "TXT", 0, 14},
    {"C:\\UTIL\\*.COM", kFind, 3, "", "???", 0, 2},  // stops at the "\"
    {"UTIL\\X", kFind, 0, "UTIL", "???", 0, 4},
    {"archive.tar.gz", kFind, 0, "archive.tar", "gz", 0, 14},
    {"longfilename.markdown", kFind, 0, "longfilename", "markdown", 0, 21},
    {"README.", kFind, 0, "README", "", 0, 7},
    {"a,b", kFind, 0, "a", "???", 0, 1},
    {"Q:X", kFind, 17, "X", "???", 0xFF, 3},
    {"Q:*", kFind, 17, "*", "???", 0xFF, 3},
    {"ab|c", kFind, 0, "ab", "???", 0, 2},
    {"", kFind, 0, "", "???", 0, 0},
    {",X", 0, 0, "", "", 0, 0},  // without mode bit 0 the separator ends it at once
    {"X", platform::kParseKeepName | platform::kParseKeepExtension, 0, "X", "???", 0, 1},
    {":", platform::kParseKeepName, 0, "OLD", "", 0, 0},
};

TEST(DosParseName, TableOfCases) {
  platform::DriveMap map;
  // Only A: and C: exist, so "Q:X" gets status 0xFF, though its drive field is still filled with
  // 17.
  map.map(0, "/tmp");
  map.map(2, "/tmp");
  platform::Dos dos(map);
  for (const Case& c : kCases) {
    FileNameFields fields;
    // A preset that no row expects, so a text without a drive must overwrite it with 0.
    fields.drive = 5;
    fields.name = "OLD";
    fields.extension = "???";
    const platform::ParseResult result = dos.parseFileName(c.text, 0, c.mode, fields);
    EXPECT_EQ(fields.drive, c.drive) << c.text;
    EXPECT_EQ(fields.name, c.name) << c.text;
    EXPECT_EQ(fields.extension, c.extension) << c.text;
    EXPECT_EQ(result.status, c.status) << c.text;
    EXPECT_EQ(result.end, c.end) << c.text;
  }
}

TEST(DosParseName, ParsesFromTheGivenPosition) {
  platform::DriveMap map;
  map.map(2, "/tmp");
  platform::Dos dos(map);
  FileNameFields fields;
  // Position 3 is the blank, which mode bit 0 skips. The end is counted from the start of the
  // whole text, hence 11 and not 8.
  const platform::ParseResult result = dos.parseFileName("one two.txt", 3, 1, fields);
  EXPECT_EQ(fields.name, "two");
  EXPECT_EQ(fields.extension, "txt");
  EXPECT_EQ(result.end, 11u);
}

}  // namespace
