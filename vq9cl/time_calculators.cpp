// The two calculators of the Time menu: the time between two times of day, and the live
// display of the time since midnight.
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "toolkit/boxes.h"
#include "toolkit/input_services.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/restart.h"
#include "toolkit/screen_text.h"
#include "toolkit/times.h"
#include "vq9cl/tool_screen.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

constexpr const char* kLeaveCommand = "q";

// A time entry at (row, 12); "q" leaves to a freshly set up main menu.
std::string readTime(console::Console& con, const char* question, int row) {
  toolkit::CENTER(con, question, row);
  con.locate(row + 1, 12);
  std::string text = con.inputLine("");
  if (text == kLeaveCommand) {
    con.cls();
    toolkit::RESTART();
  }
  return text;
}

// hh:mm:ss with two-digit fields that make a time of day. The elapsed time is read by digit
// position, so anything else would give a meaningless answer.
bool isTimeOfDay(const std::string& text) {
  if (text.size() != 8) return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto pair = [&](std::size_t i) { return (text[i] - '0') * 10 + (text[i + 1] - '0'); };
  return pair(0) <= 23 && pair(3) <= 59 && pair(6) <= 59;
}

void refuseTimes(console::Console& con, const char* message) {
  toolkit::WIPE(con, 2, 12, 10, 70, 1);
  toolkit::CENTER(con, message, 6);
  toolkit::pauseUntilKey(con.machine(), 2);  // a key ends it early and stays typed
}

void drawSecondsPastMidnight(console::Console& con) {
  platform::Clock& clock = con.machine().clock();
  const float seconds = static_cast<float>(clock.secondsSinceMidnight());
  con.locate(4, 26);
  con.print("The current time is " + clock.timeText() + ".");
  con.locate(5, 15);
  con.print(console::formatUsing("##,### seconds ", seconds) +
            console::formatUsing("(or #,### minutes", seconds / 60.0f) +
            console::formatUsing(" or ## full hours) ", std::floor(seconds / 3600.0f)));
  con.locate(6, 19);
  con.print("have elapsed since midnight on " + clock.dateText() + ".");
  toolkit::CENTER(con, kPressAnyKey, 8);
}

}  // namespace

void elapsedTimeTool(console::Console& con) {
  con.color(14, 1);
  blankWorkArea(con);
  drawToolBox(con, 2, 10, 12, 70);
  const std::string start = readTime(con, "What is the beginning time?", 3);
  const std::string end = readTime(con, "What is the ending time?", 5);
  if (start.empty() || end.empty()) {
    refuseTimes(con, "A time must be entered.");
    return;
  }
  if (end < start || !isTimeOfDay(start) || !isTimeOfDay(end)) {
    refuseTimes(con, "Please reenter the times correctly.");
    return;
  }
  std::string elapsed;
  toolkit::ELAPSED(start, end, elapsed);
  toolkit::CENTER(con, elapsed, 9);
  pressAnyKey(con, 11);
}

void secondsPastMidnightTool(console::Console& con) {
  platform::Machine& machine = con.machine();
  con.color(14, 1);
  toolkit::MOUSEOFF(machine);
  blankWorkArea(con);
  drawToolBox(con, 3, 10, 9, 70);
  // Redrawn at every clock tick, so the figures run like a clock; the wait costs nothing.
  while (!machine.keyboard().keyAvailable()) {
    drawSecondsPastMidnight(con);
    machine.waitForInputOrTick();
  }
  con.inkey();
  blankWorkArea(con);
  toolkit::MOUSEON(machine);
}

}  // namespace vq9cl
