#pragma once
// The calendar routines shared by the date calculators, the calendar, the status line and
// the dialogs. Dates are three numbers (month, day, year) or the ten-character date text
// mm-dd-yyyy; results come back through the last parameters, and a routine whose input is
// out of range leaves its result as it was unless its comment says otherwise.
//
// Two weekday conventions are in use and must not be mixed: FIRSTWKDAY and the day serial
// count 0 = Sunday ... 6 = Saturday, DOSWEEKDAY counts 1 = Sunday ... 7 = Saturday.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace toolkit {

// flag = 1 for a leap year (divisible by 400, or by 4 and not by 100), else 0.
void ISLEAP(int year, int& flag);

// days = 28-31; unchanged for a month outside 1-12.
void MONTHDAYS(int month, int year, int& days);

// The numbers in characters 1-2, 4-5 and the last four of the text; all three 0 when the
// text is shorter than 10 characters. The separators are not looked at.
void SPLITDATE(std::string_view dateText, int& month, int& day, int& year);

// mm-dd-yyyy with leading zeros when 1 <= month <= 12, 1 <= day <= the month's length and
// 1 <= year <= 9999; otherwise dateText is unchanged.
void MAKEDATE(int month, int day, int year, std::string& dateText);

// The day plus the lengths of the months before it; the fields are not validated (month 0
// gives the day alone, months past December count no days).
void DAYOFYEAR(std::string_view dateText, int& dayNumber);

// The weekday (0 = Sunday) of day 1 of the month, by the single-precision day-count formula;
// month 13 is January of the next year.
void FIRSTWKDAY(int month, int year, int& weekday);

// Days since 1 January 1899 (serial 0, a Sunday). A year below 100 is read as 19yy; years
// before 1899 add nothing; a month outside 1-12 leaves the serial unchanged.
void DATEA2R(int month, int day, int year, std::int32_t& serial);

// "Sunday" ... "Saturday" by the day serial; unchanged for a month outside 1-12.
void WEEKDAY1(int month, int day, int year, std::string& name);

// A year-day number (1999331 = 27 November 1999) to a date text: "" when its decimal text
// has fewer than 5 characters or it is 0; unchanged when the day is not in the year.
void JULTODATE(std::int32_t yearDay, std::string& dateText);

// "January" ... or "Jan" ... when style = 1; unchanged for a month outside 1-12.
void MONTHNAME(int month, std::string& name, int style);

// Style 1: "05 Jan 1992"; any other style: "January 05 1992". Unchanged when the text is
// shorter than 10 characters or its month is outside 1-12.
void FMTDATE(std::string_view dateText, std::string& display, int style);

// Today's weekday, 1 = Sunday ... 7 = Saturday, as the DOS date service gives it.
void DOSWEEKDAY(platform::Machine& machine, int& weekday);

}  // namespace toolkit
