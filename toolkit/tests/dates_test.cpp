#include "toolkit/dates.h"

#include <gtest/gtest.h>

#include "platform/pc/clock.h"
#include "testing/fake_machine.h"

namespace toolkit {
namespace {

TEST(Dates, IsLeap) {
  struct Case {
    int year, flag;
  };
  for (const Case& c : {Case{1900, 0}, Case{2000, 1}, Case{1992, 1}, Case{1993, 0}, Case{0, 1},
                        Case{2100, 0}, Case{1600, 1}}) {
    int flag = -1;
    ISLEAP(c.year, flag);
    EXPECT_EQ(flag, c.flag) << c.year;
  }
}

TEST(Dates, MonthDays) {
  struct Case {
    int month, year, days;
  };
  for (const Case& c : {Case{2, 1900, 28}, Case{2, 2000, 29}, Case{2, 1992, 29}, Case{1, 1993, 31},
                        Case{4, 1993, 30}, Case{12, 1993, 31}, Case{9, 1993, 30}}) {
    int days = -1;
    MONTHDAYS(c.month, c.year, days);
    EXPECT_EQ(days, c.days) << c.month << "/" << c.year;
  }
  for (int month : {0, 13, -1}) {
    int days = 77;
    MONTHDAYS(month, 1992, days);
    EXPECT_EQ(days, 77) << "month " << month << " leaves the result as it was";
  }
}

TEST(Dates, SplitDate) {
  struct Case {
    const char* text;
    int month, day, year;
  };
  for (const Case& c :
       {Case{"07-04-1992", 7, 4, 1992}, Case{"03/01/1992", 3, 1, 1992},
        Case{" 3- 1-1992", 3, 1, 1992}, Case{"ab-cd-efgh", 0, 0, 0}, Case{"3/1/1992", 0, 0, 0},
        Case{"", 0, 0, 0}, Case{"12-31-  92", 12, 31, 92}, Case{"1.-2x-19a2", 1, 2, 19},
        Case{"12-25-1992 1993", 12, 25, 1993}}) {
    int month = -1, day = -1, year = -1;
    SPLITDATE(c.text, month, day, year);
    EXPECT_EQ(month, c.month) << c.text;
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
  }
}

TEST(Dates, SplitDateHoldsHugeFieldsInSixteenBits) {
  int month = 0, day = 0, year = 0;
  SPLITDATE("01-01-9E99", month, day, year);
  EXPECT_EQ(year, 32767);
}

TEST(Dates, MakeDate) {
  std::string text = "unchanged";
  MAKEDATE(2, 30, 1992, text);
  EXPECT_EQ(text, "unchanged");
  MAKEDATE(13, 1, 1992, text);
  EXPECT_EQ(text, "unchanged");
  MAKEDATE(1, 1, 10000, text);
  EXPECT_EQ(text, "unchanged");
  MAKEDATE(1, 0, 1992, text);
  EXPECT_EQ(text, "unchanged");
  MAKEDATE(7, 4, 776, text);
  EXPECT_EQ(text, "07-04-0776");
  MAKEDATE(2, 29, 1992, text);
  EXPECT_EQ(text, "02-29-1992");
}

TEST(Dates, DayOfYear) {
  struct Case {
    const char* text;
    int day;
  };
  for (const Case& c : {Case{"12-31-1992", 366}, Case{"03-01-1993", 60}, Case{"01-17-1993", 17},
                        Case{"03/01/1992", 61}, Case{"12/31/1991", 365}, Case{"3/1/1992", 0},
                        Case{"00-05-1992", 5}, Case{"", 0}}) {
    int day = -1;
    DAYOFYEAR(c.text, day);
    EXPECT_EQ(day, c.day) << c.text;
  }
}

TEST(Dates, FirstWeekday) {
  struct Case {
    int month, year, weekday;
  };
  for (const Case& c : {Case{1, 1992, 3}, Case{2, 2000, 2}, Case{8, 1992, 6}, Case{2, 1987, 0},
                        Case{0, 1992, 3}, Case{13, 1992, 5}}) {
    int weekday = -1;
    FIRSTWKDAY(c.month, c.year, weekday);
    EXPECT_EQ(weekday, c.weekday) << c.month << "/" << c.year;
  }
}

// The single-precision formula agrees with the Gregorian calendar over 1899-2999.
TEST(Dates, FirstWeekdayAgreesWithTheCalendar) {
  for (int year = 1899; year <= 2999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const std::int64_t days = platform::daysFromCivil({year, month, 1});
      const int expected = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01: Thursday
      int weekday = -1;
      FIRSTWKDAY(month, year, weekday);
      ASSERT_EQ(weekday, expected) << month << "/" << year;
    }
  }
}

TEST(Dates, DaySerial) {
  struct Case {
    int month, day, year;
    std::int32_t serial;
  };
  for (const Case& c : {Case{1, 1, 1899, 0}, Case{1, 1, 1992, 33967}, Case{12, 31, 1999, 36888},
                        Case{1, 1, 92, 33967}, Case{3, 1, 1992, 34027}, Case{1, 1, 1500, 0},
                        Case{2, 1, 1899, 31}}) {
    std::int32_t serial = -1;
    DATEA2R(c.month, c.day, c.year, serial);
    EXPECT_EQ(serial, c.serial) << c.month << "/" << c.day << "/" << c.year;
  }
  std::int32_t serial = 123;
  DATEA2R(13, 1, 1992, serial);
  EXPECT_EQ(serial, 123);
}

TEST(Dates, DaySerialCountsDaysFrom1899) {
  const std::int64_t origin = platform::daysFromCivil({1899, 1, 1});
  for (int year = 1899; year <= 2600; year += 7) {
    for (int month = 1; month <= 12; ++month) {
      std::int32_t serial = -1;
      DATEA2R(month, 28, year, serial);
      ASSERT_EQ(serial, platform::daysFromCivil({year, month, 28}) - origin)
          << month << "/" << year;
    }
  }
}

TEST(Dates, Weekday1) {
  struct Case {
    int month, day, year;
    const char* name;
  };
  for (const Case& c :
       {Case{1, 1, 1992, "Wednesday"}, Case{7, 4, 1992, "Saturday"}, Case{1, 1, 1900, "Monday"},
        Case{1, 1, 1899, "Sunday"}, Case{1, 1, 92, "Wednesday"}, Case{6, 31, 1992, "Wednesday"},
        Case{12, 31, 2500, "Friday"}}) {
    std::string name = "?";
    WEEKDAY1(c.month, c.day, c.year, name);
    EXPECT_EQ(name, c.name) << c.month << "/" << c.day << "/" << c.year;
  }
  std::string name = "unchanged";
  WEEKDAY1(0, 1, 1992, name);
  EXPECT_EQ(name, "unchanged");
}

TEST(Dates, JulianToDate) {
  struct Case {
    std::int32_t number;
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{1992060, "", "02-29-1992"}, Case{1993060, "", "03-01-1993"},
                        Case{1999331, "", "11-27-1999"}, Case{1992366, "", "12-31-1992"},
                        Case{199201, "", "07-19-1992"}, Case{1992000, "old", "old"},
                        Case{1992400, "old", "old"}, Case{1991366, "old", "old"},
                        Case{1234, "old", ""}, Case{0, "old", ""}, Case{-1992060, "old", "old"}}) {
    std::string text = c.before;
    JULTODATE(c.number, text);
    EXPECT_EQ(text, c.after) << c.number;
  }
}

TEST(Dates, MonthName) {
  std::string name;
  MONTHNAME(1, name, 0);
  EXPECT_EQ(name, "January");
  MONTHNAME(9, name, 1);
  EXPECT_EQ(name, "Sep");
  MONTHNAME(12, name, 2);
  EXPECT_EQ(name, "December");
  MONTHNAME(13, name, 0);
  EXPECT_EQ(name, "December");
}

TEST(Dates, FormatDate) {
  struct Case {
    const char* text;
    int style;
    const char* display;
  };
  for (const Case& c :
       {Case{"01-05-1992", 1, "05 Jan 1992"}, Case{"01-05-1992", 0, "January 05 1992"},
        Case{"08-31-1992", 2, "August 31 1992"}, Case{"13-05-1992", 1, "old"},
        Case{"01-05-199", 1, "old"}, Case{"02-00-  92", 1, "00 Feb   92"},
        Case{"02-45-1992", 0, "February 45 1992"}}) {
    std::string display = "old";
    FMTDATE(c.text, display, c.style);
    EXPECT_EQ(display, c.display) << c.text << " style " << c.style;
  }
}

// DOSWEEKDAY counts from 1 = Sunday, unlike FIRSTWKDAY and the serial.
TEST(Dates, DosWeekday) {
  vellicor_testing::FakeMachine pc;  // its clock starts on Wednesday, 1 January 1992
  int weekday = -1;
  DOSWEEKDAY(pc.machine, weekday);
  EXPECT_EQ(weekday, 4);
  ASSERT_TRUE(pc.machine.clock().setDate({1992, 7, 4}));
  DOSWEEKDAY(pc.machine, weekday);
  EXPECT_EQ(weekday, 7);
  ASSERT_TRUE(pc.machine.clock().setDate({1992, 7, 5}));
  DOSWEEKDAY(pc.machine, weekday);
  EXPECT_EQ(weekday, 1);
}

}  // namespace
}  // namespace toolkit
