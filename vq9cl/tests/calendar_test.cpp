// The calendar: the start screen, the month grid with the chosen day, and the printout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tool_run.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

using testing::attrAt;
using testing::centred;
using testing::runTool;
using testing::Screen;

vellicor_testing::ScriptOptions clockAt(const char* clock) {
  vellicor_testing::ScriptOptions options;
  options.clock = clock;
  return options;
}

// Start screen, date entry, print answer, header: then the calendar is up.
std::string toCalendar(const std::string& date, const char* printKey, const std::string& header) {
  std::string script = date.empty() ? "" : "type " + date + "\n";
  script += "key Enter\nkey " + std::string(printKey) + "\n";
  if (!header.empty()) script += "type " + header + "\n";
  return script + "key Enter\n";
}

// Where day d of a month whose first day falls on weekday w is drawn.
int dayRow(int day, int w) {
  return 8 + (day + w - 1) / 7 * 3;
}
int dayCol(int day, int w) {
  return 6 + (day + w - 1) % 7 * 10;
}

TEST(Calendar, StartScreen) {
  const auto run = runTool(calendarTool, "snap\n", clockAt("1992-08-15 13:05:09"));
  ASSERT_EQ(run.snaps.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(3, 21, 1), "\xD5");
  EXPECT_EQ(shown.at(11, 60, 1), "\xBE");
  EXPECT_EQ(centred(shown, 4, "Today's date is:  August 15 1992"),
            "Today's date is:  August 15 1992");
  EXPECT_EQ(centred(shown, 5, "The current time is:  1:05:09 pm"),
            "The current time is:  1:05:09 pm");
  EXPECT_EQ(shown.at(6, 31, 21), " 228 days have passed");
  EXPECT_EQ(centred(shown, 7, "   138 days remain in the year  "),
            "   138 days remain in the year  ");
  EXPECT_EQ(centred(shown, 9, "What date do you wish to view?"), "What date do you wish to view?");
  EXPECT_EQ(shown.at(25, 1, 8), "Vellicor") << "the title banner";
}

TEST(Calendar, LastDayOfACommonYear) {
  const auto run = runTool(calendarTool, "snap\n", clockAt("1991-12-31 09:00:00"));
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(6, 31, 21), " 365 days have passed");
  EXPECT_EQ(centred(run.snaps[0], 7, "   0 days remain in the year  "),
            "   0 days remain in the year  ");
}

TEST(Calendar, QuestionsBeforeTheMonth) {
  const auto run = runTool(calendarTool, "key Enter\nsnap\nkey n\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  EXPECT_EQ(centred(run.snaps[0], 4, "Do you wish to print this calendar?"),
            "Do you wish to print this calendar?");
  EXPECT_EQ(run.snaps[0].at(3, 20, 1), "\xD5");
  EXPECT_EQ(run.snaps[0].at(5, 60, 1), "\xBE");
  EXPECT_EQ(centred(run.snaps[1], 4, "What is the header of this calendar?"),
            "What is the header of this calendar?");
  EXPECT_EQ(run.snaps[1].at(6, 61, 1), "\xBE");
}

TEST(Calendar, August1992UsesSixWeekRows) {
  const auto run =
      runTool(calendarTool, toCalendar("08-12-1992", "n", "") + "snap\nattrs\nkey x\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  ASSERT_EQ(run.attrs.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(4, 6, 6), "August");
  EXPECT_EQ(shown.at(4, 71, 4), "1992");
  EXPECT_EQ(centred(shown, 4, "Quandrel\xECSoftware"), "Quandrel\xECSoftware");
  EXPECT_EQ(shown.at(6, 6, 63), "Sun       Mon       Tue       Wed       Thu       Fri       Sat");
  EXPECT_EQ(shown.at(8, 66, 2), "1 ");
  EXPECT_EQ(shown.at(23, 16, 2), "31") << "the last day on the sixth week row";
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(shown.at(dayRow(day, 6), dayCol(day, 6), 2),
              (std::to_string(day) + " ").substr(0, 2));
    const int expected = day == 12 ? 0x70 : 0x1E;
    EXPECT_EQ(attrAt(run.attrs[0], dayRow(day, 6), dayCol(day, 6)), expected) << day;
  }
  EXPECT_EQ(shown.at(8, 6, 2), "  ") << "cells before the first stay empty";
}

TEST(Calendar, Frame) {
  const auto run = runTool(calendarTool, toCalendar("08-12-1992", "n", "") + "snap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(3, 4, 2), "\xC9\xCD");
  EXPECT_EQ(shown.at(3, 76, 1), "\xBB");
  EXPECT_EQ(shown.at(25, 4, 1), "\xC8");
  EXPECT_EQ(shown.at(25, 76, 1), "\xBC");
  for (int row : {5, 7}) {
    EXPECT_EQ(shown.at(row, 4, 2), "\xCC\xCD") << row;
    EXPECT_EQ(shown.at(row, 76, 1), "\xB9") << row;
  }
  for (int row : {10, 13, 16, 19, 22}) {
    EXPECT_EQ(shown.at(row, 4, 2), "\xC7\xC4") << row;
    EXPECT_EQ(shown.at(row, 76, 1), "\xB6") << row;
  }
  for (int col = 15; col <= 65; col += 10) {
    EXPECT_EQ(shown.at(7, col, 1), "\xD1") << col;
    EXPECT_EQ(shown.at(8, col, 1), "\xB3") << col;
    EXPECT_EQ(shown.at(10, col, 1), "\xC5") << col;
    EXPECT_EQ(shown.at(22, col, 1), "\xC5") << col;
    EXPECT_EQ(shown.at(25, col, 1), "\xCF") << col;
  }
}

TEST(Calendar, February1987FillsFourWeekRows) {
  const auto run = runTool(calendarTool, toCalendar("02-01-1987", "n", "Our") + "snap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(4, 6, 8), "February");
  EXPECT_EQ(centred(shown, 4, "Our"), "Our");
  EXPECT_EQ(shown.at(8, 6, 2), "1 ");
  EXPECT_EQ(shown.at(17, 66, 2), "28");
  for (int col = 6; col <= 66; col += 10) EXPECT_EQ(shown.at(20, col, 2), "  ") << col;
}

TEST(Calendar, EmptyEntryShowsTodayHighlighted) {
  const auto run = runTool(calendarTool, toCalendar("", "n", "") + "snap\nattrs\n",
                           clockAt("1992-01-17 08:00:00"));
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(4, 6, 7), "January");
  const int w = 3;  // 1 January 1992 was a Wednesday
  EXPECT_EQ(run.snaps[0].at(dayRow(17, w), dayCol(17, w), 2), "17");
  EXPECT_EQ(attrAt(run.attrs[0], dayRow(17, w), dayCol(17, w)), 0x70);
  EXPECT_EQ(attrAt(run.attrs[0], dayRow(16, w), dayCol(16, w)), 0x1E);
}

TEST(Calendar, MonthOutsideTheYearDrawsNoDays) {
  const auto run = runTool(calendarTool, toCalendar("13-01-1992", "n", "") + "snap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(4, 6, 10), std::string(10, ' '));
  EXPECT_EQ(shown.at(4, 71, 4), "1992");
  EXPECT_EQ(shown.at(3, 4, 1), "\xC9");
  for (int row = 8; row <= 23; row += 3) {
    for (int col = 6; col <= 66; col += 10) EXPECT_EQ(shown.at(row, col, 2), "  ");
  }
}

TEST(Calendar, UnusableDateEndsWithoutDrawing) {
  for (const char* date : {"8/1/1992", "00-05-1992", "08-00-1992"}) {
    const auto run = runTool(calendarTool, toCalendar(date, "y", "") + "snap\n");
    EXPECT_TRUE(run.returned) << date;
    ASSERT_EQ(run.snaps.size(), 1u);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.snaps[0].row(row), std::string(80, ' '));
  }
}

class CalendarPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("vq9cl_calendar_lpt1_" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove(path_);
    options_.environment["VELLICOR_LPT1"] = path_.string();
    options_.environment["VELLICOR_LPT1_CHARSET"] = "cp437";
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::string printed() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path path_;
  vellicor_testing::ScriptOptions options_;
};

TEST_F(CalendarPrint, YesPrintsTheScreenAfterTheKey) {
  for (const char* answer : {"y", "Y"}) {
    std::filesystem::remove(path_);
    const auto run =
        runTool(calendarTool, toCalendar("08-12-1992", answer, "") + "snap\nkey x\n", options_);
    ASSERT_EQ(run.snaps.size(), 1u);
    std::string expected;
    for (const std::string& row : run.snaps[0].rows) expected += row + "\r\n";
    EXPECT_EQ(printed(), expected) << answer;
    EXPECT_TRUE(run.returned);
  }
}

// A printer that fails leaves the screens as they are; the reason is in the transcript.
TEST_F(CalendarPrint, AFailingPrinterIsReportedBesideTheScreens) {
  const std::string script = toCalendar("08-12-1992", "y", "") + "snap\nkey x\n";
  const auto printed = runTool(calendarTool, script, options_);
  options_.environment["VELLICOR_LPT1"] = "|no-such-print-command-here";
  const auto failed = runTool(calendarTool, script, options_);
  EXPECT_NE(failed.transcript.find("printer LPT1: cannot start the print command "
                                   "no-such-print-command-here (No such file or directory)\n"),
            std::string::npos)
      << failed.transcript;
  ASSERT_EQ(failed.snaps.size(), 1u);
  EXPECT_EQ(failed.snaps[0].rows, printed.snaps[0].rows);
  EXPECT_TRUE(failed.returned);
  EXPECT_EQ(printed.transcript.find("printer "), std::string::npos);
}

TEST_F(CalendarPrint, AnyOtherKeyPrintsNothing) {
  const auto run = runTool(calendarTool, toCalendar("08-12-1992", "n", "") + "key x\n", options_);
  EXPECT_TRUE(run.returned);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace vq9cl
