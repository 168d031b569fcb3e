#include "vq9kb/vq9kb.h"

#include "console/colours.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq9kb/key_status.h"
#include "vq9kb/layouts.h"
#include "vq9kb/menu_table.h"
#include "vq9kb/typematic.h"

namespace vq9kb {
namespace {

[[noreturn]] void mainLoop(console::Console& con, toolkit::MenuArrays& menus,
                           const toolkit::PulldownArgs& args) {
  // One variable is both the menu the engine starts on and the one it chose, so each
  // opening starts at the bar used last.
  int menuNumber = kKeyboardsMenu;
  for (;;) {
    toolkit::idleUntilActivated(con);
    int itemNumber = 0;  // no confirmation flash
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    toolkit::MOUSEON(con.machine());
    dispatch(con, menuNumber, itemNumber);
    toolkit::redrawBar(con, menus.barText);
  }
}

}  // namespace

void dispatch(console::Console& con, int menu, int item) {
  platform::Machine& machine = con.machine();
  const int layoutCount = static_cast<int>(nationalLayouts().size());
  switch (menu) {
    case kKeyboardsMenu:
      if (item >= 1 && item <= layoutCount) setNationalLayout(con, item);
      break;
    case kKeyStatusMenu:  // a title without items: whatever the engine returned
      toolkit::MOUSEOFF(machine);
      keyStatusScreen(con);
      break;
    case kTypematicMenu:
      toolkit::MOUSEOFF(machine);
      typematicDialog(con);
      toolkit::MOUSEON(machine);
      break;
    case kExitMenu:
      if (item == kExitToDos) toolkit::endToDos(con);
      if (item == kExitToMain) toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
      break;
    default:
      break;
  }
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  const toolkit::ScreenOptions options = toolkit::startScreen(con, commandTail);
  toolkit::MenuArrays menus = toolkit::loadMenus(menuDefinition());
  const toolkit::PulldownArgs args = toolkit::menuProgramArgs(options.mouseOn);
  toolkit::drawBar(con, menus.barText);
  toolkit::MOUSEON(machine);
  toolkit::SHOWTITLE(con);
  mainLoop(con, menus, args);
}

}  // namespace vq9kb
