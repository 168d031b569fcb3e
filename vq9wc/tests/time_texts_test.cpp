// The world clock's texts of times, dates, offsets and differences, as a table of cases.

#include "vq9wc/time_texts.h"

#include <gtest/gtest.h>

#include "platform/pc/clock.h"

namespace {

using vq9wc::WallTime;

// Goes the opposite way to wallTimeOf: whole days times 86'400 plus the time of day. 1969-12-31
// 23:59 is day -1, so -86'400 + 86'340 = -60, which gives the tests an input below zero.
platform::LocalSeconds localOf(int year, int month, int day, int hour, int minute) {
  return platform::daysFromCivil({year, month, day}) * 86'400 + hour * 3600 + minute * 60;
}

// The rows sit on the edges of the twelve-hour clock: hour 0 and hour 12 must both read 12, with
// a.m. and p.m. told apart. The 1969 row checks that date, weekday and time all step back across
// the start of 1970.
TEST(TimeTexts, ClockAndDateTextsOfAWallTime) {
  struct Case {
    platform::LocalSeconds local;
    const char* clock;
    // Ten characters in each row: "9:00 a.m." has nine and gains one blank, while "10:05 p.m."
    // already fills the width.
    const char* padded;
    const char* date;
  } cases[] = {
      {localOf(2027, 1, 2, 22, 5), "10:05 p.m.", "10:05 p.m.", "Sat Jan 02 2027"},
      {localOf(2027, 1, 2, 9, 0), "9:00 a.m.", " 9:00 a.m.", "Sat Jan 02 2027"},
      {localOf(2027, 3, 14, 0, 30), "12:30 a.m.", "12:30 a.m.", "Sun Mar 14 2027"},
      {localOf(1992, 12, 31, 12, 0), "12:00 p.m.", "12:00 p.m.", "Thu Dec 31 1992"},
      {localOf(1969, 12, 31, 23, 59), "11:59 p.m.", "11:59 p.m.", "Wed Dec 31 1969"},
  };
  for (const Case& c : cases) {
    const WallTime time = vq9wc::wallTimeOf(c.local);
    EXPECT_EQ(vq9wc::clockText(time), c.clock);
    EXPECT_EQ(vq9wc::paddedClockText(time), c.padded);
    EXPECT_EQ(vq9wc::longDateText(time), c.date);
    // The first ten characters of the long date, such as "Sat Jan 02", are the whole short date,
    // so one expected text serves both functions.
    EXPECT_EQ(vq9wc::shortDateText(time), std::string(c.date).substr(0, 10));
  }
}

TEST(TimeTexts, OffsetsAndDifferences) {
  struct Case {
    int seconds;
    const char* offset;
    const char* difference;
  } cases[] = {
      {0, "UTC", "0:00"},
      {9 * 3600, "UTC+09:00", "+9:00"},
      {-(3 * 3600 + 1800), "UTC-03:30", "-3:30"},
      {5 * 3600 + 2700, "UTC+05:45", "+5:45"},
      {14 * 3600, "UTC+14:00", "+14:00"},
      {-(11 * 3600), "UTC-11:00", "-11:00"},
  };
  for (const Case& c : cases) {
    // The seconds are added to the message because the loop shares one line among all cases;
    // without them a failure would not show its input.
    EXPECT_EQ(vq9wc::offsetText(c.seconds), c.offset) << c.seconds;
    EXPECT_EQ(vq9wc::differenceText(c.seconds), c.difference) << c.seconds;
  }
}

// Times come in pairs around a limit, such as 16:59 and 17:00 for work or 17:59 and 18:00 for day.
// Saturday 10:00 is day without being a working hour, which separates the weekday test from the
// hour test.
TEST(TimeTexts, DayAndWorkingHours) {
  // Friday 2027-01-01 and Saturday 2027-01-02.
  struct Case {
    platform::LocalSeconds local;
    bool day;
    bool work;
  } cases[] = {
      {localOf(2027, 1, 1, 5, 59), false, false}, {localOf(2027, 1, 1, 6, 0), true, false},
      {localOf(2027, 1, 1, 9, 0), true, true},    {localOf(2027, 1, 1, 16, 59), true, true},
      {localOf(2027, 1, 1, 17, 0), true, false},  {localOf(2027, 1, 1, 17, 59), true, false},
      {localOf(2027, 1, 1, 18, 0), false, false}, {localOf(2027, 1, 2, 10, 0), true, false},
  };
  for (const Case& c : cases) {
    const WallTime time = vq9wc::wallTimeOf(c.local);
    EXPECT_EQ(vq9wc::isDaytime(time), c.day) << vq9wc::clockText(time);
    EXPECT_EQ(vq9wc::isWorkingHour(time), c.work) << vq9wc::clockText(time);
  }
}

}  // namespace
