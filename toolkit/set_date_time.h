#pragma once
// The boxed dialogs that set the stand-in PC's date and time with "+", "-", Tab, Enter and
// Esc. The box spans rows top to top + 4 and columns left to left + 15 and stays on the
// screen when the dialog returns.

#include "console/console.h"

namespace toolkit {

// Edits day, month and year of the present date. Enter sets the date through the DOS
// set-date service and shows it over the fields; a year the service refuses (after 2099)
// sounds ERRBEEP and keeps the dialog open. Esc returns with the clock unchanged.
void SETDATE(console::Console& con, int top, int left, int style, int fg, int bg);

// Edits hour, minute and second of the present time, with the running clock above the
// fields. Enter sets the time through the DOS set-time service; Esc leaves it.
void SETTIME(console::Console& con, int top, int left, int style, int fg, int bg);

}  // namespace toolkit
