#include "vq910/vq910.h"

#include "console/colours.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq910/menu_table.h"
#include "vq910/tools.h"

namespace vq910 {
namespace {

// The "Programs" menu, item by item: the program each one hands over to.
constexpr std::string_view kPrograms[] = {
    ":\\vqhome\\vq9cl",
    ":\\vqhome\\vq9kb",
    ":\\vqhome\\vq9fm",
    ":\\vqhome\\vq9av",
};

using Tool = void (*)(console::Console&);
constexpr Tool kTools[] = {viewAFile, findFiles, printASourceFile};

[[noreturn]] void menuLoop(console::Console& con, toolkit::MenuArrays& menus,
                           const toolkit::PulldownArgs& args, const std::string& commandTail) {
  int menuNumber = 1;
  for (;;) {
    toolkit::idleUntilActivated(con);
    int itemNumber = 1;  // no confirmation flash
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    dispatch(con, menuNumber, itemNumber, commandTail);
    // A cancelled "Exit" menu changes nothing: the shell stays until "Exit To DOS".
    toolkit::redrawBar(con, menus.barText);
  }
}

}  // namespace

void dispatch(console::Console& con, int menu, int item, const std::string& commandTail) {
  if (menu == kProgramsMenu && item >= 1 && item <= static_cast<int>(std::size(kPrograms))) {
    toolkit::RUNPROGRAM(con, kPrograms[item - 1], commandTail);
  }
  if (menu == kToolsMenu && item >= 1 && item <= static_cast<int>(std::size(kTools))) {
    toolkit::MOUSEOFF(con.machine());
    kTools[item - 1](con);
    toolkit::MOUSEON(con.machine());
  }
  if (menu == kExitMenu && item == 1) toolkit::endToDos(con);
}

void mainRoutine(console::Console& con, const std::string& commandTail) {
  const toolkit::ScreenOptions options = toolkit::startScreen(con, commandTail);
  toolkit::MenuArrays menus = toolkit::loadMenus(menuDefinition());
  const toolkit::PulldownArgs args = toolkit::menuProgramArgs(options.mouseOn);
  toolkit::drawBar(con, menus.barText);
  toolkit::MOUSEON(con.machine());
  toolkit::SHOWTITLE(con);
  menuLoop(con, menus, args, commandTail);
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  con.color(console::kYellow, console::kBlue);
  toolkit::runRestartable([&] { mainRoutine(con, commandTail); });
}

}  // namespace vq910
