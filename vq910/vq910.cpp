#include "vq910/vq910.h"

#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "vq910/menu_table.h"
#include "vq910/tools.h"

namespace vq910 {
namespace {

// The "Programs" menu, item by item: the program each one hands over to, and whether it
// takes vq910's options. The archive viewer has none: it would take the first word of the
// tail ("43", "IM") as the archive to open.
struct Program {
  std::string_view path;
  bool takesOptions;
};
constexpr Program kPrograms[] = {
    {":\\vqhome\\vq9cl", true},   // Converter And Calendar
    {":\\vqhome\\vq9kb", true},   // Keyboard Settings
    {":\\vqhome\\vq9fm", true},   // Disk Format
    {":\\vqhome\\vq9av", false},  // Archive Viewer
    {":\\vqhome\\vq9wc", true},   // World Clock
    {":\\vqhome\\vq9rc", true},   // Numeric Converter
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
    const Program& program = kPrograms[item - 1];
    toolkit::RUNPROGRAM(con, program.path, program.takesOptions ? commandTail : "");
  }
  if (menu == kToolsMenu && item >= 1 && item <= static_cast<int>(std::size(kTools))) {
    toolkit::MOUSEOFF(con.machine());
    kTools[item - 1](con);
    toolkit::MOUSEON(con.machine());
  }
  if (menu == kExitMenu && item == 1) toolkit::endToDos(con);
}

void mainRoutine(console::Console& con, const std::string& commandTail) {
  toolkit::MenuProgram program = toolkit::startMenuProgram(con, commandTail, menuDefinition());
  menuLoop(con, program.menus, program.args, commandTail);
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  toolkit::runMenuProgram(machine, [&](console::Console& con) { mainRoutine(con, commandTail); });
}

}  // namespace vq910
