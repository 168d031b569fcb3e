// TOOLOPS2: the calendar of the Date menu. The start screen shows today and how much of the
// year has passed and asks for a date; the calendar screen asks whether to print and for a
// header, draws that date's month with the day highlighted, and prints the screen on LPT1.
#include <cctype>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "toolkit/boxes.h"
#include "toolkit/dates.h"
#include "toolkit/dos_services.h"
#include "toolkit/screen_text.h"
#include "toolkit/times.h"
#include "vq9cl/tool_screen.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

constexpr const char* kDefaultHeader = "Quandrel\xECSoftware";
constexpr const char* kWeekdayHeads =
    "Sun       Mon       Tue       Wed       Thu       Fri       Sat";
constexpr int kYellowOnBlue = 1 * 16 + 14;
constexpr std::size_t kScreenWidth = 80;

std::string askPrintAnswer(console::Console& con) {
  con.cls();
  drawToolBox(con, 3, 20, 5, 60);
  toolkit::CENTER(con, "Do you wish to print this calendar?", 4);
  std::string answer = con.waitKey();
  for (char& c : answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return answer;
}

std::string askHeader(console::Console& con) {
  con.cls();
  drawToolBox(con, 3, 20, 6, 61);
  toolkit::CENTER(con, "What is the header of this calendar?", 4);
  con.locate(5, 22);
  std::string header = con.inputLine("");
  if (header.empty()) header = kDefaultHeader;
  // The header is centred on one line: a longer entry would run on into the calendar.
  if (header.size() > kScreenWidth) header.resize(kScreenWidth);
  return header;
}

// The frame (rows top+1 to top+23), its separators and the day columns' lines.
void drawGrid(platform::Machine& machine, int top, int left, int frameStyle) {
  const int right = left + 72;
  toolkit::DRAWBOX(machine, top + 1, left, top + 23, right, frameStyle, 14, 1, "");
  for (int row : {top + 3, top + 5}) toolkit::DRAWSEP(machine, row, left, row, right, 1, 14, 1);
  const int weekRule = toolkit::horizontalSeparatorFor(frameStyle);
  for (int row = top + 8; row <= top + 20; row += 3) {
    toolkit::DRAWSEP(machine, row, left, row, right, weekRule, 14, 1);
  }
  // The day columns' lines sit at fixed places, whatever the frame's position.
  for (int col = 15; col <= 65; col += 10) {
    toolkit::DRAWSEP(machine, 7, col, 25, col, 7, 14, 1);
    for (int row = 10; row <= 22; row += 3)
      toolkit::VIDPRINT(machine, "\xC5", row, col, kYellowOnBlue);
  }
}

// The day number left-aligned in two characters.
std::string dayCell(int day) {
  return (std::to_string(day) + "  ").substr(0, 2);
}

void drawDays(console::Console& con, int top, int left, int month, int day, int year) {
  int firstWeekday = 0;
  toolkit::FIRSTWKDAY(month, year, firstWeekday);
  int length = 0;  // stays 0 for a month outside 1-12, which then shows no days
  toolkit::MONTHDAYS(month, year, length);
  int cell = 0;
  for (int row = top + 6; row <= top + 24; row += 3) {
    for (int col = left + 2; col <= left + 62; col += 10) {
      const int shown = ++cell - firstWeekday;
      if (shown < 1 || shown > length) continue;
      const bool chosen = shown == day;
      toolkit::PRINTAT(con, row, col, chosen ? 0 : 14, chosen ? 7 : 1, dayCell(shown));
    }
  }
}

void drawMonth(console::Console& con, const std::string& header, int top, int left, int frameStyle,
               int month, int day, int year) {
  drawGrid(con.machine(), top, left, frameStyle);
  std::string monthName;
  toolkit::MONTHNAME(month, monthName, 0);
  toolkit::PRINTAT(con, top + 2, left + 2, 14, 1, monthName);
  toolkit::PRINTAT(con, top + 2, left + 67, 14, 1,
                   console::strInteger(year).substr(year < 0 ? 0 : 1));
  toolkit::CENTER(con, header, top + 2);
  toolkit::PRINTAT(con, top + 4, left + 2, 14, 1, kWeekdayHeads);
  drawDays(con, top, left, month, day, year);
}

void calendarScreen(console::Console& con, const std::string& dateText, int top, int left,
                    int frameStyle) {
  con.color(14, 1);
  const std::string printAnswer = askPrintAnswer(con);
  const std::string header = askHeader(con);
  con.cls();
  int month = 0, day = 0, year = 0;
  toolkit::SPLITDATE(dateText, month, day, year);
  if (month == 0 || day == 0 || year == 0) return;
  drawMonth(con, header, top, left, frameStyle, month, day, year);
  con.waitKey();
  if (printAnswer == "Y") toolkit::PRTSCREEN(con.machine());
}

void showToday(console::Console& con, const std::string& today) {
  std::string longDate;
  toolkit::FMTDATE(today, longDate, 0);
  toolkit::CENTER(con, "Today's date is:  " + longDate, 4);
  std::string time;
  toolkit::FMTTIME(con.machine().clock().timeText(), time);
  toolkit::CENTER(con, "The current time is: " + time, 5);
  int passed = 0, month = 0, day = 0, year = 0, leap = 0;
  toolkit::DAYOFYEAR(today, passed);
  toolkit::SPLITDATE(today, month, day, year);
  toolkit::ISLEAP(year, leap);
  const int remaining = (leap == 1 ? 366 : 365) - passed;
  con.locate(6, 31);
  con.print(console::printedInteger(passed) + "days have passed");
  toolkit::CENTER(con, "  " + console::strInteger(remaining) + " days remain in the year  ", 7);
}

}  // namespace

void calendarTool(console::Console& con) {
  con.color(14, 1);
  con.cls();
  toolkit::SHOWTITLE(con);
  drawToolBox(con, 3, 21, 11, 60);
  const std::string today = con.machine().clock().dateText();
  showToday(con, today);
  toolkit::CENTER(con, "What date do you wish to view?", 9);
  con.locate(10, 35);
  std::string date = con.inputLine("");
  if (date.empty()) date = today;
  con.color(14, 1);
  con.cls();
  calendarScreen(con, date, 2, 4, 1);
}

}  // namespace vq9cl
