/*
 * Sets up the console, menus and world clock, then alternates between idling and running the menu
 * engine. While idle, the table is kept up to date with the clock; once the engine returns a
 * choice, dispatch carries it out on a wiped work area and draws the live table again. The
 * WorldClock is shared by the idle pass and the chosen actions, so a list changed by an action is
 * what the next drawing shows.
 */
#include "vq9wc/vq9wc.h"

#include "console/colours.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq9wc/city_menu.h"
#include "vq9wc/menu_table.h"
#include "vq9wc/planner.h"
#include "vq9wc/world_table.h"
#include "vq9wc/zone_browser.h"

namespace vq9wc {
namespace {

void wipeWorkArea(console::Console& con) {
  toolkit::WIPE(con, 2, 25, 0, 81, console::kBlue);
}

[[noreturn]] void mainLoop(WorldClock& clock, toolkit::MenuArrays& menus,
                           const toolkit::PulldownArgs& args) {
  console::Console& con = clock.con;
  // One variable is both the menu the engine starts on and the one it chose.
  int menuNumber = kCitiesMenu;
  for (;;) {
    // A new WorldClock has shownMinute at -1, which matches no present-day minute, so the first
    // pass of this callback draws the table.
    toolkit::idleUntilActivated(con, [&] { followTheMinute(clock); });
    // Set anew each round, while menuNumber lives outside the loop so that the engine starts again
    // on the menu used last.
    int itemNumber = 0;  // no confirmation flash
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    toolkit::MOUSEON(con.machine());
    dispatch(clock, menuNumber, itemNumber);
    toolkit::redrawBar(con, menus.barText);
  }
}

void citiesItem(WorldClock& clock, int item) {
  switch (item) {
    case kAddACity:
      addACity(clock);
      break;
    case kRemoveACity:
      removeACity(clock);
      break;
    case kMoveCityUp:
      // The step is in list positions: -1 moves towards the start of the list, which is drawn at
      // the top.
      moveACity(clock, -1);
      break;
    case kMoveCityDown:
      moveACity(clock, 1);
      break;
    case kDefaultList:
      restoreDefaultList(clock);
      break;
    default:
      break;
  }
}

}  // namespace

void dispatch(WorldClock& clock, int menu, int item) {
  console::Console& con = clock.con;
  platform::Machine& machine = con.machine();
  if (menu == kExitMenu) {
    if (item == toolkit::kExitToDos) toolkit::endToDos(con);
    if (item == toolkit::kExitToMain) toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
    return;  // Esc on it changes nothing
  }
  // Leaving the Cities menu without an item returns before the wipe, so the table on the screen
  // stays as it is.
  if (menu == kCitiesMenu && item == 0) return;
  toolkit::MOUSEOFF(machine);
  wipeWorkArea(con);
  if (menu == kCitiesMenu) citiesItem(clock, item);
  if (menu == kPlannerMenu) runPlanner(clock);  // a title without items: whatever returned
  if (menu == kZonesMenu) browseZones(clock);
  wipeWorkArea(con);
  // Draws without comparing minutes: the wipe has removed the table, and followTheMinute would
  // skip it while the minute is unchanged.
  drawLiveTable(clock);
  toolkit::MOUSEON(machine);
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  toolkit::MenuProgram program = toolkit::startMenuProgram(con, commandTail, menuDefinition());
  // Declared after con because it keeps a reference to it; con must outlive the clock.
  WorldClock clock(con);
  mainLoop(clock, program.menus, program.args);
}

}  // namespace vq9wc
