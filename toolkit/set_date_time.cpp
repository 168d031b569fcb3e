#include "toolkit/set_date_time.h"

#include <algorithm>
#include <string>

#include "toolkit/boxes.h"
#include "toolkit/dates.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/times.h"

namespace toolkit {
namespace {

constexpr int kActiveFg = 0;
constexpr int kActiveBg = 7;
constexpr int kFieldCount = 3;

// What "+" and "-" did to a field: the tones sound only for 1979 -> 2999.
enum class Step { Quiet, Beep };

// The box, its title centred about column left + 8 and the rule under the present value.
void openDialog(console::Console& con, int top, int left, int style, int fg, int bg,
                const char* title) {
  platform::Machine& machine = con.machine();
  DRAWBOX(machine, top, left, top + 4, left + 15, style, fg, bg, "");
  PRINTAT(con, top, -(left + 8), fg, bg, title);
  DRAWSEP(machine, top + 2, left, top + 2, left + 15, horizontalSeparatorFor(style), fg, bg);
}

void drawField(console::Console& con, int row, int col, const std::string& text, bool active,
               int fg, int bg) {
  if (active) {
    PRINTAT(con, row, col, kActiveFg, kActiveBg, text);
  } else {
    PRINTAT(con, row, col, fg, bg, text);
  }
}

std::string rightAligned(int value, std::size_t width) {
  std::string text = std::to_string(value);
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string twoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

int monthLength(int month, int year) {
  int days = 31;
  MONTHDAYS(month, year, days);
  return days;
}

// --- SETDATE ---

struct DateFields {
  int day = 1;
  int month = 1;
  int year = 1980;
};

Step stepDate(DateFields& d, int field, int by) {
  const int last = monthLength(d.month, d.year);
  if (field == 1) {
    d.day += by;
    if (d.day > last) d.day = 1;
    if (d.day < 1) d.day = last;
  } else if (field == 2) {
    d.month += by;
    if (d.month > 12) d.month = 1;
    if (d.month < 1) d.month = 12;
  } else {
    d.year += by;
    if (d.year > 2999) d.year = 1980;  // silently round
    if (d.year < 1980) {
      d.year = 2999;
      return Step::Beep;
    }
  }
  return Step::Quiet;
}

void drawDateFields(console::Console& con, int row, int left, const DateFields& d, int field,
                    int fg, int bg) {
  std::string month;
  MONTHNAME(d.month, month, 1);
  drawField(con, row, left + 2, rightAligned(d.day, 2), field == 1, fg, bg);
  drawField(con, row, left + 5, month, field == 2, fg, bg);
  drawField(con, row, left + 9, rightAligned(d.year, 4), field == 3, fg, bg);
}

// --- SETTIME ---

struct TimeFields {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

void stepTime(TimeFields& t, int field, int by) {
  int& value = field == 1 ? t.hour : field == 2 ? t.minute : t.second;
  const int wrap = field == 1 ? 24 : 60;
  value = (value + by + wrap) % wrap;
}

void drawTimeFields(console::Console& con, int row, int left, const TimeFields& t, int field,
                    int fg, int bg) {
  // The 12-hour clock as the dialog shows it: 13-23 as 1-11, 12 as 12, 0 as 0.
  const int shown = t.hour > 12 ? t.hour - 12 : t.hour;
  drawField(con, row, left + 2, rightAligned(shown, 2), field == 1, fg, bg);
  PRINTAT(con, row, left + 4, fg, bg, ":");
  drawField(con, row, left + 5, twoDigits(t.minute), field == 2, fg, bg);
  PRINTAT(con, row, left + 7, fg, bg, ":");
  drawField(con, row, left + 8, twoDigits(t.second), field == 3, fg, bg);
  PRINTAT(con, row, left + 10, fg, bg, t.hour >= 12 ? " pm" : " am");
}

void showRunningClock(console::Console& con, int row, int left, int fg, int bg) {
  std::string display;
  FMTTIME(con.machine().clock().timeText(), display);
  PRINTAT(con, row, left + 2, fg, bg, display);
}

}  // namespace

void SETDATE(console::Console& con, int top, int left, int style, int fg, int bg) {
  platform::Machine& machine = con.machine();
  openDialog(con, top, left, style, fg, bg, "[ SET DATE ]");
  const std::string today = machine.clock().dateText();
  DateFields d;
  SPLITDATE(today, d.month, d.day, d.year);
  std::string shown;
  FMTDATE(today, shown, 1);
  PRINTAT(con, top + 1, left + 2, fg, bg, shown);
  int field = 1;
  for (;;) {
    d.day = std::min(d.day, monthLength(d.month, d.year));
    drawDateFields(con, top + 3, left, d, field, fg, bg);
    const std::string key = con.waitKey();
    switch (keys::plain(key)) {
      case '+':
        stepDate(d, field, 1);
        break;
      case '-':
        if (stepDate(d, field, -1) == Step::Beep) ERRBEEP(machine);
        break;
      case keys::kTab:
        field = field % kFieldCount + 1;
        break;
      case keys::kEsc:
        return;
      case keys::kEnter: {
        std::string dateText;
        MAKEDATE(d.month, d.day, d.year, dateText);
        // The DOS service takes 1980-2099 only; a refused date is not shown as set.
        if (!machine.clock().setDate({d.year, d.month, d.day})) {
          ERRBEEP(machine);
          break;
        }
        std::string display;
        FMTDATE(dateText, display, 1);
        PRINTAT(con, top + 3, left + 2, fg, bg, display);
        return;
      }
      default:
        ERRBEEP(machine);
    }
  }
}

void SETTIME(console::Console& con, int top, int left, int style, int fg, int bg) {
  platform::Machine& machine = con.machine();
  openDialog(con, top, left, style, fg, bg, "[ SET TIME ]");
  TimeFields t;
  SPLITTIME(machine.clock().timeText(), t.hour, t.minute, t.second);
  int field = 1;
  for (;;) {
    // The clock row ticks while the dialog waits: one pass per tick or key.
    drawTimeFields(con, top + 3, left, t, field, fg, bg);
    showRunningClock(con, top + 1, left, fg, bg);
    const std::string key = con.inkey();
    if (key.empty()) {
      machine.waitForInputOrTick();
      continue;
    }
    switch (keys::plain(key)) {
      case '+':
        stepTime(t, field, 1);
        break;
      case '-':
        stepTime(t, field, -1);
        break;
      case keys::kTab:
        field = field % kFieldCount + 1;
        break;
      case keys::kEsc:
        return;
      case keys::kEnter: {
        std::string timeText;
        MAKETIME(t.hour, t.minute, t.second, timeText);
        machine.clock().setTime(t.hour, t.minute, t.second, 0);
        std::string display;
        FMTTIME(timeText, display);
        PRINTAT(con, top + 3, left + 2, fg, bg, display);
        return;
      }
      default:
        ERRBEEP(machine);
    }
  }
}

}  // namespace toolkit
