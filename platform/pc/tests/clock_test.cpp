// The PC clock: ticks, texts, weekdays and setting the date and time, on a clock of the
// test's own.
#include "platform/pc/clock.h"

#include <gtest/gtest.h>

#include "platform/pc/virtual_time.h"

namespace platform {
namespace {

// The tests' virtual clock, its local time the same count as its monotonic one.
using TestTime = VirtualTime;

// Builds a moment in microseconds from a date and a time of day. 60LL makes the sum 64-bit:
// 9:00:00 is 32,400 s, or 32,400,000,000 microseconds, too many for a 32-bit int.
Micros at(CivilDate date, int h, int m, int s, Micros micros = 0) {
  return daysFromCivil(date) * kMicrosPerDay + ((h * 60LL + m) * 60 + s) * 1'000'000 + micros;
}

TEST(ClockTicks, ADayHas0x1800B0TicksAndEveryTickStartsWhereItSays) {
  EXPECT_EQ(kTicksPerDay, 0x1800B0);
  EXPECT_EQ(microsOfTick(kTicksPerDay), kMicrosPerDay);
  EXPECT_EQ(tickOfMicros(kMicrosPerDay - 1), 0x1800AF);
  EXPECT_EQ(tickOfMicros(microsOfTick(0)), 0);
  for (std::int64_t tick : {1LL, 17LL, 18LL, 65536LL, 589890LL, 0x1800AFLL}) {
    EXPECT_EQ(tickOfMicros(microsOfTick(tick)), tick) << tick;
    // The microsecond before a tick's start must still belong to the previous tick, so the pair of
    // checks pins the boundary exactly. A rounding error in either conversion would fail one of
    // them.
    EXPECT_EQ(tickOfMicros(microsOfTick(tick) - 1), tick - 1) << tick;
  }
}

struct TextCase {
  Micros when;
  const char* date;
  const char* time;
  int weekday;
  std::int64_t ticks;
};

// Ticks are rounded down: 00:07:30 is 450 s, and 450 * 1573040 / 86400 is about 8192.9, so 8192 is
// expected. Weekdays count from Sunday as 0. The last microsecond of 1999 must give the day's last
// tick without spilling into the next date.
TEST(ClockTexts, DateTimeWeekdayAndTicksComeFromTheSourceExactly) {
  const TextCase cases[] = {
      {at({2024, 2, 29}, 0, 7, 30), "02-29-2024", "00:07:30", 4, 8192},
      {at({1992, 1, 1}, 9, 0, 0), "01-01-1992", "09:00:00", 3, 589890},
      {at({1999, 12, 31}, 23, 59, 59, 999'999), "12-31-1999", "23:59:59", 5, 0x1800AF},
      {at({2000, 1, 1}, 0, 0, 0), "01-01-2000", "00:00:00", 6, 0},
      {at({1980, 1, 6}, 12, 0, 0), "01-06-1980", "12:00:00", 0, 786520},
  };
  for (const TextCase& c : cases) {
    TestTime time;
    time.now = c.when;
    Clock clock(time);
    EXPECT_EQ(clock.dateText(), c.date);
    EXPECT_EQ(clock.timeText(), c.time) << c.date;
    EXPECT_EQ(clock.weekday(), c.weekday) << c.date;
    EXPECT_EQ(clock.ticks(), c.ticks) << c.date;
  }
}

TEST(ClockTexts, SecondsSinceMidnightHaveTickResolution) {
  TestTime time;
  time.now = at({1992, 1, 1}, 0, 0, 1, 40'000);  // 1.04 s: inside tick 18
  Clock clock(time);
  EXPECT_EQ(clock.ticks(), 18);
  // The answer is the start of the tick, not the time set above: 18 ticks are about 0.989 s,
  // although the source stands at 1.04 s.
  EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 18 * 86400.0 / kTicksPerDay);
}

TEST(ClockSetting, SettingTheDateOrTimeMovesThisClockAndItKeepsRunning) {
  TestTime time;
  time.now = at({1992, 1, 1}, 9, 0, 0);
  Clock clock(time);
  EXPECT_TRUE(clock.setDate({2000, 2, 29}));
  EXPECT_TRUE(clock.setTime(23, 59, 58, 50));
  EXPECT_EQ(clock.dateText(), "02-29-2000");
  EXPECT_EQ(clock.timeText(), "23:59:58");
  // Only the source moves here, so the clock must keep following it after being set. Two seconds
  // from 23:59:58 cross midnight, and the leap day rolls over to March 1.
  time.now += 2'000'000;
  EXPECT_EQ(clock.dateText(), "03-01-2000");
  EXPECT_EQ(clock.timeText(), "00:00:00");
}

TEST(ClockSetting, ImpossibleDatesAndTimesAreRefusedAndChangeNothing) {
  // The first two dates lie just outside the accepted years, 1980 to 2099. The others have a day
  // or month that does not exist, such as February 29 in 1999, which is no leap year.
  const CivilDate badDates[] = {{1979, 12, 31}, {2100, 1, 1}, {1999, 2, 29}, {2000, 4, 31},
                                {2000, 13, 1},  {2000, 0, 1}, {2000, 1, 0}};
  const int badTimes[][4] = {
      {24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 100}, {-1, 0, 0, 0}};
  TestTime time;
  time.now = at({1992, 1, 1}, 9, 0, 0);
  Clock clock(time);
  for (const CivilDate& d : badDates) EXPECT_FALSE(clock.setDate(d)) << d.year << d.month << d.day;
  for (const auto& t : badTimes) EXPECT_FALSE(clock.setTime(t[0], t[1], t[2], t[3])) << t[0];
  EXPECT_TRUE(clock.setDate({2099, 12, 31}));
  // Going back to the first date shows that setDate leaves the time of day alone: it is still
  // 09:00:00 below.
  EXPECT_TRUE(clock.setDate({1992, 1, 1}));
  EXPECT_EQ(clock.dateText(), "01-01-1992");
  EXPECT_EQ(clock.timeText(), "09:00:00");
}

TEST(ClockCalendar, DaysAndCivilDatesRoundTrip) {
  EXPECT_EQ(daysFromCivil({1970, 1, 1}), 0);
  // 30 years of 365 days plus 7 leap days make 10957 for 2000-01-01; January's 31 and February's
  // 29 days bring it to 11017.
  EXPECT_EQ(daysFromCivil({2000, 3, 1}), 11017);
  // The range starts below zero to cover dates before 1970, and the step of 37 lands on varying
  // days of the month.
  for (std::int64_t days = -800; days < 60000; days += 37) {
    EXPECT_EQ(daysFromCivil(civilFromDays(days)), days);
  }
}

}  // namespace
}  // namespace platform
