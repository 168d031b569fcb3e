/*
 * Runs READDIR against real files in a temporary folder and DIRLIST against a fake screen. READDIR
 * turns a pattern and filter letters into rows of five texts, then closes the table with a row
 * whose name is empty. DIRLIST relies on that closing row to find how many entries there are, so
 * its tables here are written with one by hand. The pattern, the count and the row number are
 * passed by reference and come back changed.
 */
#include "toolkit/directory_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "testing/fake_machine.h"
#include "testing/temp_folder.h"
#include "toolkit/dos_services.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A machine whose drive C: is a fresh folder with a subfolder DOCS and files of known time
// stamps (the tests run with TZ=UTC).
struct DirRig {
  // The order of the members matters: c is initialised from folder, so folder must come first. On
  // destruction the machine goes before the front end and streams it was built with, and the
  // folder goes last.
  vellicor_testing::TempFolder folder{"vellicor-readdir"};
  fs::path c = folder.path();
  vellicor_testing::FakeFrontEnd frontEnd;
  vellicor_testing::FakeStreams streams;
  std::unique_ptr<platform::Machine> machine;

  DirRig() {
    fs::create_directories(c / "DOCS");
    platform::Settings settings;
    // Drives are numbered from A = 0, so 2 is C:.
    settings.drives.map(2, c.string());
    machine = std::make_unique<platform::Machine>(frontEnd, streams, settings);
  }

  void write(const fs::path& relative, const std::string& text, std::time_t stamp) {
    // The unnamed stream closes at the end of this statement. Were it still open, its late write
    // would replace the time stamp set by utime below.
    std::ofstream(c / relative) << text;
    const utimbuf times{stamp, stamp};
    utime((c / relative).c_str(), &times);
  }
  platform::Machine& m() { return *machine; }
};

// std::tm counts years from 1900 and months from 0. timegm reads the fields as UTC, where mktime
// would apply the local time zone.
std::time_t utc(int year, int month, int day, int hours, int minutes, int seconds) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hours;
  t.tm_min = minutes;
  t.tm_sec = seconds;
  return timegm(&t);
}

// Takes the count from READDIR rather than the table size, because the table also has the closing
// row and perhaps unused ones after it.
std::vector<std::string> names(const toolkit::DirTable& table, int count) {
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.push_back(table[static_cast<std::size_t>(i)][0]);
  return result;
}

TEST(Readdir, AnEmptyPatternIsTheCurrentFolderInTheRootAndBelowIt) {
  DirRig rig;
  rig.write("DOCS/NOTE.TXT", "x", utc(1992, 1, 5, 13, 7, 58));
  toolkit::DirTable table(10);
  std::string pattern;
  int count = -1;
  toolkit::READDIR(rig.m(), pattern, table, "D", count);
  EXPECT_EQ(pattern, "C:\\*.*");
  EXPECT_THAT(names(table, count), ElementsAre("DOCS        "));
  int ok = 0;
  toolkit::CHANGEDIR(rig.m(), "DOCS", ok);
  ASSERT_EQ(ok, 1);
  // READDIR has written the full root pattern into this string. Without the clearing, the second
  // call would list the root again instead of DOCS.
  pattern.clear();
  toolkit::READDIR(rig.m(), pattern, table, "A", count);
  EXPECT_EQ(pattern, "C:\\DOCS\\*.*");
  EXPECT_THAT(names(table, count), ElementsAre("NOTE.TXT    "));
  EXPECT_EQ(table[1][0], "");  // the empty name after the last entry
}

TEST(Readdir, WritesTheFiveTextsOfAnEntry) {
  DirRig rig;
  rig.write("OLD.TXT", "12345", utc(1992, 1, 5, 13, 7, 58));
  rig.write("NEW.TXT", "", utc(2044, 7, 4, 0, 15, 0));
  toolkit::DirTable table(10);
  std::string pattern = "C:\\*.TXT";
  int count = 0;
  toolkit::READDIR(rig.m(), pattern, table, "A", count);
  ASSERT_EQ(count, 2);
  // The host may return the two files in either order, so each row is matched by its name first.
  for (int i = 0; i < count; ++i) {
    const toolkit::DirRow& row = table[static_cast<std::size_t>(i)];
    if (row[0] == "OLD.TXT     ") {
      EXPECT_THAT(row, ElementsAre("OLD.TXT     ", " 1-05-1992", " 1:07:58pm", " 5", "_____A"));
    } else {
      // A quarter past midnight shows as 12:15 am. The year 2044 also lies past the range of a
      // signed 32-bit time stamp.
      EXPECT_THAT(row, ElementsAre("NEW.TXT     ", " 7-04-2044", "12:15:00am", " 0", "_____A"));
    }
  }
}

TEST(Readdir, FilterLettersPickByAttribute) {
  DirRig rig;
  rig.write("PLAIN.TXT", "p", utc(1992, 1, 5, 9, 0, 0));
  rig.write("LOCKED.TXT", "l", utc(1992, 1, 5, 9, 0, 0));
  chmod((rig.c / "LOCKED.TXT").c_str(), 0444);
  rig.write(".HIDDEN", "h", utc(1992, 1, 5, 9, 0, 0));
  toolkit::DirTable table(10);
  // The pattern is made anew for each call, as READDIR may change it. The table is shared, and the
  // count keeps rows of an earlier call out of the result.
  const auto read = [&](const char* filter) {
    std::string pattern = "C:\\*.*";
    int count = 0;
    toolkit::READDIR(rig.m(), pattern, table, filter, count);
    return names(table, count);
  };
  EXPECT_THAT(read("R"), ElementsAre("LOCKED.TXT  "));
  EXPECT_THAT(read("H"), ElementsAre(".HIDDEN     "));
  // Files on a host folder all carry A, so N (no attribute at all) takes none of them.
  EXPECT_THAT(read("N"), ElementsAre());
  EXPECT_THAT(read("RD"), UnorderedElementsAre("LOCKED.TXT  ", "DOCS        "));
}

TEST(Readdir, StopsWhenTheTableIsFullKeepingTheEmptyRow) {
  DirRig rig;
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT"})
    rig.write(name, "x", utc(1992, 1, 5, 9, 0, 0));
  // The stale names show whether the closing row is really written: left untouched, the last row
  // would still say STALE.
  toolkit::DirTable table(3, toolkit::DirRow{"STALE", "", "", "", ""});
  std::string pattern = "C:\\*.TXT";
  int count = 0;
  toolkit::READDIR(rig.m(), pattern, table, "A", count);
  // Five files match, but one of the three rows is kept for the closing row, so two entries fit.
  EXPECT_EQ(count, 2);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[2][0], "");
  toolkit::DirTable none;
  // A table without rows has no room even for the closing row. The count must still be set, as it
  // holds 2 from the call before.
  toolkit::READDIR(rig.m(), pattern, none, "A", count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(none.empty());
}

TEST(Dirlist, LayoutThreeHasItsRightFrameAtLeftPlus58AndTheAttributeTitle) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  toolkit::DirTable table = {
      {"README.TXT  ", " 1-05-1992", " 1:07:58pm", " 2044", "_____A"},
      {"DOCS        ", " 1-05-1992", " 1:07:58pm", " 0", "____D_"},
      {"", "", "", "", ""},
  };
  // The key has to be queued before the call, because DIRLIST returns only after a choice. Enter
  // at once picks the first entry.
  pc.frontEnd.type("\r");
  int rows = 10, chosen = 0;
  std::string marks = "Y";
  // rows goes in as the wanted height, 10, and comes back as the 2 entries found. marks comes back
  // with one character for each entry.
  toolkit::DIRLIST(con, 2, 5, 14, 15, 1, 1, 3, rows, table, chosen, marks);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(marks, "00");
  EXPECT_EQ(pc.cell(2, 5 + 58).ch, 0xBB);  // the top right corner
  // The window shrinks to its contents: top frame in row 2, entries in rows 3 and 4, bottom frame
  // in row 5.
  EXPECT_EQ(pc.cell(5, 5 + 58).ch, 0xBC);
  EXPECT_EQ(pc.cell(2, 5 + 56).ch, 0xCB);  // the rule joins the top frame
  // The row text is indexed from 0 while screen columns count from 1, so index 7 is column 8.
  EXPECT_EQ(pc.row(2).substr(7, 52), "[FileName  -   Size   -   Date   -   Time  -   Attr]");
  EXPECT_EQ(pc.row(4).substr(5, 54), " DOCS            <DIR>   1-05-1992   1:07:58pm  ____D_");
}

TEST(Dirlist, AnEmptyTableDrawsNothingAndLeavesChosen) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  const auto before = pc.screen();
  toolkit::DirTable table = {{"", "", "", "", ""}};
  int rows = 5, chosen = 7;
  std::string marks = "Y";
  // No key is queued, so the call has to return without waiting for one.
  toolkit::DIRLIST(con, 2, 5, 14, 15, 1, 1, 1, rows, table, chosen, marks);
  EXPECT_EQ(chosen, 7);
  EXPECT_EQ(pc.screen(), before);
}

}  // namespace
