#pragma once
// The world clock's texts of times, dates, offsets and differences, from a wall-clock time
// (seconds since 1970-01-01 00:00 of that wall clock).

#include <string>

#include "platform/pc/time_zones.h"

namespace vq9wc {

// A wall-clock time taken apart.
struct WallTime {
  int year = 1970, month = 1, day = 1;
  int weekday = 4;  // 0 = Sunday
  int hour = 0, minute = 0;
};
WallTime wallTimeOf(platform::LocalSeconds local);

// "10:05 p.m.", "9:00 a.m.", "12:30 a.m." (no leading zero, not padded).
std::string clockText(const WallTime& time);
// The same right-aligned in the table's 10 columns (" 9:00 a.m.").
std::string paddedClockText(const WallTime& time);
// "Sat Jan 02" and "Sat Jan 02 2027".
std::string shortDateText(const WallTime& time);
std::string longDateText(const WallTime& time);
// "UTC+09:00", "UTC-03:30", "UTC" for zero.
std::string offsetText(int offsetSeconds);
// The difference of two offsets as hours:minutes: "+9:00", "-5:30", "0:00".
std::string differenceText(int seconds);

// Day there: 06:00 to 17:59; a working hour: 09:00 to 16:59, Monday to Friday.
bool isDaytime(const WallTime& time);
bool isWorkingHour(const WallTime& time);

}  // namespace vq9wc
