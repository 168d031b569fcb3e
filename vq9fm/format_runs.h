#pragma once
// What vq9fm does around the format command: the command lines of the menu items, the
// screen handling around a run, and the hard-disk confirmation.

#include <optional>
#include <string>

#include "console/console.h"

namespace vq9fm {

// The command line of a format item (menus 2 to 5) for the drive letter as it was typed,
// or nullopt for a pair that is no format item (item 0, another menu).
std::optional<std::string> formatCommandLine(int menu, int item, const std::string& driveLetter);

// How the screen is given back after the command.
enum class AfterRun { ClearScreen, KeepScreen };

// A format run: the mouse cursor hidden, the screen cleared in light grey on black, the
// command run, then (unless kept) the screen cleared in yellow on blue, the banner drawn
// and the pointer shown. Without a usable drive letter nothing runs and the warning shows.
void formatRun(console::Console& con, const std::string& commandLine,
               const std::string& driveLetter, AfterRun after);

// The hard-disk confirmation; "Y" or "y" runs "format " + drive + ":", "N" or "n" starts
// the program over (RESTART), anything else comes back with the drive kept.
void hardDiskConfirmation(console::Console& con, const std::string& driveLetter);

}  // namespace vq9fm
