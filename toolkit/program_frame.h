#pragma once
// The frame around a menu program's own work, shared by vq9cl, vq9kb and vq9fm: the main
// routine entered afresh on RESTART, the bar, the idle loop that waits for the user to
// activate the bar, the engine's arguments, the hand-over to a sibling program and the end
// to DOS.

#include <functional>
#include <string_view>

#include "console/console.h"
#include "platform/dos/suite_config.h"
#include "toolkit/menu_tables.h"
#include "toolkit/pulldown.h"

namespace toolkit {

// The configuration file: its first line is the drive letter of the installation (read by
// platform::readSuiteConfigLine).
inline constexpr std::string_view kConfigFile = platform::kSuiteConfigFile;

// Runs the program's main routine until it returns; a RESTART inside it starts it afresh.
// The restart unwinds the routine first, so any number of restarts keeps the stack flat.
void runRestartable(const std::function<void()>& mainRoutine);

// The engine's arguments of every menu program: the defaults, with the mouse as the
// command line set it.
PulldownArgs menuProgramArgs(bool mouseOn);

// What a menu program's main loop works with.
struct MenuProgram {
  MenuArrays menus;
  PulldownArgs args;
};

// The start of a menu program's main routine: the screen as the command tail asks
// (startScreen), the menus loaded, the bar drawn, the mouse cursor shown, the title banner.
MenuProgram startMenuProgram(console::Console& con, std::string_view commandTail,
                             const MenuDefinition& definition);

// The programMain of a menu program that starts in yellow on blue and begins its main
// routine afresh on every RESTART.
void runMenuProgram(platform::Machine& machine,
                    const std::function<void(console::Console&)>& mainRoutine);

// The bar: black on light grey from row 1, column 1, without a line end.
void drawBar(console::Console& con, std::string_view barText);
// The bar redrawn after the engine or a tool: the mouse cursor hidden around it, then shown
// with one call.
void redrawBar(console::Console& con, std::string_view barText);

// True when the bar is to be activated: Alt held (bit 3 of the keyboard flags), or the left
// button alone down on row 1. The mouse driver is asked without an enable flag.
bool barActivated(platform::Machine& machine);

// The idle loop: the status line rewritten and the flags and the mouse looked at on every
// pass, until the bar is activated. Between passes the program sleeps until input comes,
// the next clock tick or the next second, so the clock follows the system clock and idling
// costs nothing.
void idleUntilActivated(console::Console& con);
// The same with a task of the program's own on every pass, after the status line (a table
// that follows the clock).
void idleUntilActivated(console::Console& con, const std::function<void()>& eachPass);

// Typed-ahead keys discarded, then the engine, from menuNumber; menuNumber and itemNumber
// come back as the engine chose.
void runMenuEngine(platform::Machine& machine, MenuArrays& menus, const PulldownArgs& args,
                   int& menuNumber, int& itemNumber);

// Hands the machine over to the sibling program at the installation drive + pathText
// (":\vqhome\vq910"), with this command tail (vq910 passes on its options). Never returns:
// a missing, empty or unreadable configuration file or a missing program ends with the
// fatal error report on a screen cleared in 14 on 1.
[[noreturn]] void RUNPROGRAM(console::Console& con, std::string_view pathText,
                             std::string_view commandTail = "");

// The hand-over alone, without hiding the mouse cursor or clearing the screen first: the
// drive line of c:\vq9.cfg + pathText run in place of this program (vq9av leaves this way).
[[noreturn]] void runFromInstallation(console::Console& con, std::string_view pathText,
                                      std::string_view commandTail = "");

// "Exit To DOS": the mouse cursor hidden, colours 7 on 0, the screen cleared, the end.
[[noreturn]] void endToDos(console::Console& con);

}  // namespace toolkit
