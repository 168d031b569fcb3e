#include "toolkit/program_frame.h"

#include <algorithm>

#include "console/colours.h"
#include "platform/dos/suite_config.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/restart.h"
#include "toolkit/screen_text.h"
#include "toolkit/status_line.h"

namespace toolkit {
namespace {

// What the runtime reports when a file holds no line to read.
constexpr std::string_view kInputPastEnd = "Input past end of file";

void mouseFunction(platform::Machine& machine, std::int16_t function) {
  std::int16_t ax = function, bx = 0, cx = 0, dx = 0;
  MOUSECALL(machine, ax, bx, cx, dx);
}

// The first line of the configuration file, whole; the fatal error report when there is
// none to read.
std::string installationDrive(console::Console& con) {
  const auto line = platform::readSuiteConfigLine(con.machine().dos());
  if (!line) con.fatalError(line.error());
  if (!*line) con.fatalError(kInputPastEnd);
  return **line;
}

}  // namespace

void runRestartable(const std::function<void()>& mainRoutine) {
  for (;;) {
    try {
      mainRoutine();
      return;
    } catch (const Restart&) {
      // The routine has been unwound; it starts afresh on the next pass.
    }
  }
}

PulldownArgs menuProgramArgs(bool mouseOn) {
  PulldownArgs args;
  args.mouseOn = mouseOn ? 1 : 0;
  return args;
}

MenuProgram startMenuProgram(console::Console& con, std::string_view commandTail,
                             const MenuDefinition& definition) {
  const ScreenOptions options = startScreen(con, commandTail);
  MenuProgram program{loadMenus(definition), menuProgramArgs(options.mouseOn)};
  drawBar(con, program.menus.barText);
  MOUSEON(con.machine());
  SHOWTITLE(con);
  return program;
}

void runMenuProgram(platform::Machine& machine,
                    const std::function<void(console::Console&)>& mainRoutine) {
  console::Console con(machine);
  con.color(console::kYellow, console::kBlue);
  runRestartable([&] { mainRoutine(con); });
}

void drawBar(console::Console& con, std::string_view barText) {
  con.color(console::kBlack, console::kLightGrey);
  con.locate(1, 1);
  con.print(barText);
}

void redrawBar(console::Console& con, std::string_view barText) {
  mouseFunction(con.machine(), platform::kMouseHide);
  drawBar(con, barText);
  mouseFunction(con.machine(), platform::kMouseShow);
}

bool barActivated(platform::Machine& machine) {
  const bool altHeld = machine.keyboard().flags() & platform::kAltHeld;
  std::int16_t ax = platform::kMouseGetState, bx = 0, cx = 0, dx = 0;
  MOUSECALL(machine, ax, bx, cx, dx);
  const int row = cellOfPixels(dx);
  return altHeld || (bx == platform::kLeftButton && row == 1);
}

void idleUntilActivated(console::Console& con) {
  idleUntilActivated(con, [] {});
}

void idleUntilActivated(console::Console& con, const std::function<void()>& eachPass) {
  platform::Machine& machine = con.machine();
  for (;;) {
    SHOWCLOCK(con);
    eachPass();
    if (barActivated(machine)) return;
    machine.waitForInputOrTick();
  }
}

void runMenuEngine(platform::Machine& machine, MenuArrays& menus, const PulldownArgs& args,
                   int& menuNumber, int& itemNumber) {
  machine.keyboard().discardTypeAhead();
  PULLDOWN(machine, menus, args, menuNumber, menuNumber, itemNumber);
}

void RUNPROGRAM(console::Console& con, std::string_view pathText, std::string_view commandTail) {
  MOUSEOFF(con.machine());
  con.color(console::kYellow, console::kBlue);
  con.cls();
  runFromInstallation(con, pathText, commandTail);
}

void runFromInstallation(console::Console& con, std::string_view pathText,
                         std::string_view commandTail) {
  const std::string drive = installationDrive(con);
  // An empty drive line names no program at all.
  if (drive.empty()) con.fatalError(platform::DosError::FileNotFound);
  const platform::DosError error =
      con.machine().handOver(drive + std::string(pathText), std::string(commandTail));
  con.fatalError(error == platform::DosError::None ? platform::DosError::FileNotFound : error);
}

void endToDos(console::Console& con) {
  MOUSEOFF(con.machine());
  con.color(console::kLightGrey, console::kBlack);
  con.cls();
  con.machine().exit(0);
}

}  // namespace toolkit
