#pragma once
// The status line of row 2 of the menu programs: today's weekday and date at the left, the
// time of day at the right. The menu loops rewrite it on every pass while they are idle.

#include <string>
#include <string_view>

#include "console/console.h"

namespace toolkit {

// Writes the status line from the machine's clock in 14 on 1 and leaves those colours.
// Nothing is padded: a shorter date leaves the tail of a longer one until row 2 is blanked.
void SHOWCLOCK(console::Console& con);

// The two texts of the status line: "Wednesday, January 01 1992" from a date text
// mm-dd-yyyy, and " 9:05:12 a.m." (13 characters) from a time text hh:mm:ss.
std::string statusDateText(std::string_view dateText);
std::string statusTimeText(std::string_view timeText);

}  // namespace toolkit
