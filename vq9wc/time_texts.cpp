/*
 * Takes a count of local seconds apart into calendar and clock fields, then formats those fields
 * or tests them. wallTimeOf comes first, and the clock, date, day and work functions read the
 * WallTime it fills. Offsets and differences bypass that struct: they are plain seconds, whose
 * sign is written separately from the hours and minutes. Nothing is kept between calls.
 */
#include "vq9wc/time_texts.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/pc/clock.h"

namespace vq9wc {
namespace {

// Indexed by WallTime's weekday, so Sunday must stay first. Each view covers a whole literal, so
// data() ends in the zero byte that %s needs.
constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr platform::LocalSeconds kSecondsPerDay = 86'400;

// Division that rounds towards minus infinity, so times before 1970 take the day before.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // C++ division drops towards zero, so one is taken off when there is a remainder and the signs
  // differ: -60 / 86'400 gives 0, corrected to -1.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Expects seconds without a sign, which the callers add themselves. 20'700 gives 20'700 / 3600 = 5
// and 345 % 60 = 45, so "05:45" or "5:45".
std::string hoursAndMinutes(int seconds, bool twoDigitHours) {
  char text[16];
  std::snprintf(text, sizeof text, twoDigitHours ? "%02d:%02d" : "%d:%02d", seconds / 3600,
                seconds / 60 % 60);
  return text;
}

}  // namespace

WallTime wallTimeOf(platform::LocalSeconds local) {
  const std::int64_t days = floorDiv(local, kSecondsPerDay);
  // Lies between 0 and 86'399 because the days were rounded down: for -60 it is -60 + 86'400 =
  // 86'340, or 23:59.
  const int secondOfDay = static_cast<int>(local - days * kSecondsPerDay);
  const platform::CivilDate date = platform::civilFromDays(days);
  WallTime time;
  time.year = date.year;
  time.month = date.month;
  time.day = date.day;
  // The remainder can be as low as -6, and adding 11 keeps it positive. Day 0 gives 11 % 7 = 4,
  // Thursday; day -1 gives 10 % 7 = 3, Wednesday.
  time.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  time.hour = secondOfDay / 3600;
  time.minute = secondOfDay / 60 % 60;
  return time;
}

std::string clockText(const WallTime& time) {
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d %s", hour12, time.minute,
                time.hour < 12 ? "a.m." : "p.m.");
  return text;
}

std::string paddedClockText(const WallTime& time) {
  const std::string text = clockText(time);
  // Needs a clock text of at most 10 characters, which hours 0 to 23 and minutes 0 to 59 give; the
  // subtraction is unsigned and would wrap for a longer one.
  return std::string(10 - text.size(), ' ') + text;
}

std::string shortDateText(const WallTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%s %s %02d", kWeekdays[time.weekday].data(),
                kMonths[time.month - 1].data(), time.day);
  return text;
}

std::string longDateText(const WallTime& time) {
  return shortDateText(time) + " " + std::to_string(time.year);
}

std::string offsetText(int offsetSeconds) {
  if (offsetSeconds == 0) return "UTC";
  return std::string("UTC") + (offsetSeconds < 0 ? "-" : "+") +
         hoursAndMinutes(std::abs(offsetSeconds), true);
}

std::string differenceText(int seconds) {
  if (seconds == 0) return "0:00";
  return std::string(seconds < 0 ? "-" : "+") + hoursAndMinutes(std::abs(seconds), false);
}

bool isDaytime(const WallTime& time) {
  return time.hour >= 6 && time.hour < 18;
}

bool isWorkingHour(const WallTime& time) {
  return time.weekday >= 1 && time.weekday <= 5 && time.hour >= 9 && time.hour < 17;
}

}  // namespace vq9wc
