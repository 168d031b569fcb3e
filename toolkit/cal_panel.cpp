#include "toolkit/cal_panel.h"

#include <string>

#include "toolkit/boxes.h"
#include "toolkit/dates.h"

namespace toolkit {

void CALPANEL(console::Console& con, std::string_view dateText, int top, int left, int style,
              int frameFg, int textFg, int bg) {
  int month = 0, day = 0, year = 0;
  SPLITDATE(dateText, month, day, year);
  if (month == 0 || day == 0 || year == 0) return;
  // A month past December has no name and no length to draw.
  if (month < 1 || month > 12) return;
  platform::Machine& machine = con.machine();
  DRAWBOX(machine, top, left, top + 10, left + 30, style, frameFg, bg, "");
  DRAWSEP(machine, top + 2, left, top + 2, left + 30, horizontalSeparatorFor(style), frameFg, bg);
  std::string name;
  MONTHNAME(month, name, 0);
  PRINTAT(con, top + 1, left + 2, textFg, bg, name);
  PRINTAT(con, top + 1, left + 24, textFg, bg, std::to_string(year));
  PRINTAT(con, top + 3, left + 2, textFg, bg, "Sun Mon Tue Wed Thu Fri Sat");
  int first = 0, days = 0;
  FIRSTWKDAY(month, year, first);
  MONTHDAYS(month, year, days);
  for (int k = 1; k - first <= days; ++k) {
    const int shown = k - first;
    if (shown < 1) continue;
    const int row = top + 4 + (k - 1) / 7;
    const int col = left + 2 + (k - 1) % 7 * 4;
    std::string cell = std::to_string(shown);
    if (cell.size() < 2) cell += ' ';
    if (shown == day) {
      PRINTAT(con, row, col, 0, 7, cell);
    } else {
      PRINTAT(con, row, col, textFg, bg, cell);
    }
  }
}

}  // namespace toolkit
