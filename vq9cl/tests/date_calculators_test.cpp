// The date calculators: their answers, their refusals, and how each one ends.
#include <gtest/gtest.h>

#include "tool_run.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

using testing::centred;
using testing::entries;
using testing::runTool;
using testing::Screen;
using Tool = void (*)(console::Console&);

struct AnswerCase {
  const char* name;
  Tool tool;
  std::initializer_list<const char*> values;
  int row;
  int col;  // 0: centred
  const char* text;
};

const AnswerCase kAnswers[] = {
    {"weekday of 7/4/1992",
     dayOfWeekTool,
     {"7", "4", "1992"},
     11,
     0,
     "This date falls on a Saturday"},
    {"weekday of 1/1/1900",
     dayOfWeekTool,
     {"1", "1", "1900"},
     11,
     0,
     "This date falls on a Monday"},
    {"year 2500 accepted",
     dayOfWeekTool,
     {"12", "31", "2500"},
     11,
     0,
     "This date falls on a Friday"},
    {"a day past the month counts on",
     dayOfWeekTool,
     {"6", "31", "1992"},
     11,
     0,
     "This date falls on a Wednesday"},
    {"2/1900", daysInMonthTool, {"2", "1900"}, 8, 25, "There are 28 days in this month."},
    {"2/2000", daysInMonthTool, {"2", "2000"}, 8, 25, "There are 29 days in this month."},
    {"2/1992", daysInMonthTool, {"2", "1992"}, 8, 25, "There are 29 days in this month."},
    {"13/1992", daysInMonthTool, {"13", "1992"}, 8, 25, "There are 0 days in this month."},
    {"03/01/1992", dayOfYearTool, {"03/01/1992"}, 7, 24, " 61 days have passed in the year."},
    {"12/31/1991", dayOfYearTool, {"12/31/1991"}, 7, 24, " 365 days have passed in the year."},
    {"3/1/1992", dayOfYearTool, {"3/1/1992"}, 7, 24, " 0 days have passed in the year."},
    {"empty date", dayOfYearTool, {""}, 7, 24, " 0 days have passed in the year."},
    {"1999331", julianCalculatorTool, {"1999331"}, 7, 28, "The date is:  11-27-1999"},
    {"1992366", julianCalculatorTool, {"1992366"}, 7, 28, "The date is:  12-31-1992"},
    {"199201", julianCalculatorTool, {"199201"}, 7, 28, "The date is:  07-19-1992"},
    {"1900", leapYearTool, {"1900"}, 7, 0, "The indicated year is not a leap year."},
    {"2000", leapYearTool, {"2000"}, 7, 0, "The indicated year is a leap year."},
    {"0", leapYearTool, {"0"}, 7, 0, "The indicated year is a leap year."},
    {"1/1992", startOfMonthTool, {"1", "1992"}, 8, 26, "The month starts on Wednsday."},
    {"month 0", startOfMonthTool, {"0", "1992"}, 8, 26, "The month starts on Wednsday."},
    {"month 13", startOfMonthTool, {"13", "1991"}, 8, 26, "The month starts on Wednsday."},
    {"8/1992", startOfMonthTool, {"8", "1992"}, 8, 26, "The month starts on Saturday."},
    {"2/1987", startOfMonthTool, {"2", "1987"}, 8, 27, "The month starts on Sunday."},
    {"5/1992", startOfMonthTool, {"5", "1992"}, 8, 28, "The month starts on Friday."},
};

TEST(DateCalculators, Answers) {
  for (const AnswerCase& c : kAnswers) {
    const auto run = runTool(c.tool, entries(c.values) + "snap\nkey x\nsnap\n");
    ASSERT_EQ(run.snaps.size(), 2u) << c.name << "\n" << run.transcript;
    const Screen& shown = run.snaps[0];
    const std::string text = c.text;
    if (c.col == 0) {
      EXPECT_EQ(centred(shown, c.row, text), text) << c.name;
    } else {
      EXPECT_EQ(shown.at(c.row, c.col, text.size()), text) << c.name;
    }
    const bool leapYear = c.tool == leapYearTool;
    EXPECT_EQ(run.restarted, leapYear) << c.name;
    EXPECT_EQ(run.returned, !leapYear) << c.name;
  }
}

TEST(DateCalculators, DayOfWeekScreen) {
  const auto run = runTool(dayOfWeekTool, entries({"7", "4", "1992"}) + "snap\nkey x\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(centred(shown, 3, "Day Of The Week Calculator"), "Day Of The Week Calculator");
  EXPECT_EQ(shown.at(4, 10, 1), "\xD5");
  EXPECT_EQ(shown.at(14, 70, 1), "\xBE");
  EXPECT_EQ(shown.at(5, 27, 27), "What is the month (1 - 12)?");
  EXPECT_EQ(shown.at(5, 55, 2), "7 ");
  EXPECT_EQ(shown.at(6, 28, 25), "What is the day (1 - 31)?");
  EXPECT_EQ(shown.at(6, 54, 2), "4 ");
  EXPECT_EQ(shown.at(7, 29, 24), "What is the year (####)?");
  EXPECT_EQ(shown.at(7, 54, 5), "1992 ");
  EXPECT_EQ(shown.at(13, 28, 26), "Press any key to continue.");
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(run.snaps[1].row(row), std::string(80, ' '));
}

TEST(DateCalculators, DayOfWeekYearOutOfRangeSetsTheMenuUpAfresh) {
  for (const char* year : {"2501", "1899", ""}) {
    const auto run = runTool(dayOfWeekTool, entries({"7", "4", year}) + "snap\nwait 2s\nsnap\n");
    ASSERT_EQ(run.snaps.size(), 2u) << year;
    const std::string message = "The year must be AFTER 1900 and BEFORE 2500.)";
    EXPECT_EQ(centred(run.snaps[0], 12, message), message) << year;
    EXPECT_TRUE(run.restarted) << year;
  }
}

TEST(DateCalculators, DayOfWeekZeroOrBadMonthStartsOver) {
  for (const char* month : {"0", "13"}) {
    const auto run =
        runTool(dayOfWeekTool, entries({month, "4", "1992"}) + "snap\nwait 2s\nsnap\n" +
                                   entries({"7", "4", "1992"}) + "snap\n");
    ASSERT_EQ(run.snaps.size(), 3u) << month;
    const std::string message = "The appropriate entries must be made.";
    EXPECT_EQ(centred(run.snaps[0], 10, message), message);
    EXPECT_EQ(run.snaps[1].at(5, 55, 3), "   ") << "asked afresh";
    EXPECT_EQ(run.snaps[1].row(10), run.snaps[1].row(9)) << "the message is gone";
    EXPECT_EQ(centred(run.snaps[2], 11, "This date falls on a Saturday"),
              "This date falls on a Saturday");
  }
}

TEST(DateCalculators, KeyCutsTheMessagePauseShortAndStaysTyped) {
  const auto run = runTool(dayOfWeekTool, entries({"0", "4", "1992"}) + "type 7\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(5, 55, 2), "7 ");
}

TEST(DateCalculators, DaysInMonthZeroEntriesStartOver) {
  const auto run = runTool(
      daysInMonthTool, entries({"2", "0"}) + "snap\nwait 2s\n" + entries({"2", "1992"}) + "snap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  const std::string message = "The appropriate entries must be made.";
  EXPECT_EQ(centred(run.snaps[0], 8, message), message);
  EXPECT_EQ(run.snaps[1].at(8, 25, 32), "There are 29 days in this month.");
}

TEST(DateCalculators, JulianImproperEntryStartsOverAndZeroRestarts) {
  for (const char* number : {"1991366", "1992000", "1234"}) {
    const auto run =
        runTool(julianCalculatorTool, entries({number}) + "snap\nwait 2s\nsnap\n" + entries({"0"}));
    ASSERT_EQ(run.snaps.size(), 2u) << number;
    const std::string message = "An improper entry was made, please try again.";
    EXPECT_EQ(centred(run.snaps[0], 7, message), message) << number;
    EXPECT_EQ(run.snaps[1].at(5, 13, 46), "Enter the year-day number (example - 1999331).");
    EXPECT_EQ(run.snaps[1].row(7), run.snaps[1].row(8)) << number;
    EXPECT_TRUE(run.restarted) << number;
  }
  EXPECT_TRUE(runTool(julianCalculatorTool, entries({""})).restarted);
}

TEST(DateCalculators, EntriesThatAreNotNumbersAreAskedAgain) {
  const auto run = runTool(leapYearTool, entries({"abc"}) + "snap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(6, 1, 15), "Redo from start");
}

}  // namespace
}  // namespace vq9cl
