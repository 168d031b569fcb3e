/*
 * Converts between microseconds, timer ticks and calendar dates, and derives each reading of the
 * clock from one value: the source's local time plus offset_. Dates and weekdays take the whole
 * days of that value, times and ticks the remainder. Setting the date or time only changes
 * offset_, so the source is never touched.
 */
#include "platform/pc/clock.h"

#include <cstdio>

namespace platform {

// A tick lasts about 54925.49 microseconds, so tick 1 starts at 54926; 54925 still belongs to tick
// 0.
Micros microsOfTick(std::int64_t tick) {
  // Rounded up so that tickOfMicros(microsOfTick(n)) == n.
  return (tick * kMicrosPerDay + kTicksPerDay - 1) / kTicksPerDay;
}

std::int64_t tickOfMicros(Micros sinceMidnight) {
  return sinceMidnight * kTicksPerDay / kMicrosPerDay;
}

// Howard Hinnant's civil calendar algorithms.
std::int64_t daysFromCivil(CivilDate date) {
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  // The days before month mp, with March as 0: for April (153 + 2) / 5 = 31.
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing, so that the last day of a leap year does not spill
  // into the next.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

namespace {

// Rounds down where C++ division rounds towards zero, so a moment just before 1970 falls on day
// -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

CivilDate Clock::date() {
  return civilFromDays(floorDiv(localNow(), kMicrosPerDay));
}

int Clock::weekday() {
  const std::int64_t days = floorDiv(localNow(), kMicrosPerDay);
  // Adding 11 keeps the sum positive for days before 1970 and shifts by 4: day 0 gives 4,
  // Thursday.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

Micros Clock::sinceMidnight() {
  const Micros now = localNow();
  return now - floorDiv(now, kMicrosPerDay) * kMicrosPerDay;
}

std::string Clock::dateText() {
  const CivilDate d = date();
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month, d.day, d.year);
  return text;
}

std::string Clock::timeText() {
  const std::int64_t secs = sinceMidnight() / 1'000'000;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return text;
}

std::int64_t Clock::ticks() {
  return tickOfMicros(sinceMidnight());
}

double Clock::secondsSinceMidnight() {
  return static_cast<double>(ticks()) * 86400.0 / static_cast<double>(kTicksPerDay);
}

bool Clock::setDate(CivilDate d) {
  if (d.year < 1980 || d.year > 2099 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  // A day the month lacks comes back changed, as 30 February 2023 becomes 2 March, and is refused.
  const CivilDate next = civilFromDays(daysFromCivil(d));
  if (next.month != d.month || next.day != d.day) return false;
  // Shifts by whole days, so the time of day stays.
  const std::int64_t dayShift = daysFromCivil(d) - floorDiv(localNow(), kMicrosPerDay);
  offset_ += dayShift * kMicrosPerDay;
  return true;
}

bool Clock::setTime(int hours, int minutes, int seconds, int hundredths) {
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
      hundredths < 0 || hundredths > 99) {
    return false;
  }
  const Micros wanted = ((hours * 60LL + minutes) * 60 + seconds) * 1'000'000 + hundredths * 10'000;
  // Both values lie within one day, so the date stays.
  offset_ += wanted - sinceMidnight();
  return true;
}

}  // namespace platform
