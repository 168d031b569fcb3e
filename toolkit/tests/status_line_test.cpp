#include "toolkit/status_line.h"

#include <gtest/gtest.h>

#include "testing/fake_machine.h"

namespace {

using vellicor_testing::FakeMachine;

struct TimeCase {
  const char* time;
  const char* shown;
};

class StatusTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(StatusTimeTest, TwelveHourFormWithAmOrPm) {
  EXPECT_EQ(toolkit::statusTimeText(GetParam().time), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Times, StatusTimeTest,
    ::testing::Values(TimeCase{"00:07:30", "12:07:30 a.m."}, TimeCase{"09:05:12", " 9:05:12 a.m."},
                      TimeCase{"09:59:59", " 9:59:59 a.m."}, TimeCase{"11:59:59", "11:59:59 a.m."},
                      TimeCase{"12:00:00", "12:00:00 p.m."}, TimeCase{"13:05:09", " 1:05:09 p.m."},
                      TimeCase{"23:59:59", "11:59:59 p.m."}));

struct DateCase {
  const char* date;
  const char* shown;
};

class StatusDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(StatusDateTest, WeekdayAndTheLongDate) {
  EXPECT_EQ(toolkit::statusDateText(GetParam().date), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Dates, StatusDateTest,
                         ::testing::Values(DateCase{"01-01-1992", "Wednesday, January 01 1992"},
                                           DateCase{"01-01-2000", "Saturday, January 01 2000"},
                                           DateCase{"01-05-1992", "Sunday, January 05 1992"},
                                           DateCase{"02-29-2024", "Thursday, February 29 2024"},
                                           DateCase{"09-30-1992", "Wednesday, September 30 1992"}));

TEST(ShowClock, WritesRowTwoInYellowOnBlueAndLeavesThoseColours) {
  FakeMachine pc;
  console::Console con(pc.machine);
  con.color(0, 7);
  pc.machine.clock().setDate({1992, 1, 1});
  pc.machine.clock().setTime(13, 5, 9, 0);
  toolkit::SHOWCLOCK(con);
  EXPECT_EQ(pc.row(2).substr(0, 26), "Wednesday, January 01 1992");
  EXPECT_EQ(pc.row(2).substr(67), " 1:05:09 p.m.");  // columns 68 to 80
  EXPECT_EQ(pc.cell(2, 1).attr, 0x1E);
  EXPECT_EQ(pc.cell(2, 80).attr, 0x1E);
  EXPECT_EQ(con.foreground(), 14);
  EXPECT_EQ(con.background(), 1);
  EXPECT_EQ(pc.cell(3, 1).ch, ' ');  // the line end at column 80 opened no empty row
}

TEST(ShowClock, AShorterDateLeavesTheTailOfTheLongerOne) {
  FakeMachine pc;
  console::Console con(pc.machine);
  pc.machine.clock().setDate({1992, 9, 30});
  toolkit::SHOWCLOCK(con);
  pc.machine.clock().setDate({1992, 10, 1});
  toolkit::SHOWCLOCK(con);
  // "Wednesday, September 30 1992" then "Thursday, October 01 1992": 3 characters longer.
  EXPECT_EQ(pc.row(2).substr(0, 28), "Thursday, October 01 1992992");
}

}  // namespace
