#pragma once
// The tools that vq9cl's menus dispatch to. Each runs its own screen in the work area and
// returns when the user is done (or restarts the program with RESTART); the menu loop then
// wipes the work area and redraws the bar.

#include "console/console.h"

namespace vq9cl {

// Menus 1 (English-Metric) and 2 (Metric-English): the conversion of that item.
void convertUnits(console::Console& con, int menu, int item);

// Menu 3, Time.
void elapsedTimeTool(console::Console& con);
void secondsPastMidnightTool(console::Console& con);

// Menu 4, Date.
void julianCalculatorTool(console::Console& con);
void dayOfWeekTool(console::Console& con);
void calendarTool(console::Console& con);
void dayOfYearTool(console::Console& con);
void daysInMonthTool(console::Console& con);
void startOfMonthTool(console::Console& con);
void leapYearTool(console::Console& con);

}  // namespace vq9cl
