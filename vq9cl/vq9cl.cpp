#include "vq9cl/vq9cl.h"

#include <algorithm>
#include <array>

#include "console/colours.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq9cl/menu_table.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

constexpr int kAnyItem = -1;

// The items of the two conversion menus that are conversions (the others are separators).
constexpr std::array<int, 12> kConversionItems = {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 15};

// What the loop does around a tool: the mouse cursor hidden and shown again, the work area
// (rows 2 to 24) blanked, the title banner drawn again.
enum class Frame { None, OffOn, OffWipeOn, OffWipeBannerOn };

using Action = void (*)(console::Console&);

struct DispatchRow {
  int menu;
  int item;  // kAnyItem: whatever the engine returned, 0 included
  Frame frame;
  Action action;
};

void runWorldClock(console::Console& con) {
  toolkit::RUNPROGRAM(con, ":\\vqhome\\vq9wc");
}
void runNumeric(console::Console& con) {
  toolkit::RUNPROGRAM(con, ":\\vqhome\\vq9rc");
}
void runMainShell(console::Console& con) {
  toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
}
void exitToDos(console::Console& con) {
  toolkit::endToDos(con);
}

constexpr DispatchRow kDispatch[] = {
    {kTimeMenu, 1, Frame::OffWipeOn, elapsedTimeTool},
    {kTimeMenu, 3, Frame::OffOn, secondsPastMidnightTool},
    {kTimeMenu, 5, Frame::None, runWorldClock},
    {kDateMenu, 1, Frame::OffWipeOn, julianCalculatorTool},
    {kDateMenu, 2, Frame::OffWipeOn, dayOfWeekTool},
    {kDateMenu, 4, Frame::OffWipeBannerOn, calendarTool},
    {kDateMenu, 6, Frame::OffWipeOn, dayOfYearTool},
    {kDateMenu, 7, Frame::OffWipeOn, daysInMonthTool},
    {kDateMenu, 9, Frame::OffWipeOn, startOfMonthTool},
    {kDateMenu, 10, Frame::OffWipeOn, leapYearTool},
    {kNumericMenu, kAnyItem, Frame::None, runNumeric},
    {kExitMenu, 1, Frame::None, exitToDos},
    {kExitMenu, 3, Frame::None, runMainShell},
};

void runFramed(console::Console& con, Frame frame, Action action) {
  platform::Machine& machine = con.machine();
  if (frame != Frame::None) toolkit::MOUSEOFF(machine);
  action(con);
  if (frame == Frame::OffWipeOn || frame == Frame::OffWipeBannerOn) {
    toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
  }
  if (frame == Frame::OffWipeBannerOn) toolkit::SHOWTITLE(con);
  if (frame != Frame::None) toolkit::MOUSEON(machine);
}

bool isConversion(int menu, int item) {
  return (menu == kEnglishMetric || menu == kMetricEnglish) &&
         std::find(kConversionItems.begin(), kConversionItems.end(), item) !=
             kConversionItems.end();
}

void menuLoop(console::Console& con, toolkit::MenuArrays& menus,
              const toolkit::PulldownArgs& args) {
  int menuNumber = 1;
  for (;;) {
    toolkit::idleUntilActivated(con);
    int itemNumber = 1;  // no confirmation flash
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    dispatch(con, menuNumber, itemNumber);
    toolkit::redrawBar(con, menus.barText);
    // The "Exit" menu returned without an action: the program ends as the screen stands.
    if (menuNumber == kExitMenu) return;
  }
}

}  // namespace

void dispatch(console::Console& con, int menu, int item) {
  if (isConversion(menu, item)) {
    convertUnits(con, menu, item);  // the conversions frame themselves
    return;
  }
  for (const DispatchRow& row : kDispatch) {
    if (row.menu == menu && (row.item == kAnyItem || row.item == item)) {
      runFramed(con, row.frame, row.action);
      return;
    }
  }
}

void mainRoutine(console::Console& con, const std::string& commandTail) {
  const toolkit::ScreenOptions options = toolkit::startScreen(con, commandTail);
  toolkit::MenuArrays menus = toolkit::loadMenus(menuDefinition());
  const toolkit::PulldownArgs args = toolkit::menuProgramArgs(options.mouseOn);
  toolkit::drawBar(con, menus.barText);
  toolkit::MOUSEON(con.machine());
  toolkit::SHOWTITLE(con);
  menuLoop(con, menus, args);
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  con.color(console::kYellow, console::kBlue);
  toolkit::runRestartable([&] { mainRoutine(con, commandTail); });
}

}  // namespace vq9cl
