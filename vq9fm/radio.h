#pragma once
// RADIO: the drive selection dialog behind the Select Drive title, and its warning that no
// drive letter was entered.

#include <string>

#include "console/console.h"

namespace vq9fm {

// How many drives the dialog shows, in small boxes in a row.
inline constexpr int kShownDrives = 6;

// The drives for which DRIVEOK answers 1, "A" to "Z" in order.
std::string availableDrives(platform::Machine& machine);

// Shows the first six available drives and takes the next key as the drive letter, exactly
// as typed (an extended key as its two characters). Enter or character 255 warns and leaves
// no drive chosen.
void SELECTDRIVE(console::Console& con, std::string& driveLetter);

// The box "A drive letter must be entered" / "or you can not format a drive." for 3 seconds
// or until a key (which it takes), then rows 2 to 24 cleared to blue.
void noDriveWarning(console::Console& con);

// True when the chosen key can stand in a command line as a drive letter: one printable
// character other than a blank. No drive, a control character or an extended key cannot.
bool usableDriveLetter(const std::string& driveLetter);

}  // namespace vq9fm
