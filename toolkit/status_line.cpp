#include "toolkit/status_line.h"

#include <cstdio>

#include "console/colours.h"
#include "toolkit/dates.h"
#include "toolkit/field_value.h"

namespace toolkit {
namespace {

constexpr int kStatusRow = 2;
constexpr int kTimeColumn = 68;

// The hour right-aligned in two characters, as the picture "##" prints it.
std::string twoWide(int hour) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", hour);
  return text;
}

}  // namespace

std::string statusTimeText(std::string_view timeText) {
  const int hour = fieldInteger(timeText.substr(0, 2));
  const std::string rest(timeText.size() >= 6 ? timeText.substr(timeText.size() - 6) : timeText);
  if (hour == 0) return "12" + rest + " a.m.";
  if (hour < 12) return twoWide(hour) + rest + " a.m.";
  if (hour == 12) return std::string(timeText) + " p.m.";
  return twoWide(hour - 12) + rest + " p.m.";
}

std::string statusDateText(std::string_view dateText) {
  std::string formatted;
  FMTDATE(dateText, formatted, 2);
  // The day is read from three characters: the "-" after its two digits ends the number.
  const int month = fieldInteger(dateText.substr(0, 2));
  const int day = fieldInteger(dateText.substr(3, 3));
  const int year = fieldInteger(dateText.size() >= 4 ? dateText.substr(dateText.size() - 4) : "");
  std::string weekday;
  WEEKDAY1(month, day, year, weekday);
  return weekday + ", " + formatted;
}

void SHOWCLOCK(console::Console& con) {
  platform::Clock& clock = con.machine().clock();
  con.color(console::kYellow, console::kBlue);
  con.locate(kStatusRow, kTimeColumn);
  con.printLine(statusTimeText(clock.timeText()));
  con.locate(kStatusRow, 1);
  con.printLine(statusDateText(clock.dateText()));
}

}  // namespace toolkit
