// The city list's file as the program reads it: damaged files read as far as they make
// sense and never rewritten until the list changes; a missing file gives the default list;
// without a time zone database every row says so, and so do "Add A City" and "Zones".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "vq9wc/tests/vq9wc_run.h"

namespace {

using ::testing::HasSubstr;
using ListFile = vq9wc::testing::Vq9wcRun;

// The numbers start at 1, so the text of a row tells which line of the file it came from.
std::string manyLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "City " + std::to_string(i) + ",Asia/Tokyo\n";
  return text;
}

// The \x7F in the third line of the binary case ends the list, although that line has a comma. The
// huge line is cut at 255 characters, before its comma, so it is skipped and Tokyo is read from
// the next line. With the huge name and zone the cut leaves 255 - 101 = 154 characters of the
// zone, enough for a city whose zone is unknown.
TEST_F(ListFile, DamagedFilesAreReadAsFarAsTheyMakeSenseAndLeftAsTheyAre) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;  // the start of rows 5, 6, ...; then a blank row
  } cases[] = {
      {"binary after two cities",
       std::string("Tokyo,Asia/Tokyo\nParis,Europe/Paris\n\x7F"
                   "ELF\x02\x01,\x00\x00zz\nLima,x\n",
                   45),
       {"  Tokyo                 12:00 a.m.", "  Paris                  4:00 p.m."}},
      {"a huge line",
       std::string(100'000, 'x') + ",Asia/Tokyo\nTokyo,Asia/Tokyo\n",
       {"  Tokyo                 12:00 a.m."}},
      {"a huge name and a huge zone",
       std::string(100, 'n') + "," + std::string(300, 'z') + "\n",
       {"  nnnnnnnnnnnnnnnnnnnn  unknown zone"}},
      {"no commas", "Tokyo Asia/Tokyo\nParis\n\n", {}},
      {"blank lines, blanks and empty sides",
       "\r\n  Tokyo , Asia/Tokyo  \r\n,Europe/Paris\r\nParis,\r\n\r\n",
       {"  Tokyo    "}},
      {"500 lines: the first 18", manyLines(500), {"  City 1 ", "  City 2 "}},
      {"a zone that no longer exists",
       "Atlantis,Atlantic/Atlantis\nTokyo,Asia/Tokyo\n",
       {"  Atlantis              unknown zone", "  Tokyo "}},
  };
  for (const Case& c : cases) {
    writeList(c.bytes);
    // Two minutes pass after the snapshot, so the table's redraws on the minute also run before
    // the file is compared.
    run("snap\nattrs\nwait 120s\nend\n");
    int r = 5;
    for (const std::string& start : c.rows) {
      EXPECT_EQ(row(0, r).substr(0, start.size()), start) << c.what << " row " << r;
      ++r;
    }
    // This case is known by the start of its description, so a change of that text would drop the
    // check. Its 18 cities fill rows 5 to 22, and r = 23 passes over the test for a blank row.
    if (std::string(c.what).rfind("500", 0) == 0) {
      EXPECT_THAT(row(0, 22), HasSubstr("City 18 ")) << c.what;
      r = 23;
    }
    // The row after the last expected one must be blank, or a bad line was taken for a city. For
    // "no commas" that is row 5: a file without a usable line gives an empty list, not the default
    // one.
    if (r < 23) {
      EXPECT_EQ(row(0, r), std::string(80, ' ')) << c.what << " row " << r;
    }
    EXPECT_EQ(listBytes(), c.bytes) << c.what;
  }
}

TEST_F(ListFile, AnUnknownZoneKeepsItsRowInLightRed) {
  writeList("Atlantis,Atlantic/Atlantis\n");
  run("attrs\nend\n");
  // Column 25 lies in the message and column 3 in the city's name, which keeps its usual grey:
  // only the message turns light red.
  EXPECT_EQ(attr(0, 5, 25), 0x1C);
  EXPECT_EQ(attr(0, 5, 3), 0x17);
}

TEST_F(ListFile, AMissingFileGivesTheDefaultListWithoutWritingIt) {
  run("snap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("Honolulu"));
  EXPECT_THAT(row(0, 16), HasSubstr("Sydney"));
  // The twelve default cities take rows 5 to 16, so row 17 is the first blank one.
  EXPECT_EQ(row(0, 17), std::string(80, ' '));
  EXPECT_FALSE(listBytes());
}

TEST_F(ListFile, WithoutADatabaseEveryRowAndTheSearchesSaySo) {
  options_.environment["VELLICOR_ZONEINFO"] = VELLICOR_SOURCE_DIR "/vq9wc/tests/no_zoneinfo";
  run("snap\nattrs\nkey Alt+c\nkey a\nsnap\nkey x\nkey Alt+z\nsnap\nkey x\nend\n");
  EXPECT_EQ(row(0, 5).substr(0, 41), "  Honolulu              no time zone data");
  EXPECT_EQ(attr(0, 5, 25), 0x1C);
  EXPECT_THAT(row(0, 23), HasSubstr("Here: UTC (no local zone found)"));
  // Snapshot 0 is the table; 1 is the notice of "Add A City" and 2 that of "Zones", each closed by
  // the "key x" after it.
  for (std::size_t snap : {1, 2}) {
    EXPECT_THAT(row(snap, 11),
                HasSubstr("The time zone database is not installed (package tzdata)."));
  }
  EXPECT_FALSE(listBytes());
}

}  // namespace
