#include "vq9fm/vq9fm.h"

#include "console/colours.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq9fm/format_runs.h"
#include "vq9fm/menu_table.h"
#include "vq9fm/radio.h"

namespace vq9fm {
namespace {

void selectDrive(console::Console& con, std::string& driveLetter) {
  toolkit::MOUSEOFF(con.machine());
  toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
  con.color(console::kYellow, console::kBlue);
  SELECTDRIVE(con, driveLetter);
  toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
  toolkit::MOUSEON(con.machine());
}

// The loop never ends by itself: only Exit To DOS and Exit To Main leave the program.
[[noreturn]] void menuLoop(console::Console& con, toolkit::MenuArrays& menus,
                           const toolkit::PulldownArgs& args) {
  std::string driveLetter;  // none until the dialog sets it; a RESTART forgets it
  int menuNumber = 1;
  for (;;) {
    toolkit::idleUntilActivated(con);
    int itemNumber = 0;
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    dispatch(con, menuNumber, itemNumber, driveLetter);
    toolkit::redrawBar(con, menus.barText);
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

}  // namespace

void dispatch(console::Console& con, int menu, int item, std::string& driveLetter) {
  if (menu == kSelectDriveMenu) {
    selectDrive(con, driveLetter);
  } else if (const auto line = formatCommandLine(menu, item, driveLetter)) {
    // "Quick Format 1.44M" leaves the screen as format left it.
    const bool keep = menu == kQuickMenu && item == 4;
    formatRun(con, *line, driveLetter, keep ? AfterRun::KeepScreen : AfterRun::ClearScreen);
  } else if (menu == kHardDriveMenu) {
    hardDiskConfirmation(con, driveLetter);
  } else if (menu == kExitMenu && item == 1) {
    toolkit::endToDos(con);
  } else if (menu == kExitMenu && item == 3) {
    toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
  }
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  con.color(console::kYellow, console::kBlue);
  toolkit::runRestartable([&] { mainRoutine(con, commandTail); });
}

}  // namespace vq9fm
