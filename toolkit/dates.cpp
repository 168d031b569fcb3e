#include "toolkit/dates.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "toolkit/field_value.h"

namespace toolkit {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Turns 30-day months into the real cumulative day counts: digit c of month m gives
// (m - 1) * 30 + (c - 1) days before it.
constexpr std::string_view kSerialCorrection = "120112234455";

bool validMonth(int month) {
  return month >= 1 && month <= 12;
}

// The lengths of months 1 to month - 1; months past December have no length to add.
int daysBeforeMonth(int month, int year) {
  int total = 0;
  for (int m = 1; m < month && m <= 12; ++m) {
    int days = 0;
    MONTHDAYS(m, year, days);
    total += days;
  }
  return total;
}

// A number as the runtime's STR$ writes it: a blank or "-", then the digits.
std::string numberText(long value) {
  return (value >= 0 ? " " : "") + std::to_string(value);
}

std::string lastChars(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

std::string twoDigitDay(int day) {
  return lastChars("0" + std::to_string(day), 2);
}

std::string yearField(int year) {
  return lastChars("     " + numberText(year), 5);
}

}  // namespace

void ISLEAP(int year, int& flag) {
  if (year % 400 == 0) {
    flag = 1;
  } else if (year % 100 == 0) {
    flag = 0;
  } else {
    flag = year % 4 == 0 ? 1 : 0;
  }
}

void MONTHDAYS(int month, int year, int& days) {
  static constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!validMonth(month)) return;
  int leap = 0;
  ISLEAP(year, leap);
  days = kLengths[month - 1] + (month == 2 ? leap : 0);
}

void SPLITDATE(std::string_view dateText, int& month, int& day, int& year) {
  if (dateText.size() < 10) {
    month = day = year = 0;
    return;
  }
  month = fieldInteger(dateText.substr(0, 2));
  day = fieldInteger(dateText.substr(3, 2));
  year = fieldInteger(dateText.substr(dateText.size() - 4));
}

void MAKEDATE(int month, int day, int year, std::string& dateText) {
  if (!validMonth(month) || year < 1 || year > 9999) return;
  int length = 0;
  MONTHDAYS(month, year, length);
  if (day < 1 || day > length) return;
  char text[40];  // wide enough for any int
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  dateText = text;
}

void DAYOFYEAR(std::string_view dateText, int& dayNumber) {
  int month = 0, day = 0, year = 0;
  SPLITDATE(dateText, month, day, year);
  dayNumber = day + daysBeforeMonth(month, year);
}

void FIRSTWKDAY(int month, int year, int& weekday) {
  // The formula is worked in single precision, as the calculators always have.
  const float d = static_cast<float>(1 + daysBeforeMonth(month, year));
  const float y = static_cast<float>(year);
  const float n = 365.0f * y + std::floor((y - 1.0f) / 4.0f) -
                  std::floor(0.75f * std::floor((y - 1.0f) / 100.0f) + 0.75f) + d;
  weekday = static_cast<int>(std::floor(-n / 7.0f) * 7.0f + n + 6.0f);
}

void DATEA2R(int month, int day, int year, std::int32_t& serial) {
  if (!validMonth(month)) return;
  const int correction = kSerialCorrection[month - 1] - '0';
  std::int32_t s = (month - 1) * 30 + (correction - 1) + (day - 1);
  const int fullYear = year < 100 ? 1900 + year : year;
  int leap = 0;
  ISLEAP(fullYear, leap);
  if (leap == 1 && month > 2) ++s;
  for (int y = 1899; y < fullYear; ++y) {
    ISLEAP(y, leap);
    s += leap == 1 ? 366 : 365;
  }
  serial = s;
}

void WEEKDAY1(int month, int day, int year, std::string& name) {
  if (!validMonth(month)) return;
  std::int32_t serial = 0;
  DATEA2R(month, day, year, serial);
  name = kWeekdayNames[static_cast<std::size_t>((serial % 7 + 7) % 7)];
}

void JULTODATE(std::int32_t yearDay, std::string& dateText) {
  const std::string t = std::to_string(yearDay);
  if (t.size() < 5 || yearDay == 0) {
    dateText = "";
    return;
  }
  const int year = fieldInteger(std::string_view(t).substr(0, 4));
  const int n = fieldInteger(std::string_view(t).substr(t.size() - 3));
  int month = 1;
  int before = 0;  // the days of the months before `month`
  for (;; ++month) {
    int days = 0;
    MONTHDAYS(month, year, days);
    if (n <= before + days || month == 12) break;
    before += days;
  }
  MAKEDATE(month, n - before, year, dateText);
}

void MONTHNAME(int month, std::string& name, int style) {
  if (!validMonth(month)) return;
  name = style == 1 ? kMonthAbbreviations[month - 1] : kMonthNames[month - 1];
}

void FMTDATE(std::string_view dateText, std::string& display, int style) {
  if (dateText.size() < 10) return;
  int month = 0, day = 0, year = 0;
  SPLITDATE(dateText, month, day, year);
  if (!validMonth(month)) return;
  if (style == 1) {
    display = twoDigitDay(day) + " " + kMonthAbbreviations[month - 1] + yearField(year);
  } else {
    display = std::string(kMonthNames[month - 1]) + " " + twoDigitDay(day) + yearField(year);
  }
}

void DOSWEEKDAY(platform::Machine& machine, int& weekday) {
  weekday = machine.clock().weekday() + 1;
}

}  // namespace toolkit
