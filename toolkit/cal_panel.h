#pragma once
// The month of a date as a boxed calendar with that day highlighted. It draws and returns.

#include <string_view>

#include "console/console.h"

namespace toolkit {

// The box spans rows top to top + 10 and columns left to left + 30: the month name and the
// year, a rule, the weekday header and up to six weeks. A date text that SPLITDATE reads
// with a month outside 1-12, a day or a year of 0 (a text shorter than 10 characters among
// them) draws nothing.
void CALPANEL(console::Console& con, std::string_view dateText, int top, int left, int style,
              int frameFg, int textFg, int bg);

}  // namespace toolkit
