// The six date calculators of the Date menu. Each asks, answers and waits for a key; a
// refused entry either starts the calculator over or sets the main menu up afresh.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "toolkit/dates.h"
#include "toolkit/input_services.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/restart.h"
#include "toolkit/screen_text.h"
#include "vq9cl/tool_screen.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

constexpr const char* kAskMonth = "What is the month (1 - 12)?";
constexpr const char* kAskDay = "What is the day (1 - 31)?";
constexpr const char* kAskYear = "What is the year (####)?";
constexpr const char* kEntriesNeeded = "The appropriate entries must be made.";

// A numeric entry read at (row, col) with an empty prompt.
int readInteger(console::Console& con, int row, int col) {
  con.locate(row, col);
  return con.inputInteger("");
}

// A question centred on its row, and the numeric entry read after it at col.
int askInteger(console::Console& con, const char* question, int row, int col) {
  toolkit::CENTER(con, question, row);
  return readInteger(con, row, col);
}

// A message, the two-second pause that a key cuts short.
void showMessage(console::Console& con, const char* message, int row) {
  toolkit::CENTER(con, message, row);
  toolkit::pauseUntilKey(con.machine(), 2);  // a key ends it early and stays typed
}

// One pass of Day Of Week; false when the entries were refused and it starts over.
bool dayOfWeekPass(console::Console& con) {
  openCalculator(con, "Day Of The Week Calculator", 4, 10, 14, 70);
  const int month = askInteger(con, kAskMonth, 5, 55);
  const int day = askInteger(con, kAskDay, 6, 54);
  const int year = askInteger(con, kAskYear, 7, 54);
  if (year < 1900 || year > 2500) {
    showMessage(con, "The year must be AFTER 1900 and BEFORE 2500.)", 12);
    toolkit::RESTART();
  }
  // The weekday names exist for months 1 to 12 only, so other months are refused as the
  // zero entries are.
  if (month < 1 || month > 12 || day == 0) {
    showMessage(con, kEntriesNeeded, 10);
    return false;
  }
  std::string name;
  toolkit::WEEKDAY1(month, day, year, name);
  toolkit::CENTER(con, "This date falls on a " + name, 11);
  pressAnyKey(con, 13);
  blankWorkArea(con);
  return true;
}

bool daysInMonthPass(console::Console& con) {
  openCalculator(con, "Days In Month Calculator", 4, 10, 11, 70);
  const int month = askInteger(con, kAskMonth, 5, 55);
  const int year = askInteger(con, kAskYear, 6, 54);
  if (month == 0 || year == 0) {
    showMessage(con, kEntriesNeeded, 8);
    return false;
  }
  int days = 0;
  toolkit::MONTHDAYS(month, year, days);
  con.locate(8, 25);
  con.print("There are" + console::printedInteger(days) + "days in this month.");
  pressAnyKey(con, 10);
  blankWorkArea(con);
  return true;
}

bool julianPass(console::Console& con) {
  toolkit::MOUSEOFF(con.machine());
  openCalculator(con, "Julian Calculator", 4, 10, 10, 70);
  con.locate(5, 13);
  con.print("Enter the year-day number (example - 1999331).");
  con.locate(5, 61);
  const std::int32_t number = con.inputLong("");
  if (number == 0) toolkit::RESTART();
  std::string date;
  toolkit::JULTODATE(number, date);
  if (date.empty()) {
    showMessage(con, "An improper entry was made, please try again.", 7);
    return false;
  }
  con.locate(7, 28);
  con.print("The date is:  " + date);
  pressAnyKey(con, 9);
  toolkit::MOUSEON(con.machine());
  blankWorkArea(con);
  return true;
}

}  // namespace

void dayOfWeekTool(console::Console& con) {
  while (!dayOfWeekPass(con)) {
  }
}

void daysInMonthTool(console::Console& con) {
  while (!daysInMonthPass(con)) {
  }
}

void julianCalculatorTool(console::Console& con) {
  while (!julianPass(con)) {
  }
}

void dayOfYearTool(console::Console& con) {
  openCalculator(con, "Days Passed Calculator", 4, 10, 11, 70);
  con.locate(5, 14);
  con.print("What is the requested date (##/##/####)?");
  con.locate(5, 56);
  const std::string date = con.inputLine("");
  int dayNumber = 0;
  toolkit::DAYOFYEAR(date, dayNumber);
  con.locate(7, 24);
  con.print(console::printedInteger(dayNumber) + "days have passed in the year.");
  pressAnyKey(con, 9);
  blankWorkArea(con);
}

void leapYearTool(console::Console& con) {
  openCalculator(con, "Leap Year Calculator", 4, 10, 10, 70);
  con.locate(5, 30);
  con.print("What is the year?");
  const int year = readInteger(con, 5, 49);
  int leap = 0;
  toolkit::ISLEAP(year, leap);
  toolkit::CENTER(
      con,
      leap == 1 ? "The indicated year is a leap year." : "The indicated year is not a leap year.",
      7);
  pressAnyKey(con, 9);
  toolkit::RESTART();  // this calculator always sets the main menu up afresh
}

void startOfMonthTool(console::Console& con) {
  struct Answer {
    int column;
    const char* text;
  };
  static constexpr Answer kAnswers[7] = {
      {27, "The month starts on Sunday."},   {27, "The month starts on Monday."},
      {27, "The month starts on Tuesday."},  {26, "The month starts on Wednsday."},
      {26, "The month starts on Thursday."}, {28, "The month starts on Friday."},
      {26, "The month starts on Saturday."},
  };
  openCalculator(con, "Start Of Month Calculator", 4, 10, 11, 70);
  con.locate(5, 30);
  con.print("What is the month?");
  const int month = readInteger(con, 5, 49);
  con.locate(6, 30);
  con.print("What is the year? ");
  const int year = readInteger(con, 6, 49);
  int weekday = 0;
  toolkit::FIRSTWKDAY(month, year, weekday);
  const Answer& answer = kAnswers[(weekday % 7 + 7) % 7];  // 0-6 already; never out of the table
  con.locate(8, answer.column);
  con.print(answer.text);
  pressAnyKey(con, 10);
  blankWorkArea(con);
}

}  // namespace vq9cl
